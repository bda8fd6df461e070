#pragma once

#include <array>
#include <string_view>

#include "host/Host.h"
#include "state/GameData.h"

// What the weapon and item shop sells.

namespace mv::economy {

struct Good {
    enum class Kind { RedBall, Booster, Weapon };

    std::string_view name;
    std::string_view picture;
    Kind kind = Kind::Weapon;

    // Weapons only. The figures are what the shop advertises; the match has its own.
    ObjectKind object = OBJ_NONE;
    std::string_view power{}; ///< with a plus where it adds to the wielder's
    int combo = 0;

    bool isWeapon() const { return kind == Kind::Weapon; }
    /// Gold for a weapon, jewels for the others.
    int price() const;
    /// How many I have; of the booster, how many days.
    int owned(const GameData& data) const;
};

inline constexpr std::array<Good, 15> kGoods{{
    {"RED BALL", "mk-redball.png", Good::Kind::RedBall},
    {"EXP BOOSTER", "mk-exp2.png", Good::Kind::Booster},
    {"HEAVY BALL", "weapon5-1-2.png", Good::Kind::Weapon, OBJ_HEAVY_BALL, "10.0", 2},
    {"FIRE BALL", "weapon5-1-3.png", Good::Kind::Weapon, OBJ_FIRE_BALL, "13.0", 1},
    {"LIGHTNING BALL", "weapon5-1-4.png", Good::Kind::Weapon, OBJ_LIGHTNING_BALL, "15.0", 1},
    {"BASIC BAT", "weapon5-2-2.png", Good::Kind::Weapon, OBJ_BASIC_BAT, "+5.0", 3},
    {"STEAL BAT", "weapon5-2-3.png", Good::Kind::Weapon, OBJ_STEEL_BAT, "+7.5", 3},
    {"NIDDLE BAT", "weapon5-2-4.png", Good::Kind::Weapon, OBJ_NEEDLE_BAT, "+10.0", 4},
    {"HEAVY BAT", "weapon5-2-5.png", Good::Kind::Weapon, OBJ_HEAVY_BAT, "+15.0", 5},
    {"MECHA BAT", "weapon5-2-6.png", Good::Kind::Weapon, OBJ_MECHA_BAT, "+20.0", 6},
    {"SOJU BOTTLE", "weapon5-3-1.png", Good::Kind::Weapon, OBJ_SOJU_BOTTLE, "+9.0", 6},
    {"BEER BOTTLE", "weapon5-3-2.png", Good::Kind::Weapon, OBJ_BEER_BOTTLE, "+10.0", 7},
    {"TRASHCAN", "weapon5-4-1.png", Good::Kind::Weapon, OBJ_TRASHCAN, "9.0", 2},
    {"TIRE", "weapon5-5-1.png", Good::Kind::Weapon, OBJ_TIRE, "10.0", 2},
    {"MACHINEGUN", "weapon5-8-1.png", Good::Kind::Weapon, OBJ_MACHINEGUN, "15.0", 10},
}};

/// Buys one. False, with nothing changed, when I cannot pay.
bool buyGood(GameData& data, Host& host, const Good& good);

} // namespace mv::economy
