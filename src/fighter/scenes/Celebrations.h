#pragma once

namespace mv::rig {
class Figure;
}

// A fighter's moves that strike nobody.
namespace mv::fighter {

/// Plays the winner's show-off that `m_iIdleVariant` names, over and over.
void playShowOff(rig::Figure& figure);

/// Plays a fan's cheer. Only the cheerleader's starts again by itself.
void playCheer(rig::Figure& figure);

/// Plays the drink, the hurray dance or the buff. False for any other attack code.
bool playTeamMove(rig::Figure& figure, int code);

} // namespace mv::fighter
