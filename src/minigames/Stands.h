#pragma once

#include <string_view>

#include "engine/Node.h"

namespace mv::minigames {

/// Six columns of five stadium seats. The middle of the top left seat and the columns' pitch are in units.
Node& addSeatBlock(Node& parent, std::string_view frame, Point topLeft, float pitch = 53, int z = 0);

} // namespace mv::minigames
