/*
 * Runs the step-by-step routines of fans who do not behave like ordinary fighters: the wrestler,
 * the bottle thrower, the cleaner who grows, and the cheering fans who buff or hinder those around
 * them. The routines move a fan from state to state through m_iState, and count steps in timers on
 * the fighter. Several fields carry a second meaning here: m_iSpecialAttack holds the cleaner's
 * growth, while m_iMultiHit and m_iComboTime hold a cheering fan's stay and cheer. beginCheering
 * must run before Cheer_Ctrl, because it fills the stay that Cheer_Ctrl counts down.
 */
#include "match/brawl/Crowd.h"

#include "engine/Audio.h"
#include "match/brawl/Attacks.h"
#include "match/brawl/Movement.h"
#include "match/brawl/Paths.h"
#include "match/brawl/States.h"

namespace mv::match {
namespace {

/// In points, whatever the unit.
constexpr float kFanEdgeJitter = 20;

// --- The wrestler

constexpr int kCirclingTime = 180;

void Set_Wrestler_Wander(const Field& field, myHero& wrestler) {
    audio().playEffect("wrestler1.mp3");
    setRunning(wrestler, kUnaffected);
    // The same timer rules two phases: at zero it ends the pacing and starts this run, and at zero
    // again it ends the run and starts the charge.
    wrestler.m_iWrestlerTime = kCirclingTime;
    wrestler.m_iGuardTime = 10;
    set_JudgeRun(field, wrestler, wrestler.m_fFacing);
}

void Set_Wrestler_Follow(const Brawl& brawl, myHero& wrestler) {
    Get_SpecialFollowPosition(brawl, wrestler);
    // The way is planned anew after 10 steps and the facing renewed every 3, so the charge follows
    // a moving target without turning on each step.
    wrestler.m_iFollowTime = 10;
    wrestler.m_iAimTime = 3;
}

void do_Wrestler_Waiting(const Field& field, myHero& wrestler) {
    --wrestler.m_iWanderTime;
    wrestler.m_iAttackDelay = 0;
    // Both times must be over: with the wander time spent but rest left, he goes on waiting.
    if (wrestler.m_iRestTime < 1 && wrestler.m_iWanderTime < 1) Choose_Next_Status(field, wrestler);
    turnFromEdge(field, wrestler, edgeJitter(field));
    // The animation is reset only when the choice above has taken him out of waiting; doing it on
    // each step would hold him on its start.
    if (wrestler.m_iState != ACT_WAIT) wrestler.reset_Animation();
}

void do_Wrestler_Wander(const Field& field, myHero& wrestler) {
    continueLeg(field, wrestler);
    mindTheWay(field, wrestler, kFanEdgeJitter);
    // Returns before the rest check below, because a run has just been started.
    if (wrestler.m_iWrestlerTime < 1) return Set_Wrestler_Wander(field, wrestler);
    restUnlessWalking(wrestler);
}

void do_Wrestler_PoolWander(const Brawl& brawl, myHero& wrestler) {
    // Renewed on each step of the run, so the guard time does not run out while he circles.
    wrestler.m_iGuardTime = 15;
    faceForward(wrestler);
    if (wrestler.m_iWrestlerTime > 0) return;
    Set_Wrestler_Follow(brawl, wrestler);
    audio().playEffect("wrestler2.mp3");
}

void do_Wrestler_Follow(Brawl& brawl, myHero& wrestler) {
    --wrestler.m_iAimTime;
    --wrestler.m_iFollowTime;
    if (hasReached(brawl.field, wrestler, nextWayPoint(wrestler))) {
        halt(wrestler);
        wrestler.reset_Animation();
        set_myAttack(brawl, wrestler);
    } else {
        // This also puts the aim time back to 3, so on a step that plans the way anew the turn
        // below is left out.
        if (wrestler.m_iFollowTime < 1) Set_Wrestler_Follow(brawl, wrestler);
        if (wrestler.m_iAimTime < 1) {
            faceForward(wrestler);
            wrestler.m_iAimTime = 3;
        }
        excute_Attack(brawl, wrestler);
    }
    restUnlessWalking(wrestler);
    // Set last, so it replaces whatever guard time the calls above have left, on the attacking
    // step too.
    wrestler.m_iGuardTime = 30;
}

// --- The demonstrator

/// Of his rest after a throw: when this much is left, the last bottle has burst and he has a new one.
constexpr int kRearmTime = 420;
constexpr int kBottleDurability = 10;
constexpr int kThrowerGuard = 60;

void Get_FiremanFollowPos(const Field& field, myHero& fireman) {
    const float margin = 50 * field.m_fUnit;
    const float inset = margin + field.randomLength(100);
    // He makes for the side edge nearer to him: right of the middle he goes right, at the middle
    // or left of it he goes left. He faces outward on the way, and do_FireFollow turns him round
    // before the throw.
    const bool goesRight = fireman.m_pRoot->x() > field.middleX();
    const Point spot{goesRight ? field.m_fRightX - inset : field.m_fLeftX + inset,
                     field.m_fBottomY + margin + Field::randomBelow(field.m_fTopY - 2 * margin)};

    beginFollow(fireman, TARGET_CHARACTER, 0, spot);
    fireman.m_iGuardTime = kThrowerGuard;
    fireman.m_fFacing = goesRight ? 1 : -1;
    setRunning(fireman, kWithoutBuff);
    headFor(fireman, spot);
}

void prepareThrow(Brawl& brawl, myHero& fireman) {
    if (fireman.m_iRestTime < 1 && fireman.m_iStopTimer < 1) {
        // The run needs both the rest to be over and no stop in force. While a stop lasts, the
        // branch below keeps him armed instead.
        Get_FiremanFollowPos(brawl.field, fireman);
    } else if (fireman.m_iRestTime < kRearmTime) {
        // After a throw he rests for 600 steps, so he stays empty-handed for about 180 of them
        // before the rest falls below 420. The test keeps him from being armed again on the steps
        // that follow.
        if (!isCarrying(fireman)) brawl.armFan(fireman);
        fireman.m_iHeldDurability = kBottleDurability;
    }
}

// --- The cleaner

/// Kept in `m_iSpecialAttack`, for which the cleaner has no other use.
enum Growth : int { GROWN = -1, SMALL = 0, GROWING = 1 };

constexpr int kGrowingTime = 120;

// --- The cheering fans

constexpr int kCheerTime = 120;
constexpr int kSpellTime = 60;
constexpr int kChaosTime = 180;

void spurOn(myHero& fighter) {
    fighter.m_iFastTime = kSpellTime;
    fighter.m_iBuff = STATUS_SPEED;
    fighter.m_iBuffTime = kSpellTime;
}

void give_CheerBuff(myHero& fighter, bool isFriend) {
    if (isFriend) spurOn(fighter);
}

void give_PeaceToYou(myHero& fighter, bool isFriend) {
    // Mates are left alone. A foe is stopped and loses his chaos, so the stop replaces it instead
    // of running beside it.
    if (isFriend) return;
    fighter.m_iStopTimer = fighter.m_iStopView = fighter.m_iBuffTime = kSpellTime;
    fighter.m_iChaosTimer = fighter.m_iChaosView = 0;
}

void give_BattleToYou(myHero& fighter, bool isFriend) {
    if (isJudge(fighter)) return;
    if (isFriend) return spurOn(fighter);
    // The effect, its display and the buff time start equal, so that they can end together.
    fighter.m_iChaosTimer = fighter.m_iChaosView = fighter.m_iBuffTime = kChaosTime;
}

// What sets one kind of cheering fan apart from another. `affect` is called on each step of a
// cheer for everybody within the radius, with whether he is on the fan's side, so the times it
// sets are renewed until the cheer ends or he walks away.
struct Cheer {
    int state;
    std::string_view sound;
    int stay;     ///< steps on the field
    float radius; ///< in units
    void (*affect)(myHero& fighter, bool isFriend);
};

// A role other than the children's or the model's gets the cheerleader's entry. The entries are
// static, so the reference stays valid after the call.
const Cheer& cheerOf(const myHero& fan) {
    static constexpr Cheer kCheerleader{ACT_CHEER, "cheer.mp3", 480, 100, give_CheerBuff};
    static constexpr Cheer kChildren{ACT_WAIT, "child.mp3", 300, 120, give_PeaceToYou};
    static constexpr Cheer kModel{ACT_WAIT, "model.mp3", 600, 100, give_BattleToYou};
    return fan.m_iRole == FAN_CHILDREN ? kChildren : fan.m_iRole == FAN_MODEL ? kModel : kCheerleader;
}

/// A cheering fan deals no blows, so its attack counters are free for this.
int& stayLeft(myHero& fan) {
    return fan.m_iMultiHit;
}

// reduceComboCnt counts this same field down, so running it on a cheering fan would shorten the
// cheer.
int& cheerLeft(myHero& fan) {
    return fan.m_iComboTime;
}

bool isCheering(const myHero& fan) {
    return isOneOf(fan.m_iState, ACT_WAIT, ACT_CHEER);
}

void start_BuffToMyTeam(Brawl& brawl, const myHero& fan) {
    const Cheer& cheer = cheerOf(fan);
    for (const auto& other : brawl.m_pFighters) {
        // Cheering fans are passed over, the one who cheers included, so they neither speed up nor
        // stop one another.
        if (!isOnField(*other) || isCheerFan(*other)) continue;
        // The radius grows with the unit: 100 units at 0.5 points each reach 50 points.
        if (distance(fan.m_pRoot->position(), other->m_pRoot->position()) > cheer.radius * fan.m_fUnit) continue;
        cheer.affect(*other, other->m_iSide == fan.m_iSide);
    }
}

void visitNextMate(const Brawl& brawl, myHero& fan, bool runs) {
    fan.m_iState = ACT_WANDER;
    if (runs) {
        setRunning(fan, kUnaffected);
    } else {
        setWalking(fan, kUnaffected);
    }
    Get_CheerPosition(brawl, fan);
}

void do_CheerWander(const Field& field, myHero& fan) {
    fan.m_fFacing = Change_SightDirec(fan.m_pRoot->x(), fan.m_ptWanderTarget.x, fan.m_fFacing);
    if (hasReached(field, fan, fan.m_ptWanderTarget)) {
        fan.reset_Animation();
        fan.m_iState = cheerOf(fan).state;
        // Cheer_Ctrl adds the move delta on each step, so it must be cleared or the fan would
        // slide on while cheering.
        fan.m_ptMoveDelta = {};
        // do_Cheering counts down before it tests, so 120 gives 119 steps of effect, and the next
        // one sends the fan on.
        cheerLeft(fan) = kCheerTime;
        audio().playEffect(cheerOf(fan).sound);
    }
    turnFromEdge(field, fan, kFanEdgeJitter);
}

void do_Cheering(Brawl& brawl, myHero& fan) {
    // A gait that comes to a stop puts the fan here with no time on the counter.
    if (--cheerLeft(fan) > 0) return start_BuffToMyTeam(brawl, fan);
    fan.reset_Animation();
    // Fans of CLASS_CHEER run to the next mate every time; the others run once in five times and
    // walk otherwise.
    visitNextMate(brawl, fan, fan.m_iClass == CLASS_CHEER || oneIn(5));
}

void do_CheerOut(const Field& field, myHero& fan) {
    fan.m_pRoot->moveBy(fan.m_ptMoveDelta);
    shadowToRoot(fan);
    if (!hasReached(field, fan, fan.m_ptWanderTarget)) return;
    fan.m_iPresence = PRESENCE_GONE;
    fan.m_pBatchNode->hide();
}

/// It leaves through the far side's edge.
void headForExit(const Field& field, myHero& fan) {
    // A negative inset widens the box, so the goal lies beyond the side edge and the fan is out of
    // the field before he is hidden.
    const Box exits = field.inset(-200, 0);
    fan.m_iState = ACT_FOLLOW;
    fan.m_fFacing = fan.m_iSide == SIDE_LEFT ? 1 : -1;
    fan.m_ptWanderTarget = {fan.m_fFacing > 0 ? exits.right : exits.left, fan.m_pRoot->y()};
    setWalking(fan, kUnaffected);
    // The goal has the fan's own y, so a purely level move is enough to reach it.
    fan.m_ptMoveDelta = {fan.m_fFacing * fan.m_fSpeed, 0};
}

} // namespace

bool Wrestler_Ctrl(Brawl& brawl, myHero& wrestler) {
    if (!isAtLeisure(wrestler) && wrestler.m_iState != MOVE_RUN) return false;

    // Waiting is tested before the stop timer, so a stopped wrestler who already waits goes on
    // with it instead of choosing again on each step.
    if (wrestler.m_iState == ACT_WAIT) {
        do_Wrestler_Waiting(brawl.field, wrestler);
    } else if (wrestler.m_iStopTimer > 0) {
        Choose_Next_Status(brawl.field, wrestler);
    } else if (wrestler.m_iState == ACT_WANDER) {
        do_Wrestler_Wander(brawl.field, wrestler);
    } else if (wrestler.m_iState == MOVE_RUN) {
        do_Wrestler_PoolWander(brawl, wrestler);
    } else {
        do_Wrestler_Follow(brawl, wrestler);
    }
    return true;
}

void do_FireWaiting(Brawl& brawl, myHero& fireman) {
    if (--fireman.m_iWanderTime < 1) Choose_Next_Status(brawl.field, fireman);
    turnFromEdge(brawl.field, fireman, edgeJitter(brawl.field));
    // Comes after the choice of state, so that a throw that is due overrides whatever was chosen.
    prepareThrow(brawl, fireman);
    if (fireman.m_iState != ACT_WAIT) fireman.reset_Animation();
}

void do_FireWander(Brawl& brawl, myHero& fireman) {
    // Returns before prepareThrow, so a stopped thrower is neither armed nor sent off from here.
    if (fireman.m_iStopTimer > 0) return Choose_Next_Status(brawl.field, fireman);
    continueLeg(brawl.field, fireman);
    mindTheWay(brawl.field, fireman, kFanEdgeJitter);
    prepareThrow(brawl, fireman);
    restUnlessWalking(fireman);
}

void do_FireFollow(const Brawl& brawl, myHero& fireman) {
    if (hasReached(brawl.field, fireman, nextWayPoint(fireman))) {
        fireman.m_iGuardTime = kThrowerGuard;
        halt(fireman);
        // He ran facing the edge, so flipping his facing turns him towards the field before the
        // attack is set.
        fireman.m_fFacing = -fireman.m_fFacing;
        set_myAttack(brawl, fireman);
    }
    restUnlessWalking(fireman);
}

bool startsGrowing(myHero& fighter) {
    // Growth moves from SMALL to GROWING to GROWN and is not put back, which is what makes the
    // change happen once.
    if (fighter.m_iRole != FAN_CLEANING || fighter.m_iSpecialAttack != SMALL) return false;
    // With a maximum of 300 the change starts below 100 health; at exactly 100 it does not.
    if (fighter.m_fHp >= fighter.m_fMaxHp / 3) return false;
    fighter.m_iSpecialAttack = GROWING;
    fighter.m_iState = ACT_WAIT;
    // The guard time doubles as the clock of the growth, which continueGrowing reads; setting it
    // elsewhere in the meantime would lengthen or shorten the change.
    fighter.m_iGuardTime = fighter.m_iBuffTime = kGrowingTime;
    fighter.m_iBuff = STATUS_SPEED;
    return true;
}

bool isGrowing(const myHero& fighter) {
    return fighter.m_iRole == FAN_CLEANING && fighter.m_iSpecialAttack == GROWING;
}

void continueGrowing(const Field& field, myHero& cleaner) {
    constexpr int kFlickerSteps = 4;
    // The height changes every 4 steps: 119 / 4 is 29, odd and short, while 115 / 4 is 28, even
    // and tall. At 0 the result is tall, and that is the height he keeps.
    cleaner.m_iHeight = cleaner.m_iGuardTime / kFlickerSteps % 2 == 1 ? HEIGHT_SHORT : HEIGHT_TALL;
    if (cleaner.m_iGuardTime > 0) return;

    cleaner.m_iSpecialAttack = GROWN;
    // Power and speed are multiplied in place, so this must run once; marking him GROWN above
    // makes isGrowing false from now on.
    cleaner.m_fPower *= 3;
    cleaner.m_fBaseSpeed *= 1.5f;
    Choose_Next_Status(field, cleaner);
    cleaner.m_iGuardTime = 10;
}

void beginCheering(const Brawl& brawl, myHero& fan) {
    fan.m_iPresence = PRESENCE_ON_FIELD;
    // Has to be set before the first Cheer_Ctrl, which would otherwise act on whatever the attack
    // counter held.
    stayLeft(fan) = cheerOf(fan).stay;
    visitNextMate(brawl, fan, true);
}

void Cheer_Ctrl(Brawl& brawl, myHero& fan) {
    const Field& field = brawl.field;
    if (fan.m_iState == ACT_WANDER) {
        do_CheerWander(field, fan);
    } else if (isCheering(fan)) {
        do_Cheering(brawl, fan);
    } else if (fan.m_iState == ACT_FOLLOW) {
        do_CheerOut(field, fan);
    }

    // A fan whose time runs out during a cheer finishes it first, the stay sinking below zero
    // meanwhile. The step that ends the cheer puts him back to wandering, and this test then sends
    // him off at once. It holds again on the way out, which just renews the same goal.
    if (stayLeft(fan) < 1 && !isCheering(fan)) {
        headForExit(field, fan);
    } else {
        --stayLeft(fan);
    }

    const Point next = fan.m_pRoot->position() + fan.m_ptMoveDelta;
    // A leaving fan is exempt from the boundary; held inside it, he could not reach a goal that
    // lies beyond the edge.
    fan.m_pRoot->setPosition(fan.m_iState == ACT_FOLLOW ? next : field.adjust_BoundaryPos(next));
    shadowToRoot(fan);
    present(field, fan);
}

} // namespace mv::match
