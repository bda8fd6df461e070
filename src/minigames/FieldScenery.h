#pragma once

#include <array>

#include "engine/Sprite.h"

// The countryside of the outdoor games, for a `MiniGame` with the sky behind it.

namespace mv::minigames {

/// Where each kind of scenery lies among the other pictures of its group. At equal depths the later kind is on top:
/// tiles, mountains, woods, clouds.
struct SceneryDepths {
    int tiles = 0;
    int mountains = 0;
    int woods = 0;
    int clouds = 0;
};

/// As many as the outdoor games lay, more than the widest window needs.
inline constexpr int kFieldTiles = 20;

struct Landscape {
    Node& group;
    std::array<Sprite*, 5> clouds;
};

/// A group at depth `z` of `parent` holding `tiles` ground tiles along the bottom edge from its left corner, two
/// mountains, three woods and five clouds.
Landscape addLandscape(Node& parent, int z, const SceneryDepths& depths, int tiles);
/// Lets the clouds of such a landscape drift to the left, round and round.
void Move_Cloud(const Landscape& landscape);

} // namespace mv::minigames
