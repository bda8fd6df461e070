#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/Art.h"
#include "bake/Image.h"

namespace mv::bake {

struct Exhibit {
    std::string label;
    Image image;
};

/// The frames that have `filter` in a name, drawn at this scale and labelled with name and size.
std::vector<Exhibit> exhibitFrames(const std::vector<Frame>& frames, double scale, const std::string& filter = "");

/// Lays the exhibits out in rows. What does not fit on NAME.png goes on NAME-2.png and so on. Returns the files.
std::vector<std::filesystem::path> writeContactSheets(const std::vector<Exhibit>& exhibits,
                                                      const std::filesystem::path& path);

} // namespace mv::bake
