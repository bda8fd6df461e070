#pragma once

#include "rig/Timeline.h"

// The moves that the puppet does not play exactly as the fighter does. Many start from a copy of the common
// timeline, so they are built on demand, when that is sure to exist.
namespace mv::puppet {

// Attacks.cpp
rig::Timeline ani_LeftJapMini();
rig::Timeline ani_LeftStrgtMini();
rig::Timeline ani_RightStrgt();
rig::Timeline ani_LeftFkick();
rig::Timeline ani_SpinDash();
rig::Timeline ani_LeftHook();
rig::Timeline ani_RightLkick();
rig::Timeline ani_LeftOryuken();
rig::Timeline ani_LeftTackle();
rig::Timeline ani_Diving();
rig::Timeline ani_PowerUp();
rig::Timeline ani_RightSwing();
rig::Timeline ani_PowerSwing();
rig::Timeline ani_BatSpin();
rig::Timeline ani_Gun();
rig::Timeline ani_RightThrow();
rig::Timeline ani_RightThrowMini();
rig::Timeline ani_Throw();

// Reactions.cpp
extern const rig::Timeline ani_down, ani_Jump, ani_EscapeBack, ani_EscapeBackStop, ani_EscapeBack1, ani_guard_type1,
    ani_Hitted_type1, ani_Hitted_Lightning, ani_Result_Hit, ani_Result_Att, ani_job;

/// The puppet asks for another animation code by itself.
rig::Cue handOver(int code);

/// Back to the rest pose, with the counter at 0 and the signals cleared.
void backToRest(rig::Figure& figure);

/// Sets the speed, whatever the last gait left.
rig::Cue pace(float speed);

} // namespace mv::puppet
