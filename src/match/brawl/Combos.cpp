// What comes after a blow.

#include "match/brawl/Attacks.h"
#include "match/brawl/Body.h"
#include "match/brawl/Damage.h"
#include "match/brawl/Movement.h"
#include "match/brawl/States.h"
#include "match/brawl/Targets.h"

namespace mv::match {
namespace {

/// Out of ten: how often an experienced fighter who breaks off stands its ground instead of stepping back.
constexpr BodyTable<int> kDefensiveNerve{{{6, 7, 8, 8}, {5, 5, 6, 7}, {3, 4, 6, 6}}};
constexpr BodyTable<int> kNormalNerve{{{7, 7, 8, 9}, {6, 6, 7, 8}, {4, 5, 7, 7}}};

constexpr int kBreather = 30;
constexpr int kFanBreather = 600;

/// From this blow on a combo is seen through, whether or not anybody is left to hit.
constexpr int kCommittedBlow = 9;

// The higher the result, the rarer a step back. The tables apply from level 7 for a normal fighter
// and from level 5 for a defensive one; below that they get a flat 9 and 8.
int nerve(const myHero& fighter) {
    const int level = fighter.m_Player.lv;
    return byTendency(fighter, 9, level > 6 ? kNormalNerve[fighter] : 9, level > 4 ? kDefensiveNerve[fighter] : 8);
}

void breakOff(const Field& field, myHero& fighter, bool stepsBack) {
    if (stepsBack) {
        save_EscapeStatus(field, fighter, -fighter.m_fFacing);
    } else {
        Choose_Next_Status(field, fighter);
    }
}

void endCombo(myHero& fighter, int restTime) {
    fighter.m_iRestTime = restTime;
    fighter.m_iComboCnt = 1;
}

/// Fans know two blows, and deal them in turn.
void alternate(const Brawl& brawl, myHero& fan) {
    // The count goes 1, 0, 1, 0, so it must be moved on before set_myAttack is called.
    fan.m_iComboCnt = (fan.m_iComboCnt + 1) % 2;
    set_myAttack(brawl, fan);
}

/// The orange fan flails his way across the field, at nobody in particular.
void flailOn(const Brawl& brawl, myHero& fan) {
    const Field& field = brawl.field;
    // A facing of 0 means no edge is near and he keeps his direction. The velocity below is built
    // from the facing, so the turn comes first.
    if (const float facing = awayFromEdge(field, fan, edgeJitter(field)); facing != 0) fan.m_fFacing = facing;
    alternate(brawl, fan);
    fan.m_ptVelocity = {fan.m_fFacing * 4 * field.m_fUnit, 0};
    fan.m_ptAccel = {fan.m_fFacing * 0.25f * field.m_fUnit, 0};
}

void swingOn(const Brawl& brawl, myHero& fan) {
    const float facing = find_AttackableStuff(brawl, fan);
    if (facing == 0) {
        Choose_Next_Status(brawl.field, fan);
        fan.m_iComboCnt = 1;
        return;
    }
    halt(fan);
    fan.m_fFacing = facing;
    alternate(brawl, fan);
}

/// Whether it throws another blow with nobody in reach.
bool strikesTheAir(const myHero& fighter) {
    const int blow = fighter.m_iComboCnt;
    if (blow < 2) return oneIn(3);
    // Between the second blow and the committed one only even blows may go on: blow 5 breaks off,
    // while blow 4 continues if the draw falls below 8, 6 or 4, depending on the tendency.
    return blow >= kCommittedBlow || (blow % 2 == 0 && random(10) < byTendency(fighter, 8, 6, 4));
}

void continueCombo(const Brawl& brawl, myHero& fighter) {
    const float facing = find_AttackableStuff(brawl, fighter);
    if (facing == 0 && !strikesTheAir(fighter)) {
        // The combo count is left as it is here, unlike in finishCombo, so the fighter can pick
        // the combo up again until reduceComboCnt runs out.
        return breakOff(brawl.field, fighter, fighter.m_iComboCnt >= 2 && random(10) >= nerve(fighter));
    }
    halt(fighter);
    if (facing != 0) fighter.m_fFacing = facing;
    ++fighter.m_iComboCnt;
    set_myAttack(brawl, fighter);
}

void finishCombo(const Brawl& brawl, myHero& fighter) {
    endCombo(fighter, kBreather);
    // With a nerve of 8 a defensive fighter steps back once in 8 times, and on a bet side once in
    // 48.
    const bool stepsBack = fighter.m_iTendency == TENDENCY_DEFENSIVE && oneIn(nerve(fighter)) &&
                           (!brawl.isBetSide(fighter.m_iSide) || oneIn(6));
    breakOff(brawl.field, fighter, stepsBack);
}

} // namespace

// The order of the tests matters. An order to wait or stop ends even a frenzy, and fans with
// habits of their own are taken out before the combo rules, which would otherwise compare their
// count with combo.lv.
void Attck_After_Status(const Brawl& brawl, myHero& fighter) {
    if (fighter.m_iWaitTime > 0 || fighter.m_iStopTimer > 0) {
        endCombo(fighter, kBreather);
        Choose_Next_Status(brawl.field, fighter);
    } else if (fighter.m_iRole == FAN_ORANGE && fighter.m_iFollowTime > 0) {
        flailOn(brawl, fighter);
    } else if (isOneOf(fighter.m_iRole, FAN_DEMO, FAN_WRESTLER)) {
        endCombo(fighter, kFanBreather);
        fighter.m_iGuardTime = 30;
        if (fighter.m_iRole == FAN_WRESTLER) fighter.m_iWrestlerTime = kFanBreather;
        Choose_Next_Status(brawl.field, fighter);
    } else if (swingsProp(fighter)) {
        swingOn(brawl, fighter);
    } else if (fighter.m_iComboCnt >= fighter.m_Player.combo.lv) {
        finishCombo(brawl, fighter);
    } else {
        continueCombo(brawl, fighter);
    }
}

void reduceComboCnt(myHero& fighter) {
    // The time stands still during an attack, so a long animation cannot cost the fighter his
    // combo.
    if (isOneOf(fighter.m_iState, ACT_ATTACK, ACT_DASH_ATTACK, ACT_SPECIAL_ATTACK)) return;
    if (--fighter.m_iComboTime > 0) return;
    fighter.m_iComboCnt = 1;
    // Holds the time at 0; otherwise it would sink further below zero on each idle step.
    fighter.m_iComboTime = 0;
}

} // namespace mv::match
