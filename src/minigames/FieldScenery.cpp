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

/// Repeats a picture from `start` to the window's right edge; both measures are in units.
void addRow(Node& parent, std::string_view frame, Point start, float pitch) {
    for (Point corner = start; corner.x * unit() < windowSize().width; corner.x += pitch) {
        addSprite(parent, frame, {.offset = corner, .anchor = {0, 0}});
    }
}

} // namespace

Node& addLandscape(Node& parent, int z, float horizon) {
    Node& landscape = addGroup(parent, {.at = Point{}, .z = z});
    for (const Cloud& cloud : kClouds) {
        addSprite(landscape, cloud.frame, {.at = onWindow(0, 1), .offset = cloud.fromTopLeft, .scale = cloud.scale});
    }
    addRow(landscape, "mg1_mg3_mount.png", {-200, horizon}, 320);
    addRow(landscape, "mg1_mg3_forest.png", {0, horizon - 1}, 200);
    return landscape;
}

void Move_Cloud(Node& landscape) {
    const float exit = -200 * unit();
    const float entry = 800 * unit();
    for (size_t index = 0; index < std::size(kClouds); ++index) {
        Node& cloud = *landscape.children()[index];
        const float speed = kClouds[index].drift * unit() * kFramesPerSecond;
        cloud.run(act::forever(act::sequence({act::moveTo((cloud.x() - exit) / speed, {exit, cloud.y()}),
                                              act::moveTo(0, {entry, cloud.y()}),
                                              act::moveTo((entry - cloud.x()) / speed, cloud.position())})));
    }
}

Node& addGroundTiles(Node& parent, int z) {
    Node& ground = addGroup(parent, {.at = Point{}, .z = z});
    const float width = pictureSize("mg1_mg2_tile.png").width / unit();
    addRow(ground, "mg1_mg2_tile.png", {-width / 2, 0}, width);
    return ground;
}

} // namespace mv::minigames
