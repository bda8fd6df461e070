#pragma once

#include <functional>

#include "engine/Node.h"
#include "season/DayRules.h"

namespace mv::season {

/// A week of the current phase as a row of seven boxes. Another week slides in from the side.
class WeekView : public Node {
public:
    explicit WeekView(std::function<void(Date)> onDay);

    /// One week on (1) or back (-1), if the phase has it and the last change is over.
    void turnPage(int step);
    /// After a day has ended: brings the boxes up to date, and follows into a new week.
    void followToday();

private:
    void parsing(int week, int step);
    void fillPage();
    void addBox(int column);
    void coolDown();

    std::function<void(Date)> m_onDay;
    Node* m_page = nullptr;
    int m_iShownWeek = 0;
    int m_iPageCooldown = 0; ///< frames left
};

} // namespace mv::season
