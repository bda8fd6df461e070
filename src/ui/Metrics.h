#pragma once

#include <string_view>

#include "engine/Geometry.h"
#include "engine/Name.h"

// Screens are laid out in units: the pixels of the pictures' sources. The window is 480 to 640 units wide and 320 to
// 400 high. The engine counts in points, of which a unit has `unit()`.

namespace mv {

class Node;

/// Points for each unit: the resolution factor.
float unit();
/// The scale at which a picture has its natural size. Above 1 on windows that are finer than the finest sheets.
float uiScale();

/// An offset in units, as points.
inline Point units(float x, float y) {
    return Point{x, y} * unit();
}

Size windowSize();
Point windowCentre();
/// By shares of the window: (0.5, 1) is the middle of its top edge.
Point onWindow(float shareX, float shareY);
/// The same on a node, for placing its children.
Point onNode(const Node& node, float shareX, float shareY);

/// How many points a frame covers at its natural size.
Size pictureSize(std::string_view frame);
/// The same in units.
Size pictureUnits(std::string_view frame);

/// Which of a sheet's three sizes this window uses: 0, 1 or 2.
int sheetSuffix();
/// These take the file's name up to the suffix: "mm-sheet-", "Team_5_".
void loadSheet(std::string_view family);
void unloadSheet(std::string_view family);
/// Whether the assets hold that sheet in this window's size.
bool isSheetBaked(std::string_view family);

} // namespace mv
