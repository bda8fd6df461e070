#pragma once

namespace mv::rig {
class Figure;
}

// A puppet's action starts over when it has ended, for as long as the screen leaves its code in place.
namespace mv::puppet {

/// Plays one tick of the attack with that code; a code that is no attack plays the jab.
void ani_AttackList(rig::Figure& figure, int code);

/// Plays one tick of the move set's dash attack; a code that has no dash form plays the straight right.
void ani_DashAttList(rig::Figure& figure);

/// Plays one tick of the puppet's animation code, if that names an action of its own or the demo combo.
bool playAction(rig::Figure& figure);

} // namespace mv::puppet
