/*
 * Answers what a character is from its id and, where that matters, its team: pictures, field
 * position, class, skill and the names of badge and portrait frames. The functions keep no state;
 * they test id ranges and index constant tables by the distance from a range's first id. What fits
 * no range falls through to a default.
 */
#include "state/Characters.h"

#include <array>

#include <fmt/core.h>

#include "state/Looks.h"
#include "state/Records.h"

namespace mv {

namespace {

struct Mercenary {
    CharacterType type;
    int position;
};

// By id, from CHAR_MERCENARY_1.
constexpr std::array<Mercenary, 10> kMercenaries{{
    {TYPE_MERCENARY_1, 1},
    {TYPE_MERCENARY_2, 2},
    {TYPE_MERCENARY_3, 3},
    {TYPE_MERCENARY_4, 4},
    {TYPE_MERCENARY_5, 5},
    {TYPE_MERCENARY_6, 3},
    {TYPE_MERCENARY_7, POSITION_PITCHER},
    {TYPE_MERCENARY_8, POSITION_PITCHER},
    {TYPE_MERCENARY_9, POSITION_CATCHER},
    {TYPE_ROBOT, 4},
}};

// Heroes share one id, so this table goes by team number less one.
struct Hero {
    int position;
    SkillCode skill;
};

// By team.
constexpr std::array<Hero, kTeamCount> kHeroes{{
    {POSITION_CATCHER, SKILL_IRON_TACKLE},
    {4, SKILL_MACH_SWING},
    {1, SKILL_RAT_TAIL_SWING},
    {POSITION_PITCHER, SKILL_BUDDHA_HAND},
    {POSITION_CATCHER, SKILL_FATTY_JUMP},
    {3, SKILL_RAMPAGE_PUNCH},
    {POSITION_PITCHER, SKILL_LIGHTNING_BALL},
    {2, SKILL_EYE_ITCH},
}};

// By kind, from FAN_ORANGE.
constexpr std::array kFanTypes{TYPE_ORANGE,  TYPE_DEMO,     TYPE_DRUNKEN,  TYPE_LOSER,    TYPE_CHEERLEADER,
                               TYPE_BUTCHER, TYPE_WRESTLER, TYPE_CLEANING, TYPE_CHILDREN, TYPE_MODEL};

} // namespace

int characterType(int id, int team) {
    if (isMercenary(id)) return kMercenaries[id - CHAR_MERCENARY_1].type;
    // FAN_BUTCHER is 1114, which gives index 5 and TYPE_BUTCHER.
    if (id >= FAN_ORANGE && id <= FAN_MODEL) return kFanTypes[id - FAN_ORANGE];
    // Roster players and heroes end here. The team is not checked: team 0 would give 4, which is
    // no team's type.
    return teamType(team);
}

int fieldPosition(int id, int team) {
    if (isVeteran(id)) return id - CHAR_ROSTER_00 + 1;
    if (isJunior(id)) return id - CHAR_ROSTER_11 + 1;
    if (isMercenary(id)) return kMercenaries[id - CHAR_MERCENARY_1].position;
    // 0 stands for no position: an unknown id, or a hero without a valid team.
    return id == CHAR_TEAM_HERO && isTeam(team) ? kHeroes[team - 1].position : 0;
}

FighterClass characterClass(int id) {
    if (id == CHAR_TEAM_HERO) return CLASS_HERO;
    return isMercenary(id) ? CLASS_MERCENARY : CLASS_ROSTER;
}

SpriteVariant characterVariant(int id) {
    return isJunior(id) ? VARIANT_2 : VARIANT_1;
}

SkillCode heroSkill(int team) {
    return isTeam(team) ? kHeroes[team - 1].skill : SKILL_NONE;
}

std::string positionBadge(int id) {
    // A hero's position depends on the team, which is not known here, so heroes leave before
    // fieldPosition is asked with team 0. Junior 2013 goes on to get "Position13_2_3.png".
    if (id == CHAR_TEAM_HERO) return "Position13_12.png";
    return fmt::format("Position13_{}_{}.png", isJunior(id) ? 2 : 1, fieldPosition(id, 0));
}

std::string What_HeadName(int id, int team) {
    constexpr int kMercenarySet = 13;
    const bool hired = isMercenary(id);
    int face = 1;
    if (hired) {
        face = characterType(id, team);
    } else if (isTeam(team)) {
        face = checkType(id, teamType(team), {.head = 1}).head;
    }
    // Mercenary 2024 has type 24 and so gets "UI_head13-24-1.png". Team players use their team's
    // type as the set and the head from checkType as the face.
    return fmt::format("UI_head{}-{}-1.png", hired ? kMercenarySet : teamType(team), face);
}

} // namespace mv
