#pragma once

namespace mv::rig {
class Figure;
}

namespace mv::fighter {

/// Plays one tick of the attack with that code; a code that is no attack plays the jab.
void ani_AttackList(rig::Figure& figure, int code);

/// Plays one tick of the move set's dash attack; a code that has no dash form plays the straight right.
void ani_DashAttList(rig::Figure& figure);

/// Plays one tick of what the fighter's state asks for, if that is a reaction, a failure pose or a result pose.
bool playReaction(rig::Figure& figure);

} // namespace mv::fighter
