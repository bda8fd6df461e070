#pragma once

#include <string_view>

#include "state/Codes.h"

namespace mv {
class myHero;
}

namespace mv::match {

class Brawl;

/// Steps between picking a skill up, or striking the pose for it, and the next.
inline constexpr int kSkillCoolTime = 60;

struct SkillRule {
    int attack = 0; ///< the AttackCode that it plays ...
    int buff = 0;   ///< ... or the StatusEffect that it gives
    std::string_view sound{};
    int owner = CHAR_NONE;       ///< the mercenary who brings it along
    SkillCode next = SKILL_NONE; ///< what the robot follows it up with
    int repeats = 0;
    bool fromEdge = false; ///< it is performed from the side of the field, toward the middle
};

/// An empty rule for no skill.
const SkillRule& skillRule(int skill);
SkillCode skillOfAttack(int code);

/// The skill that a mercenary or a team's hero owns; SKILL_NONE for anybody else.
SkillCode Get_My_Skill_Type(int id, int team);
SkillCode ownSkill(const myHero& fighter);

constexpr bool isBuffSkill(int skill) {
    return skill >= SKILL_SPEED_UP && skill <= SKILL_SHIELD;
}

/// A fighter cannot take a second buff while one is running.
bool buffsAllow(const myHero& fighter, int skill);

/// Lets a computer's hero or mercenary reach for its skill when it is in trouble. Once a step.
void EnemyHero_Special_Ctrl(const Brawl& brawl, myHero& fighter);

} // namespace mv::match
