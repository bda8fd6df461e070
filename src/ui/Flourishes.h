#pragma once

#include "engine/Action.h"

// The small movements that many screens share: `card.run(act::wobble(uiScale()))`. `rest` is the node's scale
// afterwards.

namespace mv::act {

/// Swells once.
Action pulse(float rest = 1);
/// Grows out of nothing and overshoots.
Action pop(float rest = 1);
/// Drops onto the screen from half as large again.
Action land(float rest = 1);
/// Swells twice, the second time less: to `first` and to `second` times `rest`.
Action bounce(float rest = 1, float first = 1.2f, float second = 1.1f);
/// Squashes and stretches twice, by `amount` of its size: the shake of a refusal.
Action wobble(float rest = 1, float amount = 0.1f, float stepSeconds = 0.05f);
/// Rises by so many units and sinks back, for ever; `seconds` is one way.
Action bob(float height, float seconds);

} // namespace mv::act
