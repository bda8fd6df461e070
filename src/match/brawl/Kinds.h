#pragma once

// The questions that the rules keep asking about a fighter.

#include "engine/Sprite.h"
#include "fighter/myHero.h"

namespace mv::match {

/// `myHero::m_iSide`. In the royal rumble every other team has a side of its own.
enum Side : int { SIDE_LEFT = 1, SIDE_RIGHT = 2, SIDE_JUDGES = 13 };

/// `myHero::m_iPresence`.
enum Presence : int { PRESENCE_GONE = -2, PRESENCE_WAITING = -1, PRESENCE_ENTERING = 0, PRESENCE_ON_FIELD = 1 };

/// No pending skill, no buff, nothing carried.
inline constexpr int kNothing = -1;

template <typename... Codes>
constexpr bool isOneOf(int code, Codes... codes) {
    return ((code == codes) || ...);
}

// --- Who it is

/// A hero, a mercenary or a roster player, as against fans and judges.
inline bool isPlayer(const myHero& fighter) {
    return isOneOf(fighter.m_iClass, CLASS_HERO, CLASS_MERCENARY, CLASS_ROSTER);
}

/// The cheerleader, the children and the model, who neither deal nor take a blow.
inline bool isCheerFan(const myHero& fighter) {
    return fighter.m_iClass == CLASS_CHEER || isOneOf(fighter.m_iRole, FAN_CHILDREN, FAN_MODEL);
}

/// The fans who lay about them with a prop of their own.
inline bool swingsProp(const myHero& fighter) {
    return isOneOf(fighter.m_iRole, FAN_DRUNKEN, FAN_BUTCHER, FAN_CLEANING);
}

inline bool isJudge(const myHero& fighter) {
    return fighter.m_iClass == CLASS_JUDGE;
}

inline bool isHeadJudge(const myHero& fighter) {
    return isJudge(fighter) && fighter.m_iVariant == VARIANT_1;
}

/// The two who only run away.
inline bool isSideJudge(const myHero& fighter) {
    return isJudge(fighter) && fighter.m_iVariant != VARIANT_1;
}

inline bool isRobot(const myHero& fighter) {
    return fighter.m_iRole == CHAR_ROBOT;
}

// --- What it is doing

inline bool isOnField(const myHero& fighter) {
    return fighter.m_iPresence >= PRESENCE_ON_FIELD;
}

/// One of mine who is still standing.
inline bool isControllable(const myHero& fighter) {
    return isOnField(fighter) && fighter.m_iSide == SIDE_LEFT && fighter.m_fHp > 0 && isPlayer(fighter);
}

inline bool isWalking(const myHero& fighter) {
    return isOneOf(fighter.m_iState, ACT_WANDER, ACT_FOLLOW);
}

/// Walking or standing about, and so free for anything.
inline bool isAtLeisure(const myHero& fighter) {
    return isWalking(fighter) || fighter.m_iState == ACT_WAIT;
}

/// It has one of the field's objects in its hands, not a prop or a skill's weapon.
inline bool isCarrying(const myHero& fighter) {
    return fighter.m_iHoldMode == HOLD_CAUGHT;
}

inline bool isShielded(const myHero& fighter) {
    return fighter.m_iBuff == STATUS_HEALTH;
}

/// On its way to where it will perform a skill.
inline bool isRunningToSkill(const myHero& fighter) {
    return fighter.m_iSpecialFollow == 1;
}

// --- Where it is

/// The spot below the figure. The shadow itself leans out with a blow.
inline Point groundPoint(const myHero& fighter) {
    return {fighter.m_pRoot->x(), fighter.m_pShadow->y()};
}

} // namespace mv::match
