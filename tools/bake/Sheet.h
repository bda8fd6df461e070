#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/Art.h"

namespace mv::bake {

/// Where baked files go, and where the baker notes what it made them from.
struct Output {
    std::filesystem::path assets;
    std::filesystem::path notes;
};

/// One sheet at one scale.
struct Sheet {
    std::string name; ///< of its frame list and its first page, without the extension
    double scale = 1;
    double density = 1; ///< the least that any of its frames has
};

/// Writes the sheet's pages and frame list unless they are up to date. Returns the number of frames that it drew:
/// those that have not changed are taken from the pages of the last bake.
int bakeSheet(const Sheet& sheet, const std::vector<Frame>& frames, const Output& output);

/// Writes a stand-alone picture unless it is up to date. Returns whether it drew it.
bool bakeSingle(const std::string& name, const Frame& frame, double scale, const Output& output);

} // namespace mv::bake
