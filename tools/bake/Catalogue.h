#pragma once

#include <string>
#include <vector>

#include "bake/Sheet.h"

namespace mv::bake {

/// The folder of the stand-alone pictures.
constexpr const char* kSingles = "single";

/// One entry of sheets.json: a sheet at all its scales.
struct Recipe {
    std::string name; ///< "%d" stands for the whole part of the scale
    std::vector<std::string> folders;
    std::vector<double> scales;
    double density = 1;
};

std::vector<Recipe> readRecipes(const Art& art);

/// Brings every sheet and stand-alone picture up to date. Returns the number of pictures that it had to draw.
int bakeAll(Art& art, const Output& output);

} // namespace mv::bake
