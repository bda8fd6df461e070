// The player's orders. They only write a fighter's fields: whether it still obeys is up to its state.

#include "match/brawl/Attacks.h"
#include "match/brawl/Movement.h"
#include "match/brawl/Paths.h"

namespace mv::match {
namespace {

// In units.
constexpr float kTouchRadius = 40;
constexpr float kStrikeFirstRadius = 140;

/// Steps for which somebody who was busy attacking stays put afterwards.
constexpr int kAttentionTime = 60;

bool isTouched(const Field& field, Point point, Point touch) {
    return distance(point, touch) < kTouchRadius * field.m_fUnit;
}

bool isSelectable(const myHero& fighter) {
    return isControllable(fighter) && !isOneOf(fighter.m_iState, ACT_FLY, ACT_DEAD, ACT_IDLE_EVENT, MOVE_RUN);
}

void select(Brawl& brawl, int index) {
    brawl.m_iSelected = brawl.m_iCamIndex = index;
    // Goes through the whole roster, so that the mark leaves the fighter chosen before.
    for (myHero* fighter : brawl.m_pRoster1) fighter->SelectCharacter(fighter == brawl.m_pRoster1[index]);
}

/// Calls `order` with each selected fighter who is listening.
template <typename Order>
void toSelection(const Brawl& brawl, Order order) {
    for (int i = 0; i < std::ssize(brawl.m_pRoster1); ++i) {
        myHero& fighter = *brawl.m_pRoster1[i];
        if (brawl.m_iSelected != SELECTED_ALL && brawl.m_iSelected != i) continue;
        // Someone running to a skill, or with `m_iChaosView` above 0, stays selected but ignores
        // the order.
        if (isControllable(fighter) && !isRunningToSkill(fighter) && fighter.m_iChaosView < 1) order(fighter);
    }
}

/// Whether the fighter can set off now. One who is attacking finishes first, and then awaits the next order.
bool setsOff(myHero& fighter) {
    // Set although the order is refused: the next line turns an attacker away, but the wait is
    // there for when it has finished.
    if (isOneOf(fighter.m_iState, ACT_ATTACK, ACT_DASH_ATTACK)) fighter.m_iWaitTime = kAttentionTime;
    if (!isAtLeisure(fighter)) return false;
    if (!isWalking(fighter)) fighter.reset_Animation();
    // Comes before any `headFor`, whose step is built from this speed.
    setRunning(fighter);
    return true;
}

void Set_Follow_Touch(myHero& fighter, int kind, int index, Point spot) {
    beginFollow(fighter, kind, index, spot);
    fighter.m_iFollowTime = 60;
    headFor(fighter, spot);
}

void Set_Item_Follow(myHero& fighter, Point spot) {
    // ACT_WANDER takes the fighter to `spot` like any stroll, though at the running speed that
    // `setsOff` has chosen.
    fighter.m_iState = ACT_WANDER;
    fighter.m_ptWanderTarget = spot;
    headFor(fighter, spot);
    fighter.m_iWanderTime = 60 + random(60);
    fighter.m_iAimTime = 6;
    fighter.m_iWaitTime = 40;
    fighter.m_iAttackDelay = 20;
}

Point excute_Player_Follow(const Brawl& brawl, int kind, int index, Point spot) {
    toSelection(brawl, [&](myHero& fighter) {
        if (setsOff(fighter)) Set_Follow_Touch(fighter, kind, index, spot);
    });
    // Given back even if nobody obeyed: it tells that something was touched, not that somebody is
    // on the way.
    return spot;
}

} // namespace

const myHero* Brawl::Choose_Player_for_Ctrl(Point touch) {
    // While all are selected, a touch on a fighter picks out nobody.
    if (m_iSelected == SELECTED_ALL) return nullptr;
    for (int i = 0; i < std::ssize(m_pRoster1); ++i) {
        const myHero& fighter = *m_pRoster1[i];
        if (!isSelectable(fighter) || fighter.m_iChaosView > 0 || fighter.m_iStopView > 0) continue;
        if (!isTouched(field, fighter.m_pCamTarget->position(), touch)) continue;
        select(*this, i);
        return &fighter;
    }
    return nullptr;
}

std::optional<Point> Brawl::Choose_Object_to_Attack(Point touch) {
    if (m_iSelected == SELECTED_NONE) return std::nullopt;

    for (int i = 0; i < std::ssize(m_pFighters); ++i) {
        const myHero& other = *m_pFighters[i];
        if (!isOnField(other) || other.m_iSide == SIDE_LEFT) continue;
        if (isOneOf(other.m_iState, ACT_FLY, ACT_SPECIAL_ATTACK, ACT_DEAD)) continue;
        if (isTouched(field, {other.m_fLastX, other.m_pCamTarget->y()}, touch)) {
            // The first match wins, and fighters come before boxes, so a box behind an opponent is
            // not chosen.
            return excute_Player_Follow(*this, TARGET_CHARACTER, i, other.m_pShadow->position());
        }
    }
    for (int i = 0; i < std::ssize(m_pObjects); ++i) {
        const myObjClass& object = m_pObjects[i];
        if (object.liesAs(OBJ_ITEM_BOX) && isTouched(field, object.position(), touch)) {
            return excute_Player_Follow(*this, TARGET_OBJECT, i, object.position());
        }
    }
    return std::nullopt;
}

void Brawl::excute_Player_fallback(Point spot) {
    toSelection(*this, [&](myHero& fighter) {
        if (fighter.m_iRosinTime > 0) return;
        const bool isNear = distance(fighter.m_pRoot->position(), spot) < kStrikeFirstRadius * field.m_fUnit;
        // If this puts the fighter into an attack, `setsOff` only grants it the wait and it does
        // not run; if it is still at leisure, it runs to the spot.
        if (isNear && isAtLeisure(fighter)) excute_Attack(*this, fighter);
        if (setsOff(fighter)) Set_Item_Follow(fighter, spot);
    });
}

void Brawl::Change_Player_for_Ctrl() {
    const int count = static_cast<int>(m_pRoster1.size());
    for (int tried = 0; tried < count; ++tried) {
        // With three in the roster, 2 leads on to 0. A negative selection counts as 0, so the
        // search starts at 1. An empty roster skips the loop, and with it the division by zero.
        m_iSelected = (std::max(m_iSelected, 0) + 1) % count;
        if (isSelectable(*m_pRoster1[m_iSelected])) return select(*this, m_iSelected);
    }
}

void Brawl::Select_All_Player_for_Ctrl() {
    m_iSelected = SELECTED_ALL;
    for (myHero* fighter : m_pRoster1) {
        // Marks only those who can still be controlled. The camera index stays as it was.
        if (isControllable(*fighter)) fighter->SelectCharacter(true);
    }
}

} // namespace mv::match
