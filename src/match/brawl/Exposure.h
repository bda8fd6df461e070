#pragma once

// Who can be aimed at and hit. Every kind of threat spares its own set of states.

#include "match/brawl/Kinds.h"

namespace mv::match {

/// The states that spare a fighter from some threat. Those who are down, dead or electrified are spared by all.
enum Shelter : unsigned {
    REELING = 1 << 0,
    GUARDING = 1 << 1,
    DODGING = 1 << 2,
    FLYING = 1 << 3,
    PERFORMING = 1 << 4,
};

enum class Threat : unsigned {
    Aim = DODGING | PERFORMING,
    Pursuit = DODGING | PERFORMING | FLYING,
    Blow = REELING | DODGING | GUARDING,
    Sweep = REELING | FLYING,
    Missile = REELING | FLYING | DODGING | PERFORMING,
    Fire = REELING | FLYING | DODGING,
    Lightning = REELING | FLYING,
};

inline bool isExposed(const myHero& fighter, Threat threat) {
    if (!isOnField(fighter) || fighter.m_iGuardTime > 0) return false;
    // Cheering fans draw followers, but nothing worse.
    if (isCheerFan(fighter) && threat != Threat::Pursuit) return false;

    const auto shelters = static_cast<unsigned>(threat);
    switch (fighter.m_iState) {
        case ACT_DOWN:
        case ACT_DEAD:
        case STATUS_LIGHTNING: return false;
        case ACT_HITTED: return !(shelters & REELING);
        case ACT_GUARD: return !(shelters & GUARDING);
        case ACT_ESCAPE: return !(shelters & DODGING);
        case ACT_FLY: return !(shelters & FLYING);
        case ACT_SPECIAL_ATTACK: return !(shelters & PERFORMING);
        default: return true;
    }
}

/// In chaos a fighter turns on its own side as well.
inline bool isFoe(const myHero& fighter, const myHero& other) {
    return other.m_iSide != fighter.m_iSide || (fighter.m_iChaosTimer > 0 && &other != &fighter);
}

} // namespace mv::match
