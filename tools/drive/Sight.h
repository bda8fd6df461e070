#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace mv::drive {

/// Something that is on the screen.
struct Sighting {
    enum class Kind { Picture, Label, Button };

    Kind kind;
    std::string name; ///< the frame's name or the label's text
    Rect box;         ///< in the window
    /// When asked for: the z-orders from the scene down, the scale in the window, the colour, the opacity and a
    /// label's font size.
    std::string details{};
};

/// Everything that is shown within the window, the top-most first.
std::vector<Sighting> look(bool detailed = false);

/// Those with that frame name or text; failing that, the labels that contain the text. "OK|응" takes either.
std::vector<Sighting> lookFor(std::string_view frameOrText);

/// The middle of the top-most of them (or of the one so many places below), as far as it is within the window.
/// Throws a `Failure` when there is none.
Point locate(std::string_view frameOrText, size_t skip = 0);

} // namespace mv::drive
