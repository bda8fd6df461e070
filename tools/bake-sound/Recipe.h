#pragma once

#include <string>
#include <vector>

namespace mv::sound {

/// One row of a recipe; assets/sound/README.md describes the columns.
struct Layer {
    int line = 0;
    float start = 0;    ///< seconds
    float decibels = 0; ///< its peak, against the other layers
    std::string source;
    std::string arguments;
    std::vector<std::string> stages;
};

struct Recipe {
    std::string name;
    float decibels = 0; ///< against the common level of effects
    std::vector<Layer> layers;
    std::string text; ///< its rows without comments: all that the sound depends on
};

/// Throws with the line and the reason when the table is malformed.
std::vector<Recipe> parseRecipes(const std::string& table);

} // namespace mv::sound
