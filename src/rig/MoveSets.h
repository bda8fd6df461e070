#pragma once

#include <array>

namespace mv::rig {

/// A character's way of fighting.
struct MoveSet {
    int position; ///< 1..11 on the field; 0 or -1 for those who have none
    int fighterClass;
    int variant; ///< only VARIANT_1 is ever asked for; most fans carry their kind here
    int tendency;
    int dashAttack;
    std::array<int, 10> comboChain;
    std::array<int, 8> targetPriority; ///< classes, TARGET_OBJECT or OBJ_ITEM_BOX
};

/// The move set of a character id (for umpires and fans: look 1 or 2) of that type; null if there is none.
const MoveSet* findMoveSet(int type, int id);

} // namespace mv::rig
