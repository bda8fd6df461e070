/*
 * Holds the table of skills and decides who gets which one, and when. Nothing is performed here: a
 * skill is only left pending on the fighter, with its cool time cleared. The computer's fighters
 * come to it through a think timer and low hit points, the others through the two Brawl methods,
 * by index or by first fit. All three ways first ask isFreeForSkill, so a pending skill is not
 * overwritten.
 */
#include "match/brawl/Skills.h"

#include <algorithm>

#include "engine/FrameTime.h"
#include "match/brawl/Brawl.h"
#include "state/Characters.h"

namespace mv::match {
namespace {

// A row's place is its SkillCode, so a new skill needs its row at the same place as its
// enumerator. The empty first row stands for having no skill and supplies the defaults.
constexpr SkillRule kSkills[] = {
    {},
    {.attack = ATK_LEFT_ORYUKEN, .sound = "dragon-punch.mp3", .owner = CHAR_MERCENARY_7, .next = SKILL_SPEED_UP},
    {.attack = ATK_CRAZY_PUNCH,
     .sound = "speed-punch.mp3",
     .owner = CHAR_MERCENARY_9,
     .next = SKILL_LIGHTNING_BALL,
     .repeats = 3},
    {.attack = ATK_RIGHT_SUMKICK, .sound = "sumer-solt.mp3", .owner = CHAR_MERCENARY_2, .next = SKILL_61_SPIN_KICK},
    {.buff = STATUS_SPEED, .sound = "speed-up.mp3", .owner = CHAR_MERCENARY_1},
    {.buff = STATUS_POWER, .sound = "slill-use.mp3", .next = SKILL_BACKFLIP_KICK},
    {.buff = STATUS_HEALTH, .sound = "health-up.mp3"},
    {.attack = ATK_THROW_LIGHTNING_BALL, .sound = "weapon-throw.mp3", .owner = CHAR_MERCENARY_8, .fromEdge = true},
    {.attack = ATK_LEFT_TACKLE, .sound = "fireball.mp3", .fromEdge = true},
    {.attack = ATK_BIG_BAT, .sound = "big-bat.mp3", .owner = CHAR_MERCENARY_3},
    {.attack = ATK_RIGHT_SINJANG, .sound = "big-bat.mp3", .next = SKILL_SHIELD},
    {.attack = ATK_EARTHQUAKE, .sound = "title-bomb.mp3", .next = SKILL_SPEED_UP},
    {.attack = ATK_LEFT_PARKICK, .sound = "bat-spin.mp3"},
    {.attack = ATK_POWER_SWING, .sound = "bat-gun.mp3", .owner = CHAR_MERCENARY_6, .repeats = 2},
    {.attack = ATK_RIGHT_BAT_SPIN, .sound = "bat-spin.mp3", .next = SKILL_MAGIC_STICK},
    {.attack = ATK_BAT_SPIN, .sound = "bat-spin.mp3", .next = SKILL_MACH_SWING},
    {.attack = ATK_THROW_HOTTY_BALL, .sound = "weapon-throw.mp3", .fromEdge = true},
    {.attack = ATK_THROW_ROSIN, .sound = "resin-throw.mp3", .next = SKILL_MACHINE_BALL_GUN},
    {.attack = ATK_GUN,
     .sound = "bat-gun-start.mp3",
     .owner = CHAR_MERCENARY_5,
     .next = SKILL_MAGIC_STICK,
     .repeats = 9,
     .fromEdge = true},
    {.attack = ATK_HURRAY_DANCE, .sound = "aggro.mp3", .owner = CHAR_MERCENARY_4, .next = SKILL_BUDDHA_HAND},
};
// This compares the number of rows only; two rows that have changed places still compile.
static_assert(std::size(kSkills) == SKILL_DEADLY_ARMPIT_SMELL + 1, "one row for each SkillCode, in their order");

/// By level, for those who own none.
constexpr SkillCode kBasicSkills[kMaxLevel] = {
    SKILL_61_SPIN_KICK, SKILL_BACKFLIP_KICK,  SKILL_DRAGON_PUNCH, SKILL_RAMPAGE_PUNCH,       SKILL_FATTY_JUMP,
    SKILL_BAT_SPINNING, SKILL_RAT_TAIL_SWING, SKILL_POWER_UP,     SKILL_DEADLY_ARMPIT_SMELL, SKILL_EYE_ITCH,
};

/// The level from which the computer's mercenaries use skills.
constexpr int kSkilledLevel = 6;
constexpr int kBetThinkTime = 240;

// The column is a pointer to a member, so one search serves both attacks and owners. The first
// matching row wins. A value equal to the column's default stops at the empty first row, which is
// row 0.
SkillCode findSkill(int SkillRule::*column, int value) {
    const SkillRule* row = std::ranges::find(kSkills, value, column);
    return row == std::end(kSkills) ? SKILL_NONE : static_cast<SkillCode>(row - kSkills);
}

SkillCode basicSkill(const myHero& fighter) {
    // Levels below 1 take the first entry and those above kMaxLevel the last, so the index stays
    // inside the table.
    return kBasicSkills[std::clamp(fighter.m_Player.lv, 1, kMaxLevel) - 1];
}

// Refuses a fighter that already has a skill pending, is running to one or is performing one, as
// well as one whose stop timer or chaos view is still at 1 or more.
bool isFreeForSkill(const myHero& fighter) {
    return isOnField(fighter) && fighter.m_iPendingSkill < 1 && !isRunningToSkill(fighter) &&
           fighter.m_iState != ACT_SPECIAL_ATTACK && fighter.m_iStopTimer < 1 && fighter.m_iChaosView < 1;
}

void giveSkill(myHero& fighter, int skill) {
    fighter.m_iPendingSkill = skill;
    fighter.m_iSkillCoolTime = 0;
}

bool isInTrouble(const myHero& fighter) {
    // With 200 hit points at full health, a mercenary has to fall below 80 and anyone else below
    // 100. A fighter at zero is past helping and does not count.
    const float share = fighter.m_iClass == CLASS_MERCENARY ? 0.4f : 0.5f;
    return fighter.m_fHp > 0 && fighter.m_fHp < share * fighter.m_fMaxHp;
}

SkillCode computersSkill(const myHero& fighter) {
    const SkillCode own = ownSkill(fighter);
    if (fighter.m_iClass != CLASS_MERCENARY) return own;
    // The level test comes before the own skill is looked at, so a low mercenary goes without even
    // that. From level 6 on, one who owns none falls back on the basic skill of its level.
    if (fighter.m_Player.lv < kSkilledLevel) return SKILL_NONE;
    return own != SKILL_NONE ? own : basicSkill(fighter);
}

/// Steps until the computer considers the fighter's skill again.
int thinkTime(const myHero& fighter) {
    const bool isQuick = fighter.m_iClass == CLASS_HERO || isOneOf(fighter.m_iRole, CHAR_MERCENARY_8, CHAR_ROBOT);
    // At level 4 a quick fighter waits 60 - 18 = 42 seconds and a slower one 47. A robot is held
    // between 10 and 30, so 51 seconds at level 2 become 30.
    float seconds = (isQuick ? 60 : 65) - 4.5f * static_cast<float>(fighter.m_Player.lv);
    if (isRobot(fighter)) seconds = std::clamp(std::trunc(seconds), 10.0f, 30.0f);
    return static_cast<int>(seconds * kFramesPerSecond);
}

} // namespace

const SkillRule& skillRule(int skill) {
    // Negative codes share the empty first row. Codes past the end are not caught, so the caller
    // must pass a valid SkillCode.
    return kSkills[std::max(skill, 0)];
}

SkillCode skillOfAttack(int code) {
    return findSkill(&SkillRule::attack, code);
}

SkillCode Get_My_Skill_Type(int id, int team) {
    // The team counts for a team hero only; anyone else is looked up by owner and gets SKILL_NONE
    // when no row names them.
    return id == CHAR_TEAM_HERO ? heroSkill(team) : findSkill(&SkillRule::owner, id);
}

SkillCode ownSkill(const myHero& fighter) {
    return Get_My_Skill_Type(fighter.m_iRole, fighter.m_iType - TYPE_TEAM_1 + 1);
}

bool buffsAllow(const myHero& fighter, int skill) {
    // A buff skill has to wait until the last buff is gone and its time has run out; other skills
    // are not held back.
    return !isBuffSkill(skill) || (fighter.m_iBuff == kNothing && fighter.m_iBuffTime < 1);
}

void EnemyHero_Special_Ctrl(const Brawl& brawl, myHero& fighter) {
    const auto isRival = [&](const auto& other) { return other->m_iSide != fighter.m_iSide && isOnField(*other); };
    // With no rival on the field the timer stands still too, so no waiting time is used up.
    if (std::ranges::none_of(brawl.m_pFighters, isRival)) return;

    // A timer that has run out stays at zero until the fighter is in trouble, so the skill then
    // comes at the first free step. Recovery sets the timer to zero to bring this about sooner.
    if (fighter.m_iSkillThinkTime < 1 && isFreeForSkill(fighter) && isInTrouble(fighter)) {
        if (const SkillCode skill = computersSkill(fighter); skill != SKILL_NONE) giveSkill(fighter, skill);
        // The wait starts again even when no skill was found, so a fighter without one is not
        // looked up at every step.
        fighter.m_iSkillThinkTime = thinkTime(fighter) + (brawl.isBetSide(fighter.m_iSide) ? kBetThinkTime : 0);
    }
    // The wait does not shorten while the fighter runs to its skill or performs it.
    if (fighter.m_iSkillThinkTime > 0 && !isRunningToSkill(fighter) && fighter.m_iState != ACT_SPECIAL_ATTACK) {
        --fighter.m_iSkillThinkTime;
    }
}

bool Brawl::check_Skill_use_ok(int index) const {
    // The bounds are tested before the fighter is touched, so a negative or too large index gives
    // false.
    return index >= 0 && index < std::ssize(m_pFighters) && isOnField(*m_pFighters[index]);
}

bool Brawl::use_basic_skill(int index, int skill) {
    if (!check_Skill_use_ok(index)) return false;
    myHero& fighter = *m_pFighters[index];
    const bool isUpright =
        isAtLeisure(fighter) || isOneOf(fighter.m_iState, ACT_HITTED, ACT_GUARD, ACT_ESCAPE, ACT_ATTACK);
    // A refusal leaves the fighter as it was; nothing is written before this point.
    if (!isUpright || !isFreeForSkill(fighter)) return false;

    giveSkill(fighter, skill == SKILL_NONE ? basicSkill(fighter) : skill);
    fighter.m_iBasicSkillOn = 1;
    return true;
}

bool Brawl::use_SpecialAttack(int skill) {
    // The first of my fighters who passes takes the skill, so their order decides between several
    // who are free.
    myHero* taker = firstOfMine([skill](const myHero& fighter) {
        return isControllable(fighter) && isFreeForSkill(fighter) && buffsAllow(fighter, skill);
    });
    if (!taker) return false;

    giveSkill(*taker, skill);
    taker->m_iBasicSkillOn = 0;
    // Zero also ends the negative durability by which an object counts as a missile in
    // holdsMissile.
    taker->m_iHeldDurability = 0;
    return true;
}

} // namespace mv::match
