#pragma once

#include <string_view>

#include "state/Text.h"

namespace mv {

/// Pass it as the team to get the first of the two names that the cleaners and the models have.
inline constexpr int kFirstLookName = 20;

/// The name of a character or a FanKind, the same in both languages. Only capitals, digits and spaces occur, because
/// the match spells names with one frame for each letter.
std::string_view Get_Player_String_Name(int team, int id);

/// What the opponent shouts: 0 to 16 before a match, 100 to 106 after it.
Text Trash_Talk(int code);

} // namespace mv
