/*
 * Works out how far a fighter's blows carry and how near it must come before it strikes. Range
 * comes first, from height, held object and running attack, in units that are multiplied by the
 * field's or fighter's unit when stored. Reach is then derived from that stored range, so whoever
 * changes the range has to renew the reach afterwards.
 */
#include "match/brawl/Reach.h"

#include "match/brawl/AttackRules.h"
#include "match/brawl/Body.h"

namespace mv::match {
namespace {

// All in units.
constexpr BodyTable<float> kReachShortfall{{{13, 12, 9, 8}, {11, 10, 7, 6}, {10, 9, 6, 5}}};
constexpr float kReachShortfallY = 6;
constexpr float kPlainRange = 100;
constexpr float kRangeY = 20;
constexpr float kRobotRangeY = 24;
constexpr Point kRobotBonus{4, 2};
constexpr Point kBetHandicap{3, 2};
constexpr Point kBareHandedRange{120, 14};

// Negative durability makes a held object of whatever kind count as a missile; balls and the
// machine gun count at any durability.
bool holdsMissile(const myHero& fighter) {
    const int kind = fighter.m_iHeldObject;
    return fighter.m_bHolding && (fighter.m_iHeldDurability < 0 || isBall(kind) || kind == OBJ_MACHINEGUN);
}

/// A weapon is as long in short arms as in long ones.
float weaponRange(const myHero& fighter, float arms) {
    if (holdsMissile(fighter)) return 130 * arms;
    // Only the 120 shrinks with the arms: at 0.8 a bat gives 96 + 90 = 186 units, not 168.
    if (isBat(fighter.m_iHeldObject)) return 120 * arms + 90;
    if (isBottle(fighter.m_iHeldObject)) return 120 * arms + 70;
    return kPlainRange * arms;
}

Point withRobotBonus(const myHero& fighter, Point reach) {
    return isRobot(fighter) ? reach + kRobotBonus * fighter.m_fUnit : reach;
}

} // namespace

Point get_AttackSight(const myHero& fighter) {
    // With a range of 100 by 20 units and a shortfall of 13, the reach is 87 by 14.
    return fighter.m_ptAttackRange - Point{kReachShortfall[fighter], kReachShortfallY} * fighter.m_fUnit;
}

Point adjustReach(const Brawl& brawl, const myHero& fighter, Point reach) {
    reach = withRobotBonus(fighter, reach);
    return brawl.isBetSide(fighter.m_iSide) ? reach - kBetHandicap * fighter.m_fUnit : reach;
}

float throwingReach(const Field& field) {
    return 2 * field.m_fRightX / 3;
}

Point currentReach(const Field& field, const myHero& fighter) {
    // A stored reach short of mid-field is not taken for a thrower's, and is worked out afresh
    // from the range.
    const bool throws = isCarrying(fighter) && fighter.m_ptReach.x >= field.middleX();
    return throws ? fighter.m_ptReach : get_AttackSight(fighter);
}

void setLookoutRange(myHero& fighter) {
    const float arms = byHeight(fighter, 1.0f, 0.9f, 1.0f);
    const float range = fighter.m_bHolding ? weaponRange(fighter, arms) : kPlainRange * arms;
    fighter.m_ptAttackRange = Point{range, kRangeY} * fighter.m_fUnit;
}

void setRange(const Field& field, myHero& fighter) {
    const float arms = byHeight(fighter, 1.0f, 0.9f, 0.8f);
    Point range{0, isRobot(fighter) ? kRobotRangeY : kRangeY};
    // A dash comes before the held object, so a fighter dashing with a bat gets the dash's range.
    if (fighter.m_iState == ACT_DASH_ATTACK) {
        range.x = dashRule(fighter.m_iDashAttack).range * arms;
    } else if (fighter.m_bHolding) {
        range.x = weaponRange(fighter, arms);
        if (holdsMissile(fighter)) {
            range.y = kRangeY;
            fighter.m_ptReach.x = throwingReach(field);
        }
    } else {
        range.x = attackRule(fighter.m_iAttack).range * arms;
    }
    fighter.m_ptAttackRange = range * field.m_fUnit;
}

void resetRange(const Field& field, myHero& fighter) {
    // This has to run first: currentReach reads both the range and the thrower's reach that it
    // stores.
    setRange(field, fighter);
    fighter.m_ptReach = withRobotBonus(fighter, currentReach(field, fighter));
}

void setBareHandedReach(const Brawl& brawl, myHero& fighter) {
    fighter.m_ptAttackRange = kBareHandedRange * fighter.m_fUnit;
    fighter.m_ptReach = adjustReach(brawl, fighter, get_AttackSight(fighter));
}

} // namespace mv::match
