#pragma once

#include <array>
#include <functional>

#include "match/brawl/Brawl.h"
#include "ui/MatchControls.h"

namespace mv::match {

/// The skill items that my fighters have picked up, in the top right corner.
class ItemSlots : public Node {
public:
    /// `admits` says whether a press counts just now.
    ItemSlots(Brawl& brawl, std::function<bool()> admits);

    /// Puts a skill into the first empty slot; false when there is none.
    bool get_Skill_Icon(int skill);

private:
    void use_Skill(int slot);

    Brawl& m_brawl;
    std::function<bool()> m_admits;
    std::array<Sprite*, kItemSlots> m_pItemSlotIcon{};
    std::array<int, kItemSlots> m_iItemSlotSkill{}; ///< SKILL_NONE in an empty one
};

} // namespace mv::match
