#pragma once

namespace mv::rig {
class Figure;
}

// What a puppet does when it has reason to be pleased. All of it loops.
namespace mv::puppet {

/// Plays the show-off that `m_iIdleVariant` names.
void playShowOff(rig::Figure& figure);

/// Plays the drink, the hurray dance or the buff. False for any other attack code.
bool playTeamMove(rig::Figure& figure, int code);

/// Plays the cheer, the hurray dance or a screen's pose. False for any other animation code.
bool playPose(rig::Figure& figure);

} // namespace mv::puppet
