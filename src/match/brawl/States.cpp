/*
 * Runs the everyday states of a fighter: waiting, wandering, following a target, running in, and a
 * judge's run. Choose_Next_Status closes one leg and opens another through beginWait or
 * beginWander. The step functions count the leg down, look for a target, then try to strike, and
 * any of these calls may change m_iState. For that reason they look at the state again at the end,
 * to drop a standing order or restart the animation. m_iWaitTime above zero means that the fighter
 * is under orders, which keeps it from going after targets by itself.
 */
#include "match/brawl/States.h"

#include "match/brawl/Attacks.h"
#include "match/brawl/Body.h"
#include "match/brawl/Crowd.h"
#include "match/brawl/Movement.h"
#include "match/brawl/Paths.h"

namespace mv::match {
namespace {

/// A wander leg is a run one time in so many.
constexpr BodyTable<int> kJogOdds{{{18, 12, 25, 35}, {8, 6, 15, 20}, {5, 3, 8, 10}}};

constexpr int kJudgeRunTime = 600;

// Gives the chance in twelfths, by weight: after a wander leg the heaviest waits 9 times in 12,
// and after other states 6 in 12. A dash attack always tires, yet the butcher still shakes off
// half of its waits. It reads the old m_iState, so it must run before the new leg is begun.
bool choosesToWait(const myHero& fighter) {
    const int twelfths = fighter.m_iState == ACT_WANDER ? byWeight(fighter, 4, 8, 4, 9) : byWeight(fighter, 3, 4, 4, 6);
    const bool isTired = fighter.m_iState == ACT_DASH_ATTACK || random(12) < twelfths;
    return isTired && !(fighter.m_iRole == FAN_BUTCHER && oneIn(2));
}

bool choosesToJog(const myHero& fighter) {
    const bool jogs = oneIn(fighter.m_iRole == CHAR_MERCENARY_6 ? 3 : kJogOdds[fighter]);
    // The butcher keeps a third of the runs that the table gives it.
    if (fighter.m_iRole == FAN_BUTCHER) return jogs && oneIn(3);
    // The loser runs at least two legs in three, whatever the table says.
    if (fighter.m_iRole == FAN_LOSER) return jogs || !oneIn(3);
    return jogs;
}

void beginWander(const Field& field, myHero& fighter) {
    fighter.m_iState = ACT_WANDER;
    if (choosesToJog(fighter)) {
        setRunning(fighter);
    } else {
        setWalking(fighter);
    }
    Get_WanderPosition(field, fighter);
    fighter.m_iWanderTime = 240 + random(60);
    // mindTheWay does nothing while this is above zero, so the first look around comes ten steps
    // into the leg.
    fighter.m_iAimTime = 10;
}

void beginWait(myHero& fighter) {
    fighter.m_iState = ACT_WAIT;
    fighter.m_iWanderTime = (fighter.m_iRole == FAN_WRESTLER ? 60 : 30) + random(90);
    setWalking(fighter);
    fighter.m_ptMoveDelta = {};
    // The target is the fighter's own place, so no goal of an earlier wander is left behind.
    fighter.m_ptWanderTarget = groundPoint(fighter);
    fighter.m_iAttackLive = 0;
}

void lookForTarget(const Brawl& brawl, myHero& fighter) {
    // A follow range of zero marks a fighter who does not go after anything.
    if (fighter.m_ptFollowRange.x == 0 || fighter.m_iWaitTime > 0 || isSideJudge(fighter)) return;
    if (const auto target = Search_FollowTarget(brawl, fighter)) Get_FollowPosition(brawl, fighter, *target);
}

void strikeWhatIsNear(Brawl& brawl, myHero& fighter) {
    excute_Attack(brawl, fighter);
    // m_iFollowTime doubles as the length of the frenzy here, and it is set only if the attack
    // really began.
    if (fighter.m_iRole == FAN_ORANGE && fighter.m_iState == ACT_ATTACK) fighter.m_iFollowTime = kFrenzyTime;
}

void followPath(const Brawl& brawl, myHero& fighter) {
    const bool hasArrived = hasReached(brawl.field, fighter, nextWayPoint(fighter));
    // Way points are walked from the highest index down to 0, which is the goal. At a point in
    // between, the fighter just heads for the next one and leaves the choice of target for a later
    // step.
    if (hasArrived && fighter.m_iWaypointIdx > 0) {
        --fighter.m_iWaypointIdx;
        headFor(fighter, nextWayPoint(fighter));
        return;
    }

    const auto target = Search_FollowTarget(brawl, fighter);
    if (!target) {
        Choose_Next_Status(brawl.field, fighter);
    } else if (hasArrived || fighter.m_iFollowTime < 1) {
        Get_FollowPosition(brawl, fighter, *target);
    }
}

void faceTarget(const Brawl& brawl, myHero& fighter) {
    const auto face = [&](float x) {
        fighter.m_fFacing = Change_SightDirec(fighter.m_pRoot->x(), x, fighter.m_fFacing);
    };
    // m_iFollowTarget is an index into the objects or into the fighters, depending on
    // m_iFollowKind. If the target has left play, the facing stays as it is.
    if (fighter.m_iFollowKind == TARGET_OBJECT) {
        const myObjClass& object = brawl.m_pObjects[fighter.m_iFollowTarget];
        if (object.m_iOnField == myObjClass::IN_PLAY) face(object.position().x);
    } else if (const myHero& other = *brawl.m_pFighters[fighter.m_iFollowTarget]; isOnField(other)) {
        face(other.m_pRoot->x());
    }
}

/// Whether somebody running in has come far enough to join the fight at once.
bool isInsideTheLines(const Field& field, const myHero& fighter) {
    // The top line is not tested, so somebody coming in from above counts as inside once past the
    // sides.
    const Box lines = field.inset(30, 10);
    const Point at = fighter.m_pRoot->position();
    return at.x > lines.left && at.x < lines.right && at.y > lines.bottom;
}

} // namespace

void Choose_Next_Status(const Field& field, myHero& fighter) {
    // Must look at the state before a new leg overwrites it. The robot and the butcher need no
    // rest after a dash.
    if (fighter.m_iState == ACT_DASH_ATTACK) {
        fighter.m_iRestTime = isOneOf(fighter.m_iRole, CHAR_ROBOT, FAN_BUTCHER) ? 0 : 5;
    }
    const bool awaitsOrders = fighter.m_iWaitTime > 0;
    if (awaitsOrders) {
        fighter.m_iAttackDelay = 0;
        // The order is renewed for another 30 and forces a wait, without asking choosesToWait.
        fighter.m_iWaitTime = 30;
    }

    if (awaitsOrders || fighter.m_iStopTimer > 0 || choosesToWait(fighter)) {
        beginWait(fighter);
    } else {
        beginWander(field, fighter);
    }
}

void do_Waiting(Brawl& brawl, myHero& fighter) {
    if (fighter.m_iRole == FAN_DEMO) return do_FireWaiting(brawl, fighter);
    if (isGrowing(fighter)) return continueGrowing(brawl.field, fighter);

    // Counts down during a rest too, so a leg may already be over when the rest ends; the next one
    // is then chosen at once.
    --fighter.m_iWanderTime;
    const bool isRested = fighter.m_iRestTime < 1;
    if (isRested) {
        if (fighter.m_iWanderTime < 1) Choose_Next_Status(brawl.field, fighter);
        lookForTarget(brawl, fighter);
    }
    turnFromEdge(brawl.field, fighter, edgeJitter(brawl.field));
    // Uses the answer from the start of the step. A target found above does not prevent a strike
    // at something nearer.
    if (isRested) strikeWhatIsNear(brawl, fighter);

    // True when the wait gave way to a wander, a pursuit or an attack. The order lapses and the
    // new state's animation starts from its beginning.
    if (fighter.m_iState != ACT_WAIT) {
        fighter.m_iWaitTime = 0;
        fighter.reset_Animation();
    }
}

void do_Wander(Brawl& brawl, myHero& fighter) {
    if (fighter.m_iRole == FAN_DEMO) return do_FireWander(brawl, fighter);
    if (fighter.m_iStopTimer > 0) return Choose_Next_Status(brawl.field, fighter);

    // Has to come first: it counts down m_iAimTime for mindTheWay, and it may already have started
    // another leg.
    if (!continueLeg(brawl.field, fighter)) {
        fighter.m_iAttackDelay = 0;
    } else if (fighter.m_iWaitTime != 0) {
        // An order stays in force for as long as it is being carried out.
        fighter.m_iWaitTime += 10;
    }
    mindTheWay(brawl.field, fighter, edgeJitter(brawl.field));
    lookForTarget(brawl, fighter);
    strikeWhatIsNear(brawl, fighter);

    // Fighting cancels an order.
    if (isOneOf(fighter.m_iState, ACT_ATTACK, ACT_DASH_ATTACK)) fighter.m_iWaitTime = 0;
    restUnlessWalking(fighter);
}

void do_Follow(Brawl& brawl, myHero& fighter) {
    if (fighter.m_iStopTimer > 0 || fighter.m_iChaosTimer > 0) return Choose_Next_Status(brawl.field, fighter);
    if (fighter.m_iRole == FAN_DEMO) return do_FireFollow(brawl, fighter);

    fighter.m_iWaitTime = 0;
    --fighter.m_iAimTime;
    --fighter.m_iFollowTime;
    followPath(brawl, fighter);
    // followPath may have ended the pursuit, and then m_iFollowTarget must not be used for the
    // facing.
    if (fighter.m_iAimTime < 1 && fighter.m_iState == ACT_FOLLOW) {
        faceTarget(brawl, fighter);
        fighter.m_iAimTime = 5 + random(30);
    }
    excute_Attack(brawl, fighter);
    restUnlessWalking(fighter);
}

void do_ShownUp(Brawl& brawl, myHero& fighter) {
    fighter.m_pRoot->moveBy(fighter.m_ptMoveDelta);
    shadowToRoot(fighter);
    const bool hasArrived = hasReached(brawl.field, fighter, fighter.m_ptWanderTarget);

    if (isCheerFan(fighter)) {
        if (hasArrived) beginCheering(brawl, fighter);
    } else {
        if (hasArrived) {
            Choose_Next_Status(brawl.field, fighter);
            restUnlessWalking(fighter);
        }
        // The fighter need not finish its run: it may attack from the first step inside the lines.
        if (isInsideTheLines(brawl.field, fighter)) excute_Attack(brawl, fighter);
    }
    // Arriving, cheering or attacking has replaced the running state, so the entrance is over.
    if (fighter.m_iState != MOVE_RUN) fighter.m_iPresence = PRESENCE_ON_FIELD;
    present(brawl.field, fighter);
}

void set_JudgeRun(const Field& field, myHero& fighter, float direction) {
    Get_WanderPosition(field, fighter);
    Point& step = fighter.m_ptMoveDelta;
    // Somebody at base speed has the step doubled to make it a run; one already moving at another
    // speed keeps the step as it is.
    if (fighter.m_fSpeed == fighter.m_fBaseSpeed) step = step * 2;
    // Keeps the length of the step and changes only its sideways direction.
    step.x = std::copysign(step.x, direction);
    fighter.m_iState = MOVE_RUN;
    fighter.m_iRestTime = kJudgeRunTime;
}

void do_JudgeRun(const Field& field, myHero& judge) {
    faceForward(judge);
    // The run lasts for as long as the rest time set by set_JudgeRun; after it the judge goes back
    // to waiting or wandering.
    if (judge.m_iRestTime > 0) return;
    judge.reset_Animation();
    Choose_Next_Status(field, judge);
}

bool continueLeg(const Field& field, myHero& fighter) {
    --fighter.m_iWanderTime;
    --fighter.m_iAimTime;
    // A leg ends by time or by arrival, whichever comes first.
    if (fighter.m_iWanderTime > 0 && !hasReached(field, fighter, fighter.m_ptWanderTarget)) return true;
    Choose_Next_Status(field, fighter);
    return false;
}

void mindTheWay(const Field& field, myHero& fighter, float edgeJitter) {
    if (fighter.m_iAimTime > 0) return;
    fighter.m_fFacing = Change_SightDirec(fighter.m_pRoot->x(), fighter.m_ptWanderTarget.x, fighter.m_fFacing);
    turnFromEdge(field, fighter, edgeJitter);
    fighter.m_iAimTime = 10 + random(50);
}

void restUnlessWalking(myHero& fighter) {
    if (!isWalking(fighter)) fighter.reset_Animation();
}

} // namespace mv::match
