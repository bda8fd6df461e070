/*
 * Turns a fighter's build, position, class and levels into speed, power, hit points and dodge
 * chance. physiqueOf gathers the fixed traits, and the Get_My functions pass them with the levels
 * through the same steps: growth table, position factor, player level, class factor and finally
 * the bonuses of single characters or builds. Dodge is the exception and takes only the table and
 * the bonuses. Nothing is stored here, so a changed level shows as soon as a value is computed
 * again.
 */
#include "state/Stats.h"

#include <algorithm>

#include "state/Characters.h"
#include "state/Looks.h"

// The order of the additions and multiplications matters: every screen must arrive at the same float.

namespace mv {

namespace {

/// What each level adds.
using LevelSteps = std::array<float, kMaxLevel>;

// A value is the base plus the steps up to its level. The first step is 0 in all four growth
// tables, which makes the base the value at level 1.
struct Growth {
    float base;
    LevelSteps steps;
};

using GrowthTable = std::array<Growth, 12>;

// The rows must stay in this order, tall to short and within that fat to skinny, because grown
// computes the row number. A tall, basic build climbs from 1.5 at level 1 to 2.5 at level 10.
constexpr GrowthTable kSpeed{{
    {1.1f, {0, 0.03f, 0.03f, 0.03f, 0.03f, 0.03f, 0.03f, 0.04f, 0.1f, 0.18f}},     // tall, fat
    {1.15f, {0, 0.03f, 0.03f, 0.03f, 0.03f, 0.03f, 0.03f, 0.04f, 0.1f, 0.23f}},    // tall, muscular
    {1.5f, {0, 0.03f, 0.03f, 0.03f, 0.03f, 0.035f, 0.1f, 0.115f, 0.2f, 0.43f}},    // tall, basic
    {1.6f, {0, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.2f, 0.3f, 0.5f}},       // tall, skinny
    {1.15f, {0, 0.02f, 0.02f, 0.02f, 0.02f, 0.045f, 0.05f, 0.05f, 0.155f, 0.22f}}, // middling, fat
    {1.2f, {0, 0.04f, 0.04f, 0.04f, 0.04f, 0.04f, 0.04f, 0.1f, 0.12f, 0.19f}},     // middling, muscular
    {1.6f, {0, 0.05f, 0.05f, 0.1f, 0.1f, 0.1f, 0.1f, 0.15f, 0.25f, 0.45f}},        // middling, basic
    {1.7f, {0, 0.05f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.2f, 0.3f, 0.45f}},           // middling, skinny
    {1.2f, {0, 0.02f, 0.02f, 0.02f, 0.035f, 0.05f, 0.05f, 0.1f, 0.1f, 0.305f}},    // short, fat
    {1.25f, {0, 0.03f, 0.03f, 0.03f, 0.03f, 0.03f, 0.03f, 0.09f, 0.15f, 0.33f}},   // short, muscular
    {1.7f, {0, 0.1f, 0.1f, 0.1f, 0.1f, 0.15f, 0.15f, 0.2f, 0.25f, 0.5f}},          // short, basic
    {1.8f, {0, 0.1f, 0.1f, 0.1f, 0.15f, 0.2f, 0.2f, 0.25f, 0.3f, 0.46f}},          // short, skinny
}};

// A short, muscular build starts at 4.2 and reaches 14 at level 10; the robot uses that row too.
constexpr GrowthTable kPower{{
    {3.4f, {0, 0.1f, 0.15f, 0.15f, 0.2f, 0.3f, 0.5f, 1, 1.4f, 2.3f}},    // tall, fat
    {3.6f, {0, 0.1f, 0.1f, 0.1f, 0.1f, 0.4f, 0.5f, 1, 2, 2.6f}},         // tall, muscular
    {3.0f, {0, 0.05f, 0.1f, 0.1f, 0.1f, 0.2f, 0.4f, 0.6f, 1, 1.25f}},    // tall, basic
    {2.8f, {0, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.2f, 0.4f, 0.5f, 1.1f}},   // tall, skinny
    {3.6f, {0, 0.2f, 0.2f, 0.2f, 0.2f, 0.4f, 0.6f, 0.9f, 1.5f, 2.4f}},   // middling, fat
    {3.8f, {0, 0.4f, 0.4f, 0.4f, 0.4f, 0.5f, 0.5f, 1, 2, 3.1f}},         // middling, muscular
    {3.5f, {0, 0.04f, 0.04f, 0.04f, 0.05f, 0.1f, 0.2f, 0.7f, 1, 1.53f}}, // middling, basic
    {3.2f, {0, 0.1f, 0.1f, 0.1f, 0.1f, 0.2f, 0.3f, 0.5f, 0.8f, 1.1f}},   // middling, skinny
    {4.0f, {0, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.6f, 1, 1.5f, 2.4f}},      // short, fat
    {4.2f, {0, 0.5f, 0.5f, 0.5f, 0.5f, 0.6f, 0.8f, 1, 2, 3.4f}},         // short, muscular
    {3.8f, {0, 0.4f, 0.4f, 0.4f, 0.4f, 0.4f, 0.5f, 1, 1.2f, 2}},         // short, basic
    {3.6f, {0, 0.4f, 0.4f, 0.4f, 0.4f, 0.5f, 0.6f, 1, 1.5f, 3}},         // short, skinny
}};

// Tall and fat goes from 55 at level 1 to 120 at level 10, the highest of the rows; short and
// skinny ends lowest, at 50.
constexpr GrowthTable kDefence{{
    {55, {0, 5, 5, 5, 5, 5, 5, 8, 12, 15}},                       // tall, fat
    {50, {0, 6, 6, 6, 6, 6, 6.5f, 6.5f, 7, 10}},                  // tall, muscular
    {45, {0, 2, 2, 2, 2, 2.5f, 3, 3.5f, 6, 7}},                   // tall, basic
    {40, {0, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 2, 2.5f, 3, 5}},       // tall, skinny
    {50, {0, 4, 4, 4, 4, 5, 5, 7, 12, 15}},                       // middling, fat
    {45, {0, 4, 4, 5, 5, 5, 6, 7, 8, 11}},                        // middling, muscular
    {40, {0, 2, 2, 3, 3, 3, 3, 3, 5, 6}},                         // middling, basic
    {35, {0, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 2, 2.5f, 3.5f, 4.5f}}, // middling, skinny
    {45, {0, 2, 2, 3, 4, 5, 6, 7, 11, 15}},                       // short, fat
    {40, {0, 3, 3, 3, 3, 5, 6, 7, 8, 12}},                        // short, muscular
    {35, {0, 2, 2, 2, 2, 2, 3, 3, 4, 5}},                         // short, basic
    {30, {0, 2, 2, 2, 2, 2, 2, 1, 3, 4}},                         // short, skinny
}};

// Dodge runs against bulk: at level 10 the tall, fat build reaches 12 per cent and the short,
// skinny one 68.
constexpr GrowthTable kDodge{{
    {6, {0, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.6f, 0.6f, 0.8f, 1.5f}}, // tall, fat
    {7, {0, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 1, 1.5f, 2.5f}},    // tall, muscular
    {14, {0, 1, 1, 1, 1, 2, 2, 3, 4, 6}},                           // tall, basic
    {15, {0, 1, 1, 1, 1, 2, 3, 4, 5, 6}},                           // tall, skinny
    {7, {0, 0.5f, 0.5f, 0.5f, 1, 1, 1, 1, 1, 1.5f}},                // middling, fat
    {8, {0, 0.5f, 1, 1, 1, 1, 1, 1, 1, 2.5f}},                      // middling, muscular
    {15, {0, 2, 2, 2, 3, 3, 3, 4, 5, 7}},                           // middling, basic
    {16, {0, 2, 2, 2, 2, 3, 4, 6, 6, 7}},                           // middling, skinny
    {8, {0, 1, 1, 1, 1, 1, 1, 1, 1, 7}},                            // short, fat
    {9, {0, 1, 1, 1, 1, 1, 1, 1, 1, 3}},                            // short, muscular
    {16, {0, 3, 3, 3, 3, 4, 4, 5, 6, 10}},                          // short, basic
    {17, {0, 4, 4, 4, 4, 4, 5, 7, 9, 10}},                          // short, skinny
}};

// Unlike in the growth tables, level 1 already adds a step here. A player at level 10 gains 9 *
// 0.005 + 0.1 = 0.145 in speed and in power.
constexpr LevelSteps kSkillByPlayerLevel{0.005f, 0.005f, 0.005f, 0.005f, 0.005f, 0.005f, 0.005f, 0.005f, 0.005f, 0.1f};
// Used for hit points in the same way: level 10 adds 9 * 0.25 + 1 = 3.25.
constexpr LevelSteps kDefenceByPlayerLevel{0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 1};

struct Factors {
    float speed = 1;
    float power = 1;
    float defence = 1;
};

constexpr std::array<Factors, POSITION_CATCHER> kPositionFactors{{
    {1.01f, 0.95f, 0.98f},
    {1.015f, 0.98f, 0.99f},
    {1, 1, 1},
    {0.98f, 1.05f, 1.05f},
    {0.97f, 1.03f, 1.03f},
    {1, 1, 1},
    {0.98f, 0.93f, 0.95f},
    {0.96f, 0.92f, 0.9f},
    {0.95f, 0.92f, 0.9f},
    {0.95f, 1.02f, 1.05f}, // the pitcher
    {0.95f, 1.04f, 1.08f}, // the catcher, and anyone without a position
}};

// Positions count from 1 and the table from 0. Position 0, or a number past the catcher, takes the
// last row.
Factors positionFactors(int position) {
    return position >= 1 && position <= POSITION_CATCHER ? kPositionFactors[position - 1] : kPositionFactors.back();
}

// Class goes before variant: a hero or mercenary with VARIANT_1 gets the class factors alone. The
// default factors are 1 and change nothing.
Factors classFactors(const Physique& physique) {
    if (physique.fighterClass == CLASS_HERO) return {1.01f, 1.12f, 1.2f};
    if (physique.fighterClass == CLASS_MERCENARY) return {1.008f, 1.09f, 1.12f};
    if (physique.variant == VARIANT_1) return {1.005f, 1.02f, 1.04f};
    return {};
}

float addSteps(float value, const LevelSteps& steps, int level) {
    // Levels above kMaxLevel add no more, and level 0 or below adds nothing. The steps are added
    // one at a time, since a sum formed beforehand could round to a different float.
    for (int step = 0; step < std::min(level, kMaxLevel); ++step) value += steps[step];
    return value;
}

float grown(const GrowthTable& table, const Physique& physique, int level) {
    const int height = physique.height == HEIGHT_TALL ? 0 : physique.height == HEIGHT_MID ? 1 : 2;
    const int weight = physique.weight >= BUILD_BASIC && physique.weight <= BUILD_FAT ? physique.weight : 0;
    // A weight outside basic to fat has become 0 and lands on the skinny row of its height. A
    // short, muscular body gives 4 * 2 + 1 = 9, the tenth row.
    const Growth& growth = table[4 * height + BUILD_FAT - weight];
    return addSteps(growth.base, growth.steps, level);
}

/// The robot is built differently for each stat, whatever it looks like.
Physique withRobotBuild(Physique physique, BodyHeight height, BodyWeight weight) {
    if (physique.id == CHAR_ROBOT) {
        physique.height = height;
        physique.weight = weight;
    }
    return physique;
}

float mercenaryPowerBonus(int id, int powerLevel) {
    // The first two gain power at levels 9 and 10 alone; the others listed get the same bonus at
    // any level.
    switch (id) {
        case CHAR_MERCENARY_1: return powerLevel == 10 ? 4 : powerLevel == 9 ? 3 : 0;
        case CHAR_MERCENARY_2: return powerLevel == 10 ? 2.5f : powerLevel == 9 ? 2 : 0;
        case CHAR_MERCENARY_6: return 1.5f;
        case CHAR_MERCENARY_7:
        case CHAR_MERCENARY_8: return 3;
        default: return 0;
    }
}

/// Light heroes would be outpunched by their own team-mates.
float heroPowerBonus(const Physique& hero) {
    if (hero.weight == BUILD_SKINNY) return hero.height == HEIGHT_SHORT ? 2.5f : 1;
    return hero.weight == BUILD_BASIC ? 1.2f : 0;
}

} // namespace

Physique physiqueOf(int id, int team) {
    const CharStrt_ look = checkType(id, characterType(id, team));
    // The values follow the field order of Physique. The fields are plain ints, so a swapped pair
    // would still compile.
    return {look.height_type, look.weight_type, fieldPosition(id, team), characterVariant(id), characterClass(id), id};
}

float Get_My_Speed(const Physique& physique, int speedLevel, int playerLevel) {
    const Physique body = withRobotBuild(physique, HEIGHT_MID, BUILD_BASIC);
    // The position factor scales the table value alone, the class factor also the steps of the
    // player's level. A tall, basic hero in position 1 with both levels at 1 gets 1.5 * 1.01 =
    // 1.515, then 1.52, then 1.52 * 1.01 = 1.5352.
    float speed = grown(kSpeed, body, speedLevel) * positionFactors(body.position).speed;
    speed = addSteps(speed, kSkillByPlayerLevel, playerLevel) * classFactors(body).speed;
    if (body.id == CHAR_MERCENARY_2) speed += 0.25f;
    if (body.id == CHAR_MERCENARY_8) speed += 0.5f;
    return speed;
}

float Get_My_Power(const Physique& physique, int powerLevel, int playerLevel) {
    const Physique body = withRobotBuild(physique, HEIGHT_SHORT, BUILD_MUSCLE);
    float power = grown(kPower, body, powerLevel) * positionFactors(body.position).power;
    power = addSteps(power, kSkillByPlayerLevel, playerLevel) * classFactors(body).power;
    power += mercenaryPowerBonus(body.id, powerLevel);
    if (body.id == CHAR_ROBOT) power *= 1.5f;
    // The bonus looks at the replaced build, so the robot, muscular here, gains nothing from it.
    if (body.fighterClass == CLASS_HERO) power += heroPowerBonus(body);
    return power;
}

float Get_My_Def(const Physique& physique, int defenceLevel, int playerLevel) {
    const Physique body = withRobotBuild(physique, HEIGHT_TALL, BUILD_FAT);
    float health = grown(kDefence, body, defenceLevel) * positionFactors(body.position).defence;
    health = addSteps(health, kDefenceByPlayerLevel, playerLevel) * classFactors(body).defence;
    if (body.fighterClass == CLASS_HERO && body.weight == BUILD_BASIC && body.position == POSITION_PITCHER)
        health += 10;
    if (body.id == CHAR_MERCENARY_6) health += 10;
    if (body.id == CHAR_MERCENARY_7) health += 20;
    if (body.id == CHAR_MERCENARY_9) health += 60;
    // Doubling comes last and so covers all that was added before. With both levels at 10 and
    // factors of 1, the robot has (120 + 3.25) * 2 = 246.5.
    if (body.id == CHAR_ROBOT) health *= 2;
    return health;
}

float Get_My_Dodge(const Physique& physique, int dodgeLevel) {
    const Physique body = withRobotBuild(physique, HEIGHT_TALL, BUILD_SKINNY);
    float dodge = grown(kDodge, body, dodgeLevel);
    // These two levels replace the table value instead of adding to it, so they have to come
    // before the bonuses below.
    if (body.id == CHAR_MERCENARY_1 && dodgeLevel == 9) dodge = 80;
    if (body.id == CHAR_MERCENARY_1 && dodgeLevel == 10) dodge = 99;
    if (body.id == CHAR_MERCENARY_6 || body.id == CHAR_MERCENARY_8) dodge += 10;
    // A short, skinny hero at dodge level 10 has 68 + 10 = 78.
    if (body.fighterClass == CLASS_HERO && body.weight == BUILD_SKINNY) dodge += 10;
    if (body.fighterClass == CLASS_HERO && body.weight == BUILD_BASIC) dodge += 5;
    return dodge;
}

} // namespace mv
