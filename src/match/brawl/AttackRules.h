#pragma once

// What the brawl knows about each attack code. Lengths and speeds are in units.

#include "engine/Geometry.h"
#include "fighter/myHero.h"

namespace mv::match {

/// How the body moves during an attack, which also decides when the attack is over.
enum class Carriage {
    Standing, ///< over with its animation
    Jump,     ///< over once it has landed
    Travel,   ///< over once it has slid to a halt
    Spin,     ///< bounces about the field until its time is up
};

/// The push with which an attack starts, for a fighter who faces right.
struct Lunge {
    Point velocity{};
    Point drag{};  ///< taken off the velocity in every step
    int blows = 0; ///< on top of those of a plain attack
};

/// Where a sweeping attack strikes everybody, counted from the attacker's shadow, and how hard.
struct Sweep {
    float behind = 250;
    float ahead = 250;
    float halfDepth = 150;
    float powerFactor = 1;
    float fixedDamage = 0;
};

struct AttackRule {
    int code = 0;
    float range = 100;
    Carriage carriage = Carriage::Standing;
    Lunge lunge{};
    Sweep sweep{};
};

/// An attack code as it is played out of a run.
struct DashRule {
    int code = 0;
    float range = 100;
    Lunge lunge{{20, 0}, {1.2f, 0}};
    float hurtsAbove = 2; ///< the speed below which it does no more harm
    bool windsUp = false; ///< it stands still until the animation strikes
    bool jumps() const { return lunge.velocity.y > 0; }
};

const AttackRule& attackRule(int code);
const DashRule& dashRule(int code);

/// Whether the attack is over with its jump or its slide, not with its animation.
inline bool movesTheBody(int code) {
    const Carriage carriage = attackRule(code).carriage;
    return carriage == Carriage::Jump || carriage == Carriage::Travel;
}

/// The code that the fighter's attack state is playing.
inline int runningAttack(const myHero& fighter) {
    switch (fighter.m_iState) {
        case ACT_ATTACK: return fighter.m_iAttack;
        case ACT_DASH_ATTACK: return fighter.m_iDashAttack;
        default: return fighter.m_iSpecialAttack;
    }
}

} // namespace mv::match
