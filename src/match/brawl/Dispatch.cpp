// The first part of a logic step: every fighter acts on its state, and its timers run down.

#include "match/brawl/Attacks.h"
#include "match/brawl/Crowd.h"
#include "match/brawl/Recovery.h"
#include "match/brawl/Skills.h"
#include "match/brawl/Specials.h"
#include "match/brawl/States.h"

namespace mv::match {
namespace {

// A spent timer rests at zero until something sets it anew, so the tests for "> 0" and "< 1" are
// exact opposites.
void countDown(int& timer) {
    if (timer > 0) --timer;
}

bool isSelected(const Brawl& brawl, const myHero& fighter) {
    // The selection can be negative, so the sign is checked before it serves as an index.
    return brawl.m_iSelected >= 0 && brawl.m_pRoster1[brawl.m_iSelected] == &fighter;
}

void actOnState(Brawl& brawl, myHero& fighter) {
    // The state is read once, so a handler that changes it does not set off a second one in the
    // same step. States without a case, such as ACT_IDLE_EVENT, do nothing here.
    switch (fighter.m_iState) {
        case ACT_WANDER: return do_Wander(brawl, fighter);
        case ACT_WAIT: return do_Waiting(brawl, fighter);
        case ACT_FOLLOW:
            return isRunningToSkill(fighter) ? do_SpecialFollow(brawl, fighter) : do_Follow(brawl, fighter);
        case ACT_ATTACK: return do_RegularAttack(brawl, fighter);
        case ACT_SPECIAL_ATTACK: return do_SpecialAttack(brawl, fighter);
        case ACT_DASH_ATTACK: return do_DashAttack(brawl.field, fighter);
        case ACT_HITTED: return do_Hitted(brawl, fighter);
        case STATUS_LIGHTNING: return do_LightningHitted(brawl.field, fighter);
        case ACT_ESCAPE: return do_Escape(brawl.field, fighter);
        case ACT_GUARD: return do_Guarding(brawl, fighter);
        case ACT_FLY: return do_Fly(fighter);
        case ACT_DOWN: return do_Down(brawl, fighter);
        case MOVE_RUN: return do_JudgeRun(brawl.field, fighter);
        case ACT_DEAD:
            // Control passes on before the dead fighter is dealt with, and only if it was the
            // selected one in a brawl that is not merely watched.
            if (!brawl.m_bWatched && isSelected(brawl, fighter)) brawl.Change_Player_for_Ctrl();
            return do_Dead(fighter);
        default: return;
    }
}

void considerSkills(Brawl& brawl, myHero& fighter) {
    // A pending skill waits until both the cool time and the stop have run out. Skills come before
    // the state's action, so a state that is set here is acted on in the same step.
    const bool isDue = fighter.m_iPendingSkill > 0 && fighter.m_iSkillCoolTime < 1 && fighter.m_iStopTimer < 1;
    if (isDue && isPlayer(fighter)) Set_Special_Attack(brawl, fighter);
    if (isOneOf(fighter.m_iClass, CLASS_HERO, CLASS_MERCENARY) && !brawl.isMine(fighter.m_iSide)) {
        EnemyHero_Special_Ctrl(brawl, fighter);
    }
}

/// The winners start to show off, each at the end of its stride.
void celebrate(const Brawl& brawl, myHero& fighter) {
    if (brawl.m_iResult == RESULT_OPEN || fighter.m_iFrame != 1 || !isAtLeisure(fighter)) return;
    // Compares two truths: the left side shows off on RESULT_WON, the other side on any other
    // settled result, where both are false.
    if ((fighter.m_iSide == SIDE_LEFT) == (brawl.m_iResult == RESULT_WON)) fighter.m_iState = ACT_IDLE_EVENT;
}

void act(Brawl& brawl, myHero& fighter) {
    celebrate(brawl, fighter);
    // Cheering fans leave here, so the timers at the end of this function stand still for them.
    if (isCheerFan(fighter)) return Cheer_Ctrl(brawl, fighter);

    considerSkills(brawl, fighter);
    // When Wrestler_Ctrl returns true, it replaces the ordinary action of the state for this step.
    const bool wrestles = fighter.m_iRole == FAN_WRESTLER && Wrestler_Ctrl(brawl, fighter);
    if (!wrestles) actOnState(brawl, fighter);

    reduceComboCnt(fighter);
    // Counted after the action, so a guard time of 1 still shelters the fighter while it acts and
    // ends afterwards.
    countDown(fighter.m_iGuardTime);
    countDown(fighter.m_iRestTime);
    countDown(fighter.m_iWrestlerTime);
    if (fighter.m_iRole == FAN_ORANGE) countDown(fighter.m_iFollowTime);
}

/// These run for everybody, on the field or not.
void runTimers(myHero& fighter) {
    countDown(fighter.m_iFastTime);
    countDown(fighter.m_iSlowTime);
    countDown(fighter.m_iStopTimer);
    countDown(fighter.m_iChaosTimer);
    countDown(fighter.m_iSkillCoolTime);
    countDown(fighter.m_iAttackDelay);
    countDown(fighter.m_iWaitTime);
    countDown(fighter.m_iRosinTime);
    countDown(fighter.m_iHurrayTime);
    countDown(fighter.m_iBuffTime);

    // Copied after the countdown, so the views show what is left for the next step.
    fighter.m_iChaosView = fighter.m_iChaosTimer;
    fighter.m_iStopView = fighter.m_iStopTimer;
    // Cleared before the gait is worked out, so a speed buff that ends in this step no longer
    // counts.
    if (fighter.m_iBuffTime < 1) fighter.m_iBuff = kNothing;
    // Fast time and the speed buff do not add up: either or both give 2. Slowness then halves the
    // result, 2 to 1 or 1 to 0.5.
    fighter.m_fGaitSpeed = fighter.m_iFastTime > 0 || fighter.m_iBuff == STATUS_SPEED ? 2 : 1;
    if (fighter.m_iSlowTime > 0) fighter.m_fGaitSpeed /= 2;
}

void refreshRings(const Brawl& brawl) {
    for (myHero* fighter : brawl.m_pRoster1) {
        if (fighter->m_iPresence < PRESENCE_ENTERING || fighter->m_iState == ACT_DEAD) continue;
        const bool isChosen = brawl.m_iSelected == SELECTED_ALL || isSelected(brawl, *fighter);
        const bool isRinged = isChosen && brawl.isMine(fighter->m_iSide);
        // Calls SelectCharacter only when the ring has to change, not in every step.
        if (fighter->m_bSelected != isRinged) fighter->SelectCharacter(isRinged);
    }
}

} // namespace

void Brawl::Char_Status_Ctrl() {
    for (const auto& fighter : m_pFighters) {
        if (isOnField(*fighter)) {
            act(*this, *fighter);
        } else if (fighter->m_iPresence == PRESENCE_ENTERING) {
            do_ShownUp(*this, *fighter);
        }
        runTimers(*fighter);
    }
    // Comes after the loop, so a selection that changed while the fighters acted shows in the same
    // step.
    refreshRings(*this);
}

} // namespace mv::match
