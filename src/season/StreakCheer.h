#pragma once

#include "engine/Node.h"

namespace mv::season {

/// The owner leans in from the window's corner to laugh about a winning streak, and leaves again.
class StreakCheer : public Node {
public:
    explicit StreakCheer(int wins);

private:
    void moveBack();

    Node& m_badge;
    Node& m_owner;
};

} // namespace mv::season
