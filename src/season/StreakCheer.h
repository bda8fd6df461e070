#pragma once

#include "engine/Node.h"

namespace mv::season {

/// The owner drops into the upper left corner to laugh about a winning streak beside its badge, which goes again.
class StreakCheer : public Node {
public:
    explicit StreakCheer(int wins);

private:
    void moveBack();

    Node& m_badge;
    Node& m_owner;
};

} // namespace mv::season
