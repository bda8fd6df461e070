/*
 * Settles what a blow does to its target. set_Hitted offers a dodge, then a guard, then the plain
 * hit, while save_CounterHitted and save_LightningHitted leave out the choice. Whatever the way, a
 * wound that brings health to zero or below ends in knockAway, which launches the target and takes
 * his object and combo from him. The reactions are written into the target's state, velocity, drag
 * and guard time, and some helpers read the state left by the one before, so their order matters.
 */
#include "match/brawl/Damage.h"

#include "engine/Audio.h"
#include "match/brawl/Body.h"
#include "match/brawl/Movement.h"
#include "match/brawl/Objects.h"
#include "match/brawl/Reach.h"
#include "state/Stats.h"

namespace mv::match {
namespace {

// Steps for which a fighter cannot be hit again.
constexpr int kHitRespite = 18;
constexpr int kGuardRespite = 8;
constexpr int kLightningRespite = 35;

constexpr int kTwitchTime = 30;
constexpr float kDodgeDrag = 0.9f;

/// In per cent, by level.
constexpr float kChallengeDodge[kMaxLevel] = {50, 60, 60, 65, 65, 70, 75, 80, 85, 90};

/// How a blow launches its victim, in units.
struct Flight {
    Point speed;
    Point spread;
    float direction = 1; ///< -1 is back over the attacker
};

Flight flightOf(int kind) {
    constexpr Flight kPlain{{4.5f, 11}, {2, 2}};
    switch (kind) {
        case ATK_DROP_KICK: return {{6, 10}, {2, 2}};
        case ATK_CLAP:
        case ATK_DIVING: return {{4, 7}, {2, 1}};
        case ATK_LEFT_SLIDE: return {{5, 10}, {2, 2}, -1};
        case ATK_LEFT_TACKLE:
        case ATK_HEADING_DASH:
        case ATK_LEFT_FKICK: return {{10, 7}, {2, 1}};
        case ATK_RIGHT_SLAP:
        case ATK_BUNG_BUNG_PUNCH: return {{2 + Field::randomBelow(8), 6 + Field::randomBelow(9)}, {1, 1}};
        case ATK_RIGHT_LUPPER: return {{2, 20}, {1, 2}, randomSign()};
        case ACT_ATTACK:
            // An ordinary blow has three equally likely flights: a third of the time the high one,
            // and half of the remaining two thirds each for the plain and the low one. The call
            // made here ends in the case above and goes no deeper.
            if (oneIn(3)) return flightOf(ATK_RIGHT_LUPPER);
            return oneIn(2) ? kPlain : Flight{{3, 8}, {2, 2}};
        default: return kPlain;
    }
}

void set_CounterDirec(const Field& field, myHero& target, const Blow& blow) {
    const Flight flight = flightOf(blow.kind);
    // On a small field the spread is the same for all kinds of blow, whatever the flight asks for.
    const Point spread = field.m_fUnit < 1 ? Point{2, 2} : flight.spread;
    Point velocity = (flight.speed + get_FlyDelta(target)) * field.m_fUnit +
                     Point{field.randomSpread(spread.x), field.randomSpread(spread.y)};
    // Somebody hit again in the air gets half the launch, both along and up: a speed of {4, 10}
    // becomes {2, 5}. The state must still be the one from before the blow.
    if (target.m_iState == ACT_FLY) velocity = velocity / 2;
    velocity.x *= flight.direction * blow.direction;

    target.m_ptVelocity = velocity;
    target.m_ptAccel = {0, field.gravity()};
}

void set_HittedEffect(const Field& field, myHero& target) {
    target.hitted_effect(1 + random(3));
    Sprite& spark = *target.m_pHitEffect;
    spark.setColor(target.m_iSide == SIDE_LEFT ? kRed : target.m_iSide == SIDE_RIGHT ? kYellow : kGreen);
    // A guarded blow gets a smaller spark. The state read here is the new one, set by react just
    // before.
    spark.setScale((target.m_iState == ACT_GUARD ? 6 : 9) * target.m_fImageScale);
    spark.setPosition(Point{field.randomLength(30) * target.m_fFacing, 40 * field.m_fUnit + field.randomLength(40)});
}

/// What every reaction to a blow has in common: the target faces it, and its own attack is over.
void react(const Field& field, myHero& target, const Blow& blow, int state, int respite) {
    target.m_iState = state;
    // He faces where the blow came from: a blow going right, direction 1, leaves him facing left.
    // State and facing must be set before the spark, which reads both.
    target.m_fFacing = -blow.direction;
    target.m_iGuardTime = respite;
    target.m_iAttackLive = 0;
    set_HittedEffect(field, target);
}

/// Its object, its combo and its orders are gone.
void stun(Brawl& brawl, myHero& target) {
    loseGrip(brawl, target);
    target.m_iComboCnt = 1;
    target.m_iWaitTime = 0;
    target.m_iAttackDelay = 0;
}

void knockAway(Brawl& brawl, myHero& target, const Blow& blow) {
    resetRange(brawl.field, target);
    // Comes before react, which sets ACT_FLY; the other way round, a first launch would be halved
    // as if he had been flying already.
    set_CounterDirec(brawl.field, target, blow);
    react(brawl.field, target, blow, ACT_FLY, kHitRespite);
    stun(brawl, target);
}

void wound(myHero& target, float damage) {
    // A shield halves the wound, 30 becoming 15. Health may sink below zero, so callers test for
    // zero or less.
    target.m_fHp -= isShielded(target) ? damage / 2 : damage;
}

void save_GuardStatus(Brawl& brawl, myHero& target, const Blow& blow) {
    // A guard lets a third through, 30 becoming 10, and with a shield nothing at all.
    if (!isShielded(target)) target.m_fHp -= blow.damage / 3;
    // Even a guarded blow can finish somebody, and then he flies instead of standing in his guard.
    if (target.m_fHp <= 0) return knockAway(brawl, target, blow);
    target.reset_Animation();
    halt(target);
    react(brawl.field, target, blow, ACT_GUARD, kGuardRespite);
}

/// In per cent.
float dodgeChance(const Brawl& brawl, const myHero& target) {
    const int level = target.m_Player.lv;
    // At level 8 the head judge dodges 32 per cent of the time and the other judges 40. Physique
    // and bets play no part for them.
    if (isJudge(target)) return static_cast<float>(level * (isHeadJudge(target) ? 4 : 5));
    if (brawl.m_iKind == MATCH_R2B2 && target.m_iSide == SIDE_RIGHT) {
        // The clamp keeps the index inside the table for a level below 1 or above kMaxLevel. Level
        // 3 reads the third entry, 60.
        return kChallengeDodge[std::clamp(level, 1, kMaxLevel) - 1];
    }

    const Physique physique{target.m_iHeight,  target.m_iWeight, target.m_iPosition,
                            target.m_iVariant, target.m_iClass,  target.m_iRole};
    float chance = Get_My_Dodge(physique, target.m_Player.dodge.lv);
    if (brawl.isBetSide(target.m_iSide)) chance /= 2;
    // The two halvings add up: a FAN_LOSER on a bet side keeps a quarter of his chance.
    return target.m_iRole == FAN_LOSER ? chance / 2 : chance;
}

bool dodges(const Brawl& brawl, const myHero& target) {
    // Drawn in hundredths of a per cent, so that fractions count: a chance of 12.5 is compared as
    // 1250.
    return static_cast<float>(1 + random(10000)) <= dodgeChance(brawl, target) * 100;
}

bool guards(const myHero& target) {
    const int chance = isSideJudge(target) ? 50 : isJudge(target) ? 25 : byWeight(target, 10, 15, 25, 20);
    return 1 + random(100) < chance;
}

/// Whether the target can neither dodge nor guard.
bool isDefenceless(myHero& target, const Blow& blow) {
    // Somebody knocked out is still within reach while he flies, and a dodge would put him back on his feet.
    if (target.m_fHp <= 0) return true;

    const bool isOffBalance =
        target.m_iAttackLive == 1 && target.get_AttackPoint() == ATTACK_OVER && !isAtLeisure(target);
    // A blow going the way he faces comes from behind, and the heavier builds cannot turn in time.
    const bool isTooSlowToTurn = target.m_fFacing == blow.direction && target.m_iWeight >= BUILD_MUSCLE;
    return isOffBalance || isTooSlowToTurn || isCarrying(target) || target.m_iRole == FAN_ORANGE;
}

bool can_Back_Escape(const Field& field, const myHero& fighter, float direction) {
    const Box room = field.inset(10, 0);
    const float front = fighter.m_pRoot->x() - direction * fighter.m_ptAttackRange.x;
    return direction < 0 ? front < room.right : front > room.left;
}

/// 1 for up the field, -1 for down.
float can_UpDown_Escape(const Field& field, const myHero& fighter) {
    const float y = fighter.m_pShadow->y();
    const float margin = 10 * field.m_fUnit;
    // The top edge is tested first. With the top at 200, a margin of 10 and a range of 20, a
    // fighter at 175 reaches 195, past 190, and is sent down. Near the bottom he goes up, and in
    // between chance decides.
    if (y + fighter.m_ptAttackRange.y >= field.m_fTopY - margin) return -1;
    return y - fighter.m_ptAttackRange.y <= field.m_fBottomY - margin ? 1 : randomSign();
}

void go_Back_Escape(myHero& fighter, float direction) {
    fighter.m_ptVelocity = {direction * 9 * fighter.m_fUnit, 0};
    fighter.m_ptAccel = {direction * kDodgeDrag * fighter.m_fUnit, 0};
}

void go_UpDown_Escape(myHero& fighter, float direction) {
    fighter.m_ptVelocity = {0, direction * 8 * fighter.m_fUnit};
    fighter.m_ptAccel = {0, direction * kDodgeDrag * fighter.m_fUnit};
}

} // namespace

bool set_Hitted(Brawl& brawl, myHero& target, const Blow& blow) {
    // Asked once for both defences. When it is false the tests below stop there, and neither
    // chance is drawn.
    const bool canDefend = !isDefenceless(target, blow);
    if (canDefend && dodges(brawl, target)) {
        // Returns before the sound and without a wound, so a dodge costs the target nothing. A
        // guard counts as a hit for the caller.
        save_EscapeStatus(brawl.field, target, blow.direction);
        return false;
    }

    if (canDefend && guards(target)) {
        save_GuardStatus(brawl, target, blow);
    } else {
        save_HittedStatus(brawl, target, blow);
    }
    playHitSound();
    return true;
}

void save_HittedStatus(Brawl& brawl, myHero& target, const Blow& blow) {
    wound(target, blow.damage);
    if (target.m_fHp <= 0) return knockAway(brawl, target, blow);

    // Hit in the very step of a throw: the object has left the figure's hands, but is not in the air yet.
    if (!target.m_bHolding) release_MyObj(brawl, target);
    resetRange(brawl.field, target);
    target.reset_Animation();
    // He is pushed the way the blow was going, and the drag on the next line has the same sign,
    // with a strength that depends on his weight.
    target.m_ptVelocity = {target.m_ptKnockScale.x * blow.direction, 0};
    target.m_ptAccel = {blow.direction * byWeight(target, 0.6f, 0.6f, 0.75f, 0.7f) * target.m_fUnit, 0};
    react(brawl.field, target, blow, ACT_HITTED, kHitRespite);
}

void save_CounterHitted(Brawl& brawl, myHero& target, const Blow& blow) {
    wound(target, blow.damage);
    // Launches him whether or not any health is left.
    knockAway(brawl, target, blow);
}

void save_LightningHitted(Brawl& brawl, myHero& target, float damage) {
    wound(target, damage);
    // Lightning has no attacker to take a direction from. Using the opposite of his facing throws
    // him backwards, and react then leaves his facing as it was.
    if (target.m_fHp <= 0) return knockAway(brawl, target, {.direction = -target.m_fFacing});

    resetRange(brawl.field, target);
    target.reset_Animation();
    halt(target);
    // Set by hand instead of through react, which would turn him and show a spark; the respite is
    // longer than that of a blow.
    target.m_iState = STATUS_LIGHTNING;
    target.m_iGuardTime = kLightningRespite;
    target.m_iLightningTime = kTwitchTime;
    target.m_iAttackLive = 0;
    stun(brawl, target);
}

void save_EscapeStatus(const Field& field, myHero& fighter, float direction) {
    fighter.reset_Animation();
    // He moves or sidesteps while facing against the blow's direction, towards whoever struck it.
    fighter.m_fFacing = -direction;
    fighter.m_iState = ACT_ESCAPE;
    fighter.m_iAttackLive = 0;
    // Half the time he tries to go back; without room for it, or in the other half, he goes up or
    // down the field, which has an answer for any position.
    if (oneIn(2) && can_Back_Escape(field, fighter, direction)) {
        go_Back_Escape(fighter, direction);
    } else {
        go_UpDown_Escape(fighter, can_UpDown_Escape(field, fighter));
    }
}

void playHitSound() {
    audio().playEffect(Name("hit{}.mp3", 1 + random(3)));
}

} // namespace mv::match
