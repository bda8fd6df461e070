#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mv {

/// Looks for the baked assets beside the program (or the library), then in its install prefix. Empty if there are none.
const std::string& assetFolder();
void setAssetFolder(std::string folder);

std::string assetPath(std::string_view name);

/// Notes that a frame, a sound or a letter was to be shown or played and is not there. Each is logged once.
void reportMissing(std::string_view kind, std::string_view name);

/// Everything reported since the last call. Tests and tools fail on it.
std::vector<std::string> takeMissingAssets();

} // namespace mv
