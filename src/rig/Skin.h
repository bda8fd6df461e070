#pragma once

#include "engine/Name.h"

namespace mv::rig {

class Figure;
struct Profile;

/// The frame list with every picture of a figure of that type: "Team_5_1.plist".
Name sheetName(int type, float resolutionFactor);

/// The frame that a part has at rest; empty for a part that the look or the grade lacks.
Name restFrame(const Figure& figure, int slot, const Profile& profile);

/// Fans and hired characters have few drawings: the frame that such a figure shows whatever a routine asks for.
/// Empty for a part that takes what it is given.
Name fixedFrame(const Figure& figure, int slot, const Profile& profile);

/// False for the types whose headgear is part of the head's picture.
bool hasCap(int type);

Name effectFrame(const Figure& figure, int number);
Name shadowFrame(const Figure& figure);

} // namespace mv::rig
