#pragma once

#include "rig/Timeline.h"

// The moves that only the fighter has in this form.
namespace mv::fighter {

extern const rig::Timeline ani_Gun, ani_SpinDash;

/// The mach swing; the cleaners swing their own tools without its show.
const rig::Timeline& ani_PowerSwing(const rig::Figure& figure);

} // namespace mv::fighter
