#pragma once

#include <vector>

#include "bake/Art.h"

namespace mv::bake {

/// Every variant of every frame of a drawing, each as a document of its own.
std::vector<Frame> cutFrames(Art& art, const Drawing& drawing);

} // namespace mv::bake
