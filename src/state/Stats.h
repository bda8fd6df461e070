#pragma once

#include "state/Records.h"

namespace mv {

/// What a fighter's values depend on, besides its levels.
struct Physique {
    int height = 0; ///< a BodyHeight
    int weight = 0; ///< a BodyWeight
    int position = 0;
    int variant = 0;
    int fighterClass = 0;
    int id = 0;
};

/// The physique with which a team's character fights.
Physique physiqueOf(int id, int team);

float Get_My_Speed(const Physique& physique, int speedLevel, int playerLevel);
float Get_My_Power(const Physique& physique, int powerLevel, int playerLevel);
/// Hit points.
float Get_My_Def(const Physique& physique, int defenceLevel, int playerLevel);
/// In per cent.
float Get_My_Dodge(const Physique& physique, int dodgeLevel);

/// A combo is as long as its level.
constexpr int Get_My_Combo(int comboLevel) {
    return comboLevel;
}

} // namespace mv
