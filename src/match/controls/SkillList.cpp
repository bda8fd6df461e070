/*
 * Puts the skills of the left side's fighters on buttons and makes each wait for its cool-down.
 * The constructor collects the slots first and then builds a button on each; countFrame runs the
 * waits down, and do_Skill passes a press to the brawl and starts the wait again. The slots keep
 * indices, so the order of the brawl's fighters must hold while this lives.
 */
#include "match/controls/SkillList.h"

#include <algorithm>

#include "engine/Audio.h"
#include "match/MatchRules.h"
#include "match/brawl/Skills.h"
#include "match/controls/Bars.h"
#include "state/GameData.h"
#include "ui/Badges.h"
#include "ui/Widgets.h"

namespace mv::match {

namespace {

constexpr size_t kSlots = 3;
constexpr float kFrameSeconds = 1.0f / 60;
constexpr float kPressedScale = 0.95f;
constexpr int kAbsentOpacity = 100;
/// The row's middle stands this many button heights above the bottom edge.
constexpr float kRowHeights = 1.1f;

// At level 10 the base is 60 - 15 = 45 seconds: a mercenary waits 50, a TYPE_TEAM_8 fighter 35.
// CHAR_MERCENARY_8 is tested first and so escapes the extra five.
float coolDownOf(const myHero& fighter, bool solo) {
    const float seconds = 60 - 1.5f * static_cast<float>(fighter.m_Player.lv);
    if (solo || fighter.m_iRole == CHAR_MERCENARY_8) return seconds;
    if (fighter.m_iClass == CLASS_MERCENARY) return seconds + 5;
    return fighter.m_iType == TYPE_TEAM_8 ? seconds - 10 : seconds;
}

} // namespace

SkillList::SkillList(Brawl& brawl, std::function<bool()> admits, std::function<void()> onClose)
    : m_brawl(brawl), m_admits(std::move(admits)) {
    setPosition(onWindow(0.5f, 0) + Point{0, kRowHeights * pictureSize("mg-skill_box1.png").height});
    Link_Skill();
    // The buttons hold references into m_slots, so the list must be complete here; a later
    // push_back could move the slots away from under them.
    for (Slot& slot : m_slots) addSlotButton(slot);
    for (size_t empty = m_slots.size(); empty < kSlots; ++empty) {
        addButton(*this, "mg-skill_box2.png", [] {}).withPressedScale(kPressedScale);
    }
    addButton(*this, "mg-skill_back.png", std::move(onClose)).withPressedScale(kPressedScale);
    lineUp(*this);
}

void SkillList::Link_Skill() {
    const bool solo = rulesOf(m_brawl.m_iKind).isSolo();
    // The index counts skipped fighters too, because it must fit m_pFighters: if the second of
    // three is on the right, the slots hold 0 and 2.
    for (int index = -1; const auto& fighter : m_brawl.m_pFighters) {
        ++index;
        if (fighter->m_iSide != SIDE_LEFT || m_slots.size() == (solo ? 1 : kSlots)) continue;
        if (solo ? !isPlayer(*fighter) : !isOneOf(fighter->m_iClass, CLASS_HERO, CLASS_MERCENARY)) continue;

        // Each starts half charged. The robot has only its level's basic skill, which comes round sooner.
        const int skill = solo ? game().eventSkill : ownSkill(*fighter);
        const float seconds = coolDownOf(*fighter, solo);
        // The first wait is half the unshortened time: from 45 seconds a basic skill gets a full
        // wait of 30 but starts with 22.5 left.
        m_slots.push_back({index, skill, !solo && skill == SKILL_NONE ? seconds * 2 / 3 : seconds, seconds / 2});
    }
}

void SkillList::addSlotButton(Slot& slot) {
    const myHero& fighter = *m_brawl.m_pFighters[slot.m_iSkillFighter];
    Button& button = addButton(*this, "mg-skill_box1.png", [this, &slot] { do_Skill(slot); });
    button.withPressedScale(kPressedScale);
    addSprite(button, What_HeadName(fighter.m_iRole, fighter.m_iTeam), {.offset = {-24, 7}, .scale = 0.5f, .z = 1});
    addLabel(button, "SKILL", {.size = 10}, {.offset = {-23, -12}, .z = 1});

    Place icon{.offset = {16, 2}, .scale = 0.9f, .z = 1};
    // With no skill, the empty box: there is no icon numbered nought.
    const Name picture = slot.m_iSkillCode == SKILL_NONE ? Name("skill_box.png") : skillIcon(slot.m_iSkillCode);
    slot.m_pSkillIcon = &addSprite(button, picture, icon);

    icon.tint = kBlack;
    slot.m_pSkillTimer = &button.add<ProgressTimer>(icon.z, skillIcon(SKILL_DRAGON_PUNCH));
    applyPlace(*slot.m_pSkillTimer, icon);
}

void SkillList::do_Skill(Slot& slot) {
    if (!m_admits()) return;
    audio().playEffect("button.mp3");
    if (slot.m_fSkillCool > 0) return;
    // The shade jumps to full before the brawl has answered. If it refuses, the cool-down stays at
    // nought and the next countFrame clears the shade again.
    slot.m_pSkillTimer->setPercentage(100);
    if (m_brawl.use_basic_skill(slot.m_iSkillFighter, slot.m_iSkillCode)) slot.m_fSkillCool = slot.m_fSkillCoolFull;
}

void SkillList::countFrame() {
    for (Slot& slot : m_slots) {
        slot.m_fSkillCool = std::max(slot.m_fSkillCool - kFrameSeconds, 0.0f);
        slot.m_pSkillTimer->setPercentage(100 * slot.m_fSkillCool / std::trunc(slot.m_fSkillCoolFull));
        slot.m_pSkillIcon->setOpacity(m_brawl.check_Skill_use_ok(slot.m_iSkillFighter) ? 255 : kAbsentOpacity);
    }
}

} // namespace mv::match
