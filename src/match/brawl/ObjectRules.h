#pragma once

// What the brawl knows about each kind of object. Speeds are in units.

#include <string_view>

#include "state/Codes.h"

namespace mv::match {

constexpr bool isBall(int kind) {
    return kind >= OBJ_BALL && kind <= OBJ_LIGHTNING_BALL;
}

constexpr bool isBat(int kind) {
    return kind >= OBJ_BAT && kind <= OBJ_MECHA_BAT;
}

constexpr bool isBottle(int kind) {
    return kind == OBJ_SOJU_BOTTLE || kind == OBJ_BEER_BOTTLE;
}

/// Carried over the head and thrown with both hands.
constexpr bool isBulky(int kind) {
    return kind == OBJ_TRASHCAN || kind == OBJ_TIRE;
}

/// What a fighter can pick up.
constexpr bool isWeapon(int kind) {
    return kind >= OBJ_BALL && kind <= OBJ_MACHINEGUN;
}

constexpr bool isSkillItem(int kind) {
    return kind >= OBJ_SKILL_ITEM;
}

/// The SkillCode that a skill item carries.
constexpr int skillOfItem(int kind) {
    return kind - OBJ_SKILL_ITEM + 1;
}

/// How an object leaves the hand.
struct Launch {
    float speed = 0;
    float speedStep = 0; ///< added up to nine times, by chance
    float lift = 0;
    float gravity = 0;
    float spin = 0; ///< degrees a step
};

/// How it glances off a wall or a fighter.
struct Rebound {
    float lift = 0;          ///< 0 for what keeps its course
    float liftStep = 0;      ///< added up to seven times, by chance
    float lossPerBounce = 3; ///< of lift
    float spinFactor = 1;
};

struct ObjectRule {
    std::string_view frame{};
    int durability = 1;
    float hitValue = 0; ///< the damage of a throw
    float swing = 0;    ///< what it adds to its carrier's blows
    Launch launch{};
    Rebound rebound{};
    std::string_view hitSound{}; ///< empty for a plain thud
    std::string_view landingSound = "tyre-fall.mp3";
};

/// All skill items share one rule, without a frame.
const ObjectRule& objectRule(int kind);

} // namespace mv::match
