#pragma once

#include "bake/Art.h"
#include "bake/Image.h"

namespace mv::bake {

/// Draws the frame with `scale` texels for each unit of its size.
Image render(const Frame& frame, double scale);

} // namespace mv::bake
