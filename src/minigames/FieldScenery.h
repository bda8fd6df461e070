#pragma once

#include "engine/Node.h"

// The countryside of the outdoor games, for a `MiniGame` with the sky behind it.

namespace mv::minigames {

/// Clouds, mountains and woods across the window. They stand on `horizon`, in units.
Node& addLandscape(Node& parent, int z, float horizon = 70);
/// Lets the clouds of such a landscape drift to the left, round and round.
void Move_Cloud(Node& landscape);
/// A row of ground tiles along the window's bottom edge, one tile high.
Node& addGroundTiles(Node& parent, int z);

} // namespace mv::minigames
