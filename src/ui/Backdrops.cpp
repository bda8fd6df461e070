/*
 * Builds the backdrops that screens put behind their content: tiled patterns, a mirrored picture,
 * a ballpark, a dimmer and turning rays. The builders hang new nodes under the parent they are
 * given and, but for the show backdrop, hand back the node, so the caller can adjust it. The show
 * backdrop is put together from two of the others over a plain colour.
 */
#include "ui/Backdrops.h"

#include "engine/Layer.h"
#include "ui/Widgets.h"

namespace mv {

Node& addTiledBackground(Node& parent, int z, const Tiling& tiling) {
    constexpr std::string_view kTile = "ui-background_pettun1.png";
    Node& tiles = parent.add<Node>(z);
    const Size tile = pictureSize(kTile);
    const float overlap = tiling.overlap * unit();
    const Size step{tile.width - overlap, tile.height - overlap};
    // An overlap as large as the tile would leave the loops below without progress, so they would
    // never end; the caller gets an empty node instead.
    if (step.width <= 0 || step.height <= 0) return tiles;

    const Size window = windowSize();
    const auto addRow = [&](float y, Point anchor) {
        for (float x = 0; x < window.width; x += step.width)
            addSprite(tiles, kTile, {.at = Point{x, y}, .anchor = anchor});
    };
    if (tiling.above) {
        // The anchor is the tile's top-left corner here, so the last row may run past the bottom
        // edge but leaves no gap there.
        for (float top = window.height + *tiling.above * unit(); top > 0; top -= step.height) addRow(top, {0, 1});
    } else {
        for (float bottom = 0; bottom < window.height; bottom += step.height) addRow(bottom, {0, 0});
    }
    return tiles;
}

Node& addMirroredBackground(Node& parent, Color tint, int z, std::optional<float> quarterScale) {
    constexpr std::string_view kQuarter = "re-background.png";
    // On windows narrower than four quarters they overlap in the middle.
    const Scale scale{quarterScale.value_or(2)};
    Node& quarters = parent.add<Node>(z);
    for (const float inwards : {scale.x, -scale.x}) {
        const Point edge = onWindow(inwards > 0 ? 0 : 1, 0.5f);
        // A negative scale flips the picture about its anchor on the window's edge. With the
        // default of 2, the pairs (2, 2), (2, -2), (-2, 2) and (-2, -2) each fill one quarter.
        for (const float upwards : {scale.y, -scale.y}) {
            addSprite(quarters, kQuarter, {.at = edge, .anchor = {0, 0}, .scale = {inwards, upwards}, .tint = tint});
        }
    }
    return quarters;
}

void addShowBackdrop(Node& parent, Color ground, Color tint, float raysScale, std::optional<float> quarterScale) {
    parent.add<ColorLayer>(-1, ground);
    addMirroredBackground(parent, tint, 0, quarterScale);
    addRays(parent, {.scale = raysScale});
}

Node& addBallpark(Node& parent, int z) {
    return addPicture(parent, Name("ms-background-{}.png", sheetSuffix()),
                      {.at = onWindow(0.5f, 0), .anchor = kBottomMiddle, .z = z});
}

Node& addDimmer(Node& parent, int z, int opacity, Color color) {
    // Far larger than the window, so that a parent that moves or shrinks uncovers no edge.
    const Size size = windowSize() * 8;
    Node& dimmer = parent.add<ColorLayer>(z, color, opacity, size);
    // Half its size is four windows each way, which puts the parent's origin in the middle of the
    // dimmer.
    dimmer.setPosition(-size.centre());
    return dimmer;
}

Node& addRays(Node& parent, const Place& place) {
    Node& rays = addGroup(parent, place);
    // At 45 degrees in 3 seconds, a full turn takes 24 seconds.
    for (const float degrees : {45.0f, -45.0f}) {
        addSprite(rays, "ui-backlight1.png", {.tint = place.tint, .opacity = 150})
            .run(act::forever(act::rotateBy(3, degrees)));
    }
    return rays;
}

} // namespace mv
