#pragma once

#include <array>

#include "engine/Node.h"

namespace mv::app {

/// The first three of my players, on the field beside the big buttons. Who is dismissed or seized leaves it.
class TeamPhoto : public Node {
public:
    TeamPhoto();

private:
    void followRoster();

    std::array<int, 3> m_shown{};
};

/// The strip across the hub that announces a character who is looking for a team. Its lower edge rests at the
/// height `lowerEdge` of the parent.
Node& addNewsTicker(Node& parent, float lowerEdge, int z, int character);

} // namespace mv::app
