/*
 * Converts between units, points and shares of the window, and picks the sheet files that fit its
 * resolution. The factors are read from the game state on each call, so results worked out earlier
 * do not follow a later change.
 */
#include "ui/Metrics.h"

#include <algorithm>
#include <filesystem>

#include "engine/Assets.h"
#include "engine/Director.h"
#include "engine/FrameCache.h"
#include "state/GameData.h"

namespace mv {

namespace {

constexpr int kFinestSheet = 2;

// "mm-sheet-" with suffix 2 gives "mm-sheet-2.plist". Loading and unloading both build the name
// here, so they match as long as the suffix stays the same.
Name sheetFile(std::string_view family) {
    return Name("{}{}.plist", family, sheetSuffix());
}

} // namespace

float unit() {
    return game().resolutionFactor;
}

float uiScale() {
    return game().uiScale;
}

Size windowSize() {
    return director().windowSize();
}

Point windowCentre() {
    return windowSize().centre();
}

Point onWindow(float shareX, float shareY) {
    return {windowSize().width * shareX, windowSize().height * shareY};
}

Point onNode(const Node& node, float shareX, float shareY) {
    return {node.width() * shareX, node.height() * shareY};
}

Size pictureSize(std::string_view frame) {
    return frames().sizeOf(frame) * uiScale();
}

Size pictureUnits(std::string_view frame) {
    return pictureSize(frame) * (1 / unit());
}

int sheetSuffix() {
    // The fraction is cut off: 1.5 uses size 1, and 3 is held at 2.
    return std::min(static_cast<int>(unit()), kFinestSheet);
}

void loadSheet(std::string_view family) {
    frames().loadSheet(sheetFile(family));
}

void unloadSheet(std::string_view family) {
    frames().unloadSheet(sheetFile(family));
}

bool isSheetBaked(std::string_view family) {
    std::error_code error;
    // With the error code, a path that cannot be examined gives false instead of throwing.
    return std::filesystem::is_regular_file(assetPath(sheetFile(family)), error);
}

} // namespace mv
