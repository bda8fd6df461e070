#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdl/Handles.h"

namespace mv::sdl {

/// A PNG file as a texture, or null when the file is missing or broken. The file is read a band of rows at a time
/// straight into the texture, so that a large sheet never stands in memory twice.
Handle<SDL_Texture> loadTexture(SDL_Renderer& renderer, const std::string& file);

/// A picture's texels, 8-bit RGBA from the top row down.
struct Texels {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

/// A PNG file in memory, or nothing when it is missing or broken. Touches no renderer, so any thread may call it.
std::optional<Texels> readTexels(const std::string& file);

/// The picture at half its size, rounded up; each texel is the mean of two by two, as filtering at exactly half draws.
Texels halve(const Texels& whole);

/// `rows` of the texels into the texture, from row `first` on.
bool uploadRows(SDL_Texture& texture, const Texels& texels, int first, int rows);

} // namespace mv::sdl
