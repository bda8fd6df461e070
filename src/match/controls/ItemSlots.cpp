/*
 * Keeps collected skills in a fixed set of slots until a press uses them. m_iItemSlotSkill and
 * m_pItemSlotIcon share one index and must change together: get_Skill_Icon fills and shows a slot,
 * use_Skill empties and hides it.
 */
#include "match/controls/ItemSlots.h"

#include <algorithm>

#include "ui/Badges.h"
#include "ui/Flourishes.h"

namespace mv::match {

ItemSlots::ItemSlots(Brawl& brawl, std::function<bool()> admits) : m_brawl(brawl), m_admits(std::move(admits)) {
    for (int slot = 0; slot < kItemSlots; ++slot) {
        Button& button = addButton(
            *this, "mg-up_0.png", [this, slot] { use_Skill(slot); }, itemSlotPlace(slot));
        m_pItemSlotIcon[slot] = &addSprite(button, skillIcon(SKILL_DRAGON_PUNCH), {.z = 1, .visible = false});
    }
}

bool ItemSlots::get_Skill_Icon(int skill) {
    auto* empty = std::ranges::find(m_iItemSlotSkill, SKILL_NONE);
    if (empty == m_iItemSlotSkill.end()) return false;
    *empty = skill;

    Sprite& icon = *m_pItemSlotIcon[empty - m_iItemSlotSkill.begin()];
    icon.setFrame(skillIcon(skill));
    // At its full size an icon would spread over the neighbouring slots: it keeps to its own.
    icon.setScale(kItemIconScale);
    icon.show();
    // A slot can be used and refilled quickly, so an earlier wobble must not run on beside the new
    // one.
    icon.stopAllActions();
    icon.run(act::wobble(kItemIconScale, 0.2f, 0.2f));
    return true;
}

void ItemSlots::use_Skill(int slot) {
    if (!m_admits() || m_iItemSlotSkill[slot] == SKILL_NONE) return;
    // The item is spent only if the attack is accepted; otherwise it stays in its slot for another
    // press.
    if (!m_brawl.use_SpecialAttack(m_iItemSlotSkill[slot])) return;
    m_iItemSlotSkill[slot] = SKILL_NONE;
    m_pItemSlotIcon[slot]->hide();
}

} // namespace mv::match
