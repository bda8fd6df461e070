#pragma once

#include <string>

#include "state/Codes.h"

namespace mv {

constexpr bool isCharacter(int id) {
    return id >= CHAR_ROSTER_00 && id <= CHAR_TEAM_HERO;
}

/// Each field position has a veteran and a junior.
constexpr bool isVeteran(int id) {
    return id >= CHAR_ROSTER_00 && id <= CHAR_ROSTER_10;
}

constexpr bool isJunior(int id) {
    return id >= CHAR_ROSTER_11 && id <= CHAR_ROSTER_21;
}

/// The nine mercenaries and the robot.
constexpr bool isMercenary(int id) {
    return id >= CHAR_MERCENARY_1 && id <= CHAR_ROBOT;
}

constexpr int teamType(int team) {
    return TYPE_TEAM_1 + team - 1;
}

constexpr bool isTeamType(int type) {
    return type >= TYPE_TEAM_1 && type <= TYPE_TEAM_8;
}

/// The CharacterType that draws a character or a FanKind: mercenaries and fans have their own, players their team's.
int characterType(int id, int team);

/// 1 to 11. Only a hero's depends on the team.
int fieldPosition(int id, int team);

FighterClass characterClass(int id);
SpriteVariant characterVariant(int id);

/// The skill that a team's hero brings along.
SkillCode heroSkill(int team);

/// The frame of the badge that lists show beside a player.
std::string positionBadge(int id);

/// The frame of a player's portrait.
std::string What_HeadName(int id, int team);

} // namespace mv
