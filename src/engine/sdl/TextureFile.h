#pragma once

#include <string>

#include "engine/sdl/Handles.h"

namespace mv::sdl {

/// A PNG file as a texture, or null when the file is missing or broken. The file is read a band of rows at a time
/// straight into the texture, so that a large sheet never stands in memory twice.
Handle<SDL_Texture> loadTexture(SDL_Renderer& renderer, const std::string& file);

} // namespace mv::sdl
