#pragma once

#include <functional>

#include "season/DayRules.h"
#include "ui/Popup.h"

namespace mv::season {

/// The poster of one day: who meets whom, how it ended, and for today what can be done.
class DayWindow : public Popup {
public:
    struct Actions {
        std::function<void()> start, watch, skip, drop, close;
    };

    explicit DayWindow(Actions actions);

    void showDay(Date date);

private:
    void addPoster(const Pairing& pairing, Date date);
    void addResults(const Pairing& pairing);
    void addActions(const Pairing& pairing);

    Actions m_actions;
    TextLabel* m_number = nullptr;
    Node& m_poster;
};

} // namespace mv::season
