#pragma once

#include <string_view>
#include <vector>

#include "state/GameData.h"

namespace mv::team {

/// The numbers are those of the badges' frames.
enum class Category { Catcher = 1, Hero, Pitcher, Batter, Crowd, Mercenary };

/// One figure of the player database.
struct CollectionEntry {
    std::string_view name;
    int image; ///< a CharacterId, or a fan's look
    int type;  ///< a CharacterType
    Category category;
    bool revealed;
};

/// Every character, revealed once I have owned him; then the crowd, revealed as my team's level rises.
std::vector<CollectionEntry> collectionOf(const GameData& data);

} // namespace mv::team
