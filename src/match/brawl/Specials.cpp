/*
 * Carries a fighter through its pending skill: the pose, the run to the spot, the attack or buff,
 * the repeats and the follow-up. Set_Special_Attack strikes the pose and do_SpecialAttack holds
 * it; after that a buff is given on the spot, while another skill goes through do_SpecialFollow
 * first. Both roads end in excute_SpecialAttack, which uses up m_iPendingSkill, and from then on
 * m_iSpecialAttack tells what is being performed. m_iSkillStep holds the repeats still owed, or
 * the length of a spin, and must be set before the attack begins.
 */
#include "match/brawl/Specials.h"

#include "engine/Audio.h"
#include "match/brawl/AttackRules.h"
#include "match/brawl/Attacks.h"
#include "match/brawl/Body.h"
#include "match/brawl/Collisions.h"
#include "match/brawl/Movement.h"
#include "match/brawl/Objects.h"
#include "match/brawl/Paths.h"
#include "match/brawl/Reach.h"
#include "match/brawl/Skills.h"
#include "match/brawl/States.h"

namespace mv::match {
namespace {

constexpr int kPoseGuard = 180;
/// Keeps the pending skill from being started over while the fighter is on its way.
constexpr int kUnderWayTime = 180;
constexpr int kBuffTime = 600;
constexpr int kSpinTime = 300;
// Added to the fighter's basic multi-hit count when a skill's attack starts.
constexpr int kSkillBlows = 20;

/// In units: the iron tackle ends once it has slowed to this.
constexpr float kTackleEndSpeed = 9;

// A gun that was found fires fewer bursts than the skill's own. This durability marks it.
constexpr int kFoundGunDurability = 100;
constexpr int kFoundGunRepeats = 5;
constexpr int kRedrawnGunRepeats = 4;

std::string_view shout(const myHero& fighter) {
    if (fighter.m_iRole == CHAR_MERCENARY_6) return "shout-female.mp3";
    return byWeight<std::string_view>(fighter, "shout-thin.mp3", "shout-nomal.mp3", "shout-muscle.mp3",
                                      "shout-fat.mp3");
}

/// Sets how often the pending skill repeats, or how long it spins.
void windUp(myHero& fighter) {
    // Reads m_iPendingSkill, so the skill must be pending already and not yet used up by
    // set_mySpecialAttack.
    const SkillRule& skill = skillRule(fighter.m_iPendingSkill);
    if (attackRule(skill.attack).carriage == Carriage::Spin) {
        fighter.m_iSkillStep = kSpinTime;
    } else if (skill.attack == ATK_GUN && fighter.m_iHeldDurability == kFoundGunDurability) {
        fighter.m_iSkillStep = kRedrawnGunRepeats;
    } else {
        fighter.m_iSkillStep = skill.repeats;
    }
}

/// My robot, when its skill button was pressed, goes straight on from some skills to others.
SkillCode chainedSkill(const myHero& fighter, const SkillRule& skill) {
    return isRobot(fighter) && fighter.m_iBasicSkillOn == 1 ? skill.next : SKILL_NONE;
}

void takeBuff(Brawl& brawl, myHero& fighter, const SkillRule& skill) {
    fighter.m_iBuff = skill.buff;
    fighter.m_iBuffTime = kBuffTime;
    fighter.m_iAttackLive = 0;
    fighter.m_iGuardTime = 30;
    // The flag goes out only at the end of a chain, because chainedSkill below still has to find
    // it at 1.
    if (skill.next == SKILL_NONE) fighter.m_iBasicSkillOn = 0;
    Attck_After_Status(brawl, fighter);

    // Comes after Attck_After_Status so that the run to the next skill replaces whatever state
    // that call chose.
    if (const SkillCode next = chainedSkill(fighter, skill); next != SKILL_NONE) {
        fighter.reset_Animation();
        fighter.m_iPendingSkill = next;
        fighter.m_iSkillCoolTime = 0;
        Get_SpecialFollowPosition(brawl, fighter);
    }
}

void unleash(const Brawl& brawl, myHero& fighter, const SkillRule& skill) {
    fighter.m_bAttackArmed = true;
    fighter.m_iAttackLive = 1;
    fighter.m_iGuardTime = skill.attack == ATK_GUN ? 60 : 20;
    fighter.m_iState = ACT_SPECIAL_ATTACK;
    fighter.m_iSpecialAttack = skill.attack;
    if (skill.fromEdge) faceMiddle(brawl.field, fighter);

    fighter.m_iMultiHit = get_Basic_MultiHit(fighter) + kSkillBlows;
    setWalking(fighter);
    set_RegularUniqueAttack(brawl.field, fighter, skill.attack);
    fighter.m_ptReach = adjustReach(brawl, fighter, get_AttackSight(fighter));
    audio().playEffect(shout(fighter));
}

void set_mySpecialAttack(Brawl& brawl, myHero& fighter) {
    const SkillRule& skill = skillRule(fighter.m_iPendingSkill);
    // Cleared after the rule has been looked up and before the buff is taken: takeBuff may make
    // the next skill of a chain pending, and clearing later would lose it.
    fighter.m_iPendingSkill = kNothing;
    fighter.m_iComboTime = 10;
    audio().playEffect(skill.sound);
    if (skill.buff != 0) {
        takeBuff(brawl, fighter, skill);
    } else {
        unleash(brawl, fighter, skill);
    }
}

void excute_SpecialAttack(Brawl& brawl, myHero& fighter) {
    // A stopped fighter keeps its pending skill, since nothing has been touched yet.
    if (fighter.m_iStopTimer > 0) return;
    halt(fighter);
    fighter.reset_Animation();
    set_mySpecialAttack(brawl, fighter);
    fighter.m_iSpecialFollow = 0;
}

void holdPose(Brawl& brawl, myHero& fighter, int signal) {
    if (signal == ATTACK_STRIKE) brawl.listener.shake_Ground();
    if (signal != ATTACK_OVER) return;

    brawl.listener.reset_Ground();
    fighter.reset_Animation();
    fighter.m_iGuardTime = 20;
    fighter.m_iSkillCoolTime = kUnderWayTime;
    // A buff needs no particular spot, so it is given where the fighter stands.
    if (isBuffSkill(fighter.m_iPendingSkill)) {
        excute_SpecialAttack(brawl, fighter);
    } else {
        Get_SpecialFollowPosition(brawl, fighter);
    }
}

/// A step of a skill's attack. True when it is over.
bool finishesSkill(Brawl& brawl, myHero& fighter, int signal) {
    const int code = fighter.m_iSpecialAttack;
    const Carriage carriage = attackRule(code).carriage;
    if (carriage == Carriage::Jump) return finishesMoving(brawl, fighter, signal);

    // Renewed on every step, so the guard lasts as long as the attack does and runs out shortly
    // after it.
    fighter.m_iGuardTime = 10;
    // A spin ends by its count and not by the animation's signal. As the count is then below 1,
    // do_SpecialAttack does not repeat it.
    if (carriage == Carriage::Spin) return fighter.m_iSkillStep < 1;
    if (code == ATK_LEFT_TACKLE) {
        // A tackle keeps its blows coming for as long as it charges.
        fighter.m_iMultiHit += 5;
        // Ends by speed, whichever way it charges, and ignores the signal. The speed loses its
        // fraction first: with a unit of 1, 9.8 counts as 9 and the tackle goes on, while 8.9
        // counts as 8 and ends it.
        return std::abs(std::trunc(fighter.m_ptVelocity.x)) < kTackleEndSpeed * fighter.m_fUnit;
    }
    if (isOneOf(code, ATK_RIGHT_SINJANG, ATK_BIG_BAT)) {
        if (signal == ATTACK_STRIKE) shakeAndSweep(brawl, fighter);
        if (signal == ATTACK_OVER) brawl.listener.reset_Ground();
    }
    return signal == ATTACK_OVER;
}

void sprintTo(const Brawl& brawl, myHero& fighter, SkillCode skill) {
    // Get_SpecialFollowPosition is handed no skill, so the pending one must be set before the
    // call.
    fighter.m_iPendingSkill = skill;
    fighter.m_iSkillCoolTime = kUnderWayTime;
    Get_SpecialFollowPosition(brawl, fighter);
}

void putWeaponAway(Brawl& brawl, myHero& fighter) {
    const int code = fighter.m_iSpecialAttack;
    // Other skills leave nothing to put away here. Between two bursts this is not reached, so the
    // gun stays in hand until the last.
    if (code != ATK_GUN && attackRule(code).carriage != Carriage::Spin) return;
    fighter.MissObj();
    fighter.m_iHeldDurability = 0;
    release_MyObj(brawl, fighter);
}

void endSkill(Brawl& brawl, myHero& fighter, const SkillRule& skill) {
    const SkillCode next = chainedSkill(fighter, skill);
    if (next == SKILL_NONE) {
        fighter.m_iBasicSkillOn = 0;
    } else {
        fighter.m_iGuardTime = 20;
        fighter.m_iPendingSkill = next;
        fighter.m_iSkillCoolTime = 0;
        // Needs the new pending skill from above. putWeaponAway has already zeroed the durability
        // of a gun just fired, so the mark of a found gun does not carry over.
        windUp(fighter);
        // An attack is run to at once; a buff stays pending while the fighter goes back to its
        // ordinary states.
        if (!isBuffSkill(next)) return sprintTo(brawl, fighter, next);
    }
    setWalking(fighter, kAfterAttack);
    Attck_After_Status(brawl, fighter);
}

} // namespace

void Set_Special_Attack(Brawl& brawl, myHero& fighter) {
    // Refuses without changing anything, so the skill stays pending for a later try.
    if (!isAtLeisure(fighter) && !isOneOf(fighter.m_iState, ACT_ESCAPE, ACT_GUARD, ACT_HITTED)) return;

    fighter.reset_Animation();
    halt(fighter);
    fighter.m_iSkillCoolTime = kSkillCoolTime;
    fighter.m_iState = ACT_SPECIAL_ATTACK;
    fighter.m_iSpecialAttack = ATK_POWER_UP;
    // Long enough to cover the pose; holdPose cuts it down to 20 when the pose is over.
    fighter.m_iGuardTime = kPoseGuard;
    faceMiddle(brawl.field, fighter);
    release_MyObj(brawl, fighter);
    // Done once for the whole skill. Winding up again at each burst would refill the count and the
    // skill would not end.
    windUp(fighter);
    audio().playEffect(fighter.m_iRole == CHAR_MERCENARY_6 ? shout(fighter) : "skill-use.mp3");
    audio().playEffect("bat-gun.mp3");
}

void openFire(const Brawl& brawl, myHero& fighter) {
    halt(fighter);
    fighter.m_iSpecialAttack = ATK_POWER_UP;
    sprintTo(brawl, fighter, SKILL_MACHINE_BALL_GUN);
    faceMiddle(brawl.field, fighter);
    // Set directly in place of windUp. do_SpecialAttack takes one off after a burst and runs again
    // while any are left, so 5 gives the first burst and up to five more.
    fighter.m_iSkillStep = kFoundGunRepeats;
    fighter.m_iHeldDurability = kFoundGunDurability;
}

void do_SpecialFollow(Brawl& brawl, myHero& fighter) {
    // The skill is not performed, but it stays pending.
    if (fighter.m_iStopTimer > 0) return Choose_Next_Status(brawl.field, fighter);

    fighter.m_iWaitTime = 0;
    fighter.m_iAimTime = 0;
    fighter.m_iAttackDelay = 0;
    fighter.m_iGuardTime = 30;
    // Set afresh at each step of the run, so that running uses none of it up.
    fighter.m_iSkillCoolTime = kSkillCoolTime;
    --fighter.m_iFollowTime;

    const int skill = fighter.m_iPendingSkill;
    // A step of zero means that there is nowhere to run to, so it counts as having arrived.
    if (isBuffSkill(skill) || fighter.m_ptMoveDelta == Point{} ||
        hasReached(brawl.field, fighter, nextWayPoint(fighter))) {
        return excute_SpecialAttack(brawl, fighter);
    }
    // The time for this path is up before the spot was reached, so a new path is laid from where
    // the fighter is now.
    if (fighter.m_iFollowTime < 1) Get_SpecialFollowPosition(brawl, fighter);
    faceForward(fighter);

    // Most skills go off early when somebody gets in the way.
    if (skill == SKILL_RAT_TAIL_SWING || (skill != SKILL_LIGHTNING_BALL && find_AttackableStuff(brawl, fighter) != 0)) {
        // The rat tail swing needs nobody in the way and starts on the first step that gets here.
        // The lightning ball is the opposite: it waits for the spot, whoever stands near.
        excute_SpecialAttack(brawl, fighter);
    }
}

void do_SpecialAttack(Brawl& brawl, myHero& fighter) {
    const int signal = fighter.get_AttackPoint();
    fighter.m_iAttackDelay = 0;
    // The pose shares ACT_SPECIAL_ATTACK with the attacks themselves, and this code alone tells
    // them apart.
    if (fighter.m_iSpecialAttack == ATK_POWER_UP) return holdPose(brawl, fighter, signal);
    if (!finishesSkill(brawl, fighter, signal)) return;

    const SkillCode skill = skillOfAttack(fighter.m_iSpecialAttack);
    if (skillRule(skill).repeats > 0 && fighter.m_iSkillStep > 0) {
        // Running again makes the skill pending once more, so every repeat passes through
        // do_SpecialFollow and can find a new spot.
        --fighter.m_iSkillStep;
        fighter.reset_Animation();
        return sprintTo(brawl, fighter, skill);
    }
    fighter.m_iAttackLive = 0;
    putWeaponAway(brawl, fighter);
    fighter.reset_Animation();
    endSkill(brawl, fighter, skillRule(skill));
}

} // namespace mv::match
