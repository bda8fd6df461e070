/*
 * Distributes boxes over as few rounds of stb_rect_pack as it takes to place them, one page a
 * round. What does not fit waits for the next page, whose width is chosen anew from what is left.
 */
#include "bake/Packer.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include <stb/stb_rect_pack.h>

namespace mv::bake {

namespace {

/// A width that makes the page roughly square.
int pageWidth(const std::vector<stbrp_rect>& rects) {
    double area = 0;
    int widest = 1;
    for (const stbrp_rect& rect : rects) {
        area += double(rect.w) * rect.h;
        widest = std::max<int>(widest, rect.w);
    }
    // Three boxes of 100 by 50 have an area of 15000 and a root of about 122, so the page is 128
    // wide.
    return std::min<int>(kLargestPage, std::bit_ceil(unsigned(std::max<double>(widest, std::sqrt(area)))));
}

} // namespace

std::vector<Box> pack(std::span<Place> places) {
    std::vector<stbrp_rect> waiting;
    for (int i = 0; i < std::ssize(places); ++i) {
        // The id leads back to the caller's place, since positions in this list shift once packed
        // boxes are erased.
        waiting.push_back({.id = i, .w = places[i].box.width, .h = places[i].box.height});
    }

    std::vector<Box> pages;
    do {
        // With as many nodes as the page is wide, stb_rect_pack need not round widths up.
        std::vector<stbrp_node> skyline(pageWidth(waiting));
        stbrp_context context;
        stbrp_init_target(&context, skyline.size(), kLargestPage, skyline.data(), skyline.size());
        if (!waiting.empty()) stbrp_pack_rects(&context, waiting.data(), waiting.size());

        Box used{0, 0, 1, 1};
        for (const stbrp_rect& rect : waiting) {
            if (!rect.was_packed) continue;
            places[rect.id] = {{rect.x, rect.y, rect.w, rect.h}, int(pages.size())};
            used.width = std::max(used.width, rect.x + rect.w);
            used.height = std::max(used.height, rect.y + rect.h);
        }
        pages.push_back(used);
        // Each box must fit on an empty page, or this loop would not end.
        std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed; });
    } while (!waiting.empty());
    return pages;
}

} // namespace mv::bake
