/*
 * Starts attacks and plays them out step by step. A start picks the attack code, decides between a
 * dash and a standing attack, sets the matching state and gives the body its velocity, drag and
 * number of blows. The do_ functions then read the animation's signal in each step and return
 * early until the animation, the landing or the halt ends the attack; only then do they clear the
 * live flag and choose what follows. The state must be set before the motion, since a tackle moves
 * differently as a special attack.
 */
#include "match/brawl/Attacks.h"

#include "engine/Audio.h"
#include "match/brawl/AttackRules.h"
#include "match/brawl/Body.h"
#include "match/brawl/Collisions.h"
#include "match/brawl/Movement.h"
#include "match/brawl/Objects.h"
#include "match/brawl/Reach.h"
#include "match/brawl/States.h"
#include "match/brawl/Targets.h"

namespace mv::match {
namespace {

/// In per cent: how often an attack out of a run is a dash.
constexpr BodyTable<int> kDashChance{{{50, 40, 30, 25}, {80, 75, 65, 60}, {95, 90, 85, 70}}};
/// What my opponents add to that: by height, and by level up to 4, 6, 8 and above.
constexpr int kOpponentDashBonus[3][4] = {{5, 10, 15, 20}, {5, 8, 10, 15}, {2, 3, 4, 5}};

// Replaces the table's push when a tackle is a special attack. By drag alone it would take 360
// steps to stop (18 / 0.05), against 20 for the ordinary tackle (10 / 0.5).
constexpr Lunge kIronTackle{{18, 0}, {0.05f, 0}, 22};
constexpr float kSpinSpeed = 7;

void playWhoosh() {
    audio().playEffect(Name("punch{}.mp3", 1 + random(3)));
}

/// The light and the short get further.
void lunge(myHero& fighter, const Lunge& push) {
    // The factor scales horizontal velocity and drag alike, so it changes the distance but not the
    // duration: a slide of 18 with a drag of 1.5 lasts 12 steps for everybody. A short, skinny
    // fighter gets 1.03 * 1.05, about 1.08; a tall, fat one about 0.90. Vertical motion is left
    // alone, so jumps take equally long.
    const float agility = byWeight(fighter, 1.03f, 1.0f, 0.97f, 0.95f) * byHeight(fighter, 0.95f, 1.0f, 1.05f);
    const auto scaled = [&](Point units) {
        return Point{fighter.m_fFacing * units.x * agility, units.y} * fighter.m_fUnit;
    };
    fighter.m_ptVelocity = scaled(push.velocity);
    fighter.m_ptAccel = scaled(push.drag);
    fighter.m_iMultiHit += push.blows;
}

void set_DashAttackDelta(myHero& fighter) {
    fighter.m_iState = ACT_DASH_ATTACK;
    // Has to come before the lunge, which adds the extra blows to this count.
    fighter.m_iMultiHit = get_Basic_MultiHit(fighter);
    lunge(fighter, dashRule(fighter.m_iDashAttack).lunge);
}

bool choosesDash(const Brawl& brawl, const myHero& fighter) {
    if (fighter.m_iMoveMode != MOVE_RUN) return false;
    // Everybody who runs rolls, even those for whom the roll decides nothing.
    const int roll = random(100);
    const bool isWrestler = fighter.m_iRole == FAN_WRESTLER;
    if (isCarrying(fighter) || !(isPlayer(fighter) || isWrestler)) return false;
    if (isWrestler || fighter.m_iWaitTime > 0) return true;

    int chance = kDashChance[fighter];
    if (brawl.isMyOpponent(fighter.m_iSide)) {
        // Levels below 5 use the first column, 5 and 6 the second, 7 and 8 the third, and from 9
        // on the last. A tall, skinny opponent of level 9 thus gets 50 + 20 = 70.
        chance += kOpponentDashBonus[byHeight(fighter, 0, 1, 2)][std::clamp((fighter.m_Player.lv - 3) / 2, 0, 3)];
    }
    return roll <= chance;
}

int chooseAttackCode(const myHero& fighter) {
    if (!fighter.m_bHolding && !fighter.m_bThrowing) {
        // A full combo ends with the dash code played as an ordinary attack, so its motion comes
        // from attackRule, not dashRule.
        return fighter.m_iComboCnt == myHero::kComboLength ? fighter.m_iDashAttack : fighter.comboAttack();
    }
    const int kind = fighter.m_iHeldObject;
    if (isBulky(kind)) return ATK_THROW;
    if (kind == OBJ_MACHINEGUN) return ATK_GUN;
    const bool throws = fighter.m_iHeldDurability < 1 || isBall(kind) || kind == OBJ_FIRE_BOTTLE;
    return throws ? ATK_RIGHT_THROW : ATK_RIGHT_SWING;
}

void beginStandingAttack(const Field& field, myHero& fighter) {
    fighter.m_iState = ACT_ATTACK;
    fighter.m_iMultiHit = get_Basic_MultiHit(fighter);
    if (!fighter.m_bHolding) {
        set_RegularUniqueAttack(field, fighter, fighter.m_iAttack);
    } else if (fighter.m_iComboCnt > 2 && isPlayer(fighter)) {
        // Deep in a combo it steps after its victim.
        fighter.m_ptVelocity = {fighter.m_fFacing * 3 * field.m_fUnit, 0};
        // Losing 0.5 a step, the speed of 3 is used up after six steps.
        fighter.m_ptAccel = {fighter.m_fFacing * 0.5f * field.m_fUnit, 0};
    }
}

/// Whether a jumper is back on the ground; one who has just sunk into it is stopped there.
bool hasLanded(myHero& fighter) {
    if (fighter.m_pRoot->y() < fighter.m_pShadow->y()) halt(fighter);
    // Vertical drag doubles as the mark of being in the air: it stays set through the jump, and
    // stopping the body clears it.
    return fighter.m_ptAccel.y == 0;
}

bool isJumpOver(myHero& fighter, int signal) {
    return hasLanded(fighter) && signal == ATTACK_OVER && fighter.m_iGuardTime < 1;
}

/// Once it has landed, the ground shakes for as many steps as the attack has blows.
bool isQuakeOver(Brawl& brawl, myHero& fighter, int signal) {
    if (!hasLanded(fighter) || signal != ATTACK_STRIKE) return false;
    // The count reaches 0 one step before the attack ends: that step still shakes and then resets
    // the ground, and the next one returns true here. With 2 basic blows and the 30 extra ones of
    // the table, the ground shakes 32 times.
    if (fighter.m_iMultiHit < 1) return true;
    shakeAndSweep(brawl, fighter);
    if (--fighter.m_iMultiHit == 0) brawl.listener.reset_Ground();
    return false;
}

void standOnGround(myHero& fighter) {
    fighter.m_pRoot->setY(fighter.m_pShadow->y());
    fighter.m_iBounce = 0;
}

bool finishesStanding(Brawl& brawl, myHero& fighter, int signal) {
    if (fighter.m_iAttack == ATK_RIGHT_SINJANG) {
        // Renewed in every step, so the guard time cannot run out while the attack lasts.
        fighter.m_iGuardTime = 10;
        if (signal == ATTACK_OVER) {
            brawl.listener.reset_Ground();
        } else {
            shakeAndSweep(brawl, fighter);
        }
    }
    return signal == ATTACK_OVER;
}

} // namespace

void excute_Attack(Brawl& brawl, myHero& fighter) {
    if (fighter.m_iRole == FAN_DEMO || fighter.m_iAttackDelay > 0) return;
    const float facing = find_AttackableStuff(brawl, fighter);
    if (facing == 0) return;
    // Halting comes first because the attack sets a new velocity, and the facing must be known by
    // then because the lunge is multiplied by it.
    halt(fighter);
    fighter.m_fFacing = facing;
    set_myAttack(brawl, fighter);
}

void set_myAttack(const Brawl& brawl, myHero& fighter) {
    if (fighter.m_bAttackArmed) return;
    fighter.reset_Animation();
    fighter.m_bAttackArmed = true;
    fighter.m_iAttackLive = 1;
    fighter.m_iComboTime = 30;
    // A pending wait time settles the matter of the dash. From 1 to 9 it makes this a run, and
    // choosesDash then accepts a player who carries nothing whatever the roll; from 10 on it makes
    // this a walk, which never dashes.
    if (fighter.m_iWaitTime > 0) fighter.m_iMoveMode = fighter.m_iWaitTime < 10 ? MOVE_RUN : MOVE_WALK;

    fighter.m_iAttack = chooseAttackCode(fighter);
    if (choosesDash(brawl, fighter)) {
        set_DashAttackDelta(fighter);
    } else {
        beginStandingAttack(brawl.field, fighter);
    }

    // The reach is that of the range before this attack.
    const Point reach = currentReach(brawl.field, fighter);
    setRange(brawl.field, fighter);
    fighter.m_ptReach = adjustReach(brawl, fighter, reach);
    setWalking(fighter);
    playWhoosh();
}

void set_PayBack(Brawl& brawl, myHero& fighter) {
    loseGrip(brawl, fighter);
    fighter.reset_Animation();
    fighter.m_iAttackLive = 1;
    fighter.m_iComboTime = 10;
    set_DashAttackDelta(fighter);
    setRange(brawl.field, fighter);
    // Here the reach is taken after setRange, so it is that of the dash itself, unlike in
    // set_myAttack.
    fighter.m_ptReach = adjustReach(brawl, fighter, get_AttackSight(fighter));
    setWalking(fighter);
    playWhoosh();
}

void set_RegularUniqueAttack(const Field& field, myHero& fighter, int code) {
    const AttackRule& rule = attackRule(code);
    lunge(fighter, code == ATK_LEFT_TACKLE && fighter.m_iState == ACT_SPECIAL_ATTACK ? kIronTackle : rule.lunge);
    if (rule.carriage != Carriage::Spin) return;

    const auto leg = [&] { return 50 * field.m_fUnit + field.randomLength(50); };
    // One random sign serves both the facing and the two legs, so the spin sets off either up and
    // to the right or down and to the left. This replaces the velocity from the lunge, while the
    // zero drag of the spin rows stays and does not slow it.
    fighter.m_fFacing = randomSign();
    fighter.m_ptVelocity = Set_MoveSpeed({}, Point{leg(), leg()} * fighter.m_fFacing, kSpinSpeed * field.m_fUnit);
}

bool finishesMoving(Brawl& brawl, myHero& fighter, int signal) {
    const int code = runningAttack(fighter);
    if (attackRule(code).carriage == Carriage::Travel) return hasHalted(fighter);

    // The fly kick ends on landing alone; other jumps also wait for the end of their animation and
    // of the guard time. A code that neither jumps nor travels must not get here, as it would be
    // judged as a jump.
    const bool isOver = code == ATK_EARTHQUAKE      ? isQuakeOver(brawl, fighter, signal)
                        : code == ATK_LEFT_FLY_KICK ? hasLanded(fighter)
                                                    : isJumpOver(fighter, signal);
    if (isOver) standOnGround(fighter);
    return isOver;
}

void do_RegularAttack(Brawl& brawl, myHero& fighter) {
    const int signal = fighter.get_AttackPoint();
    fighter.m_iAttackDelay = 0;

    if (movesTheBody(fighter.m_iAttack)) {
        if (!finishesMoving(brawl, fighter, signal)) return;
        setWalking(fighter, kAfterAttack);
    } else if (!finishesStanding(brawl, fighter, signal)) {
        return;
    }
    fighter.m_iAttackLive = 0;
    fighter.reset_Animation();
    Attck_After_Status(brawl, fighter);
}

void do_DashAttack(const Field& field, myHero& fighter) {
    const int signal = fighter.get_AttackPoint();
    fighter.m_iAttackDelay = 0;

    // The dash's own push decides whether it is a jump, not the carriage of the same code in
    // attackRule.
    if (dashRule(fighter.m_iDashAttack).jumps()) {
        if (!isJumpOver(fighter, signal)) return;
        standOnGround(fighter);
    } else if (!hasHalted(fighter)) {
        return;
    }
    fighter.m_iAttackLive = 0;
    fighter.reset_Animation();
    Choose_Next_Status(field, fighter);
}

} // namespace mv::match
