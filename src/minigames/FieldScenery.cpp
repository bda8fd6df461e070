/*
 * Builds a countryside out of sprites and sets its clouds moving. addLandscape() puts everything
 * into one group and returns it with pointers to the clouds in the order of kClouds, by which
 * Move_Cloud() pairs each cloud with its speed. A Landscape only refers to the nodes and does not
 * keep them alive.
 */
#include "minigames/FieldScenery.h"

#include "engine/FrameTime.h"
#include "ui/Widgets.h"

namespace mv::minigames {

namespace {

struct Cloud {
    std::string_view frame;
    Point fromTopLeft;
    float scale;
    float drift; ///< units a frame, where they move
};

constexpr Cloud kClouds[] = {
    {"mg1_mg3_cloud1.png", {100, -65}, 1, 2.4f},     {"mg1_mg3_cloud2.png", {380, -60}, 1, 1.7f},
    {"mg1_mg3_cloud2.png", {10, -170}, 0.6f, 2.6f},  {"mg1_mg3_cloud2.png", {220, -110}, 0.7f, 1.3f},
    {"mg1_mg3_cloud1.png", {400, -160}, 0.7f, 2.2f},
};

constexpr int kMountains = 2;
constexpr Point kFirstMountain{-200, 70};
constexpr float kMountainPitch = 320;
constexpr int kWoods = 3;
constexpr Point kFirstWood{0, 69};
constexpr float kWoodPitch = 200;

} // namespace

Landscape addLandscape(Node& parent, int z, const SceneryDepths& depths, int tiles) {
    Landscape landscape{addGroup(parent, {.at = Point{}, .z = z}), {}};
    const Size tile = pictureSize("mg1_mg2_tile.png");
    for (int index = 0; index < tiles; ++index) {
        // Hung by its top middle at its own height, a tile rests on the bottom edge, and the first
        // one is centred on x = 0.
        addSprite(landscape.group, "mg1_mg2_tile.png",
                  {.at = Point{tile.width * index, tile.height}, .anchor = kTopMiddle, .z = depths.tiles});
    }
    for (int index = 0; index < kMountains; ++index) {
        addSprite(
            landscape.group, "mg1_mg3_mount.png",
            {.offset = kFirstMountain + Point{kMountainPitch * index, 0}, .anchor = {0, 0}, .z = depths.mountains});
    }
    for (int index = 0; index < kWoods; ++index) {
        addSprite(landscape.group, "mg1_mg3_forest.png",
                  {.offset = kFirstWood + Point{kWoodPitch * index, 0}, .anchor = {0, 0}, .z = depths.woods});
    }
    for (size_t index = 0; index < std::size(kClouds); ++index) {
        const Cloud& cloud = kClouds[index];
        landscape.clouds[index] =
            &addSprite(landscape.group, cloud.frame,
                       {.at = onWindow(0, 1), .offset = cloud.fromTopLeft, .scale = cloud.scale, .z = depths.clouds});
    }
    return landscape;
}

void Move_Cloud(const Landscape& landscape) {
    const float exit = -200 * unit();
    const float entry = 800 * unit();
    for (size_t index = 0; index < std::size(kClouds); ++index) {
        Sprite& cloud = *landscape.clouds[index];
        // From units a frame to points a second, as the durations below need it.
        const float speed = kClouds[index].drift * unit() * kFramesPerSecond;
        // Each round drifts out at the left, jumps to the right in no time and drifts back to
        // where it began, so the rounds join without a gap. From 100 units with a drift of 2.4,
        // the way out is 300 units, or 125 frames. A cloud must start between exit and entry, or a
        // duration would be negative.
        cloud.run(act::forever(act::sequence({act::moveTo((cloud.x() - exit) / speed, {exit, cloud.y()}),
                                              act::moveTo(0, {entry, cloud.y()}),
                                              act::moveTo((entry - cloud.x()) / speed, cloud.position())})));
    }
}

} // namespace mv::minigames
