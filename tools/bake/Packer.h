#pragma once

#include <span>
#include <vector>

#include "bake/Image.h"

namespace mv::bake {

constexpr int kLargestPage = 4096;

/// A box in search of a place. Its size is given, and is at most that of the largest page.
struct Place {
    Box box;
    int page = 0;
};

/// Gives each box its page and position. Returns the bounds of the pages, of which there is at least one.
std::vector<Box> pack(std::span<Place> places);

} // namespace mv::bake
