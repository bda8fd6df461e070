#pragma once

#include "Recipe.h"
#include "Studio.h"

namespace mv::sound {

/// The recipe's layers mixed, trimmed and levelled, in mono.
Samples renderEffect(const Recipe& recipe, const Studio& studio);

} // namespace mv::sound
