/*
 * Fills one group with a grid of seats, columns to the right by the given pitch and rows downwards
 * by 40 units, so that the block moves as one.
 */
#include "minigames/Stands.h"

#include "ui/Widgets.h"

namespace mv::minigames {

Node& addSeatBlock(Node& parent, std::string_view frame, Point topLeft, float pitch, int z) {
    constexpr float kColumns = 6;
    constexpr float kRows = 5;
    constexpr float kRowHeight = 40;
    Node& block = addGroup(parent, {.at = Point{}, .offset = topLeft, .z = z});
    for (float column = 0; column < kColumns; ++column) {
        for (float row = 0; row < kRows; ++row)
            addSprite(block, frame, {.offset = {column * pitch, -row * kRowHeight}});
    }
    return block;
}

} // namespace mv::minigames
