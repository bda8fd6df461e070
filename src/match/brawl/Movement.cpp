/*
 * Once a step, carries the fighters on the field along as their state asks: a walk takes a step
 * set beforehand, while blows, dodges, attacks and flights spend a velocity that `m_ptAccel` wears
 * down. A push moves the figure, brings it back within the field and only then lowers the
 * velocity. The leaning shadow and the camera marker come next, and the gauges last, as they are
 * placed from both. Speed has to be chosen before a step is aimed, because the step is built from
 * it.
 */
#include "match/brawl/Movement.h"

#include "match/brawl/AttackRules.h"
#include "match/brawl/Body.h"

namespace mv::match {
namespace {

// Distances from the edges, in units.
constexpr float kEdgeShyness = 80;
constexpr float kAirWall = 10;
constexpr float kChargeWall = 25;
constexpr float kSpinWall = 15;

// Steps for which a fighter in the air cannot be hit.
constexpr int kDashJumpGuard = 7;
constexpr int kJumpGuard = 10;
constexpr int kBackflipGuard = 14;

// The factors multiply. A run at twice a base speed of 3, slowed and buffed by the usual factors,
// comes to 6 * 0.7 * 1.3 = 5.46.
void setSpeed(myHero& fighter, float multiple, SpeedFactors factors) {
    fighter.m_fSpeed = multiple * fighter.m_fBaseSpeed;
    if (fighter.m_iSlowTime > 0) fighter.m_fSpeed *= factors.slowed;
    if (fighter.m_iFastTime > 0) fighter.m_fSpeed *= factors.hastened;
    if (fighter.m_iBuff == STATUS_SPEED) fighter.m_fSpeed *= factors.buffed;
}

// Drag is subtracted, so it must carry the sign of the push: -5 with a drag of -1 lasts until it
// reaches 0. With a drag of 0, a leftward push counts as spent at once.
bool isSpent(float velocity, float drag) {
    return drag >= 0 ? velocity <= 0 : velocity >= 0;
}

void keepOnField(const Field& field, myHero& fighter) {
    fighter.m_pRoot->setPosition(field.adjust_BoundaryPos(fighter.m_pRoot->position()));
    shadowToRoot(fighter);
}

/// For a figure in the air, which keeps its height and its ground line.
void keepOverField(const Field& field, myHero& fighter) {
    // The ground point is adjusted, not the root, whose height in the air would pass for a place
    // further up the field.
    fighter.m_pShadow->setPosition(field.adjust_BoundaryPos(groundPoint(fighter)));
    fighter.m_pRoot->setX(fighter.m_pShadow->x());
}

void slide(const Field& field, myHero& fighter) {
    fighter.m_pRoot->moveBy(fighter.m_ptVelocity);
    keepOnField(field, fighter);
    // Subtracted after the move, so a push of 6 with a drag of 2 covers 6 + 4 + 2 = 12. Nothing
    // stops it at zero here: unless somebody ends it, it then runs backward.
    fighter.m_ptVelocity -= fighter.m_ptAccel;
}

void jump(const Field& field, myHero& fighter, int signal, int guardTime) {
    // Until the attack reaches ATTACK_IDLE the figure stays put and its velocity is not spent.
    // From then on each step sets the guard afresh; ATTACK_OVER still moves the figure.
    if (signal < ATTACK_IDLE && signal != ATTACK_OVER) return;
    if (signal >= ATTACK_IDLE) fighter.m_iGuardTime = guardTime;

    Sprite& root = *fighter.m_pRoot;
    root.moveBy(fighter.m_ptVelocity);
    const Box walls = field.inset(kAirWall, 0);
    if (root.x() >= walls.right) {
        fighter.m_ptVelocity.x = 0;
        root.setX(walls.right);
    } else if (root.x() <= walls.left) {
        fighter.m_ptVelocity.x = -fighter.m_ptVelocity.x;
        root.setX(walls.left);
    }
    keepOverField(field, fighter);
    fighter.m_ptVelocity -= fighter.m_ptAccel;
}

/// Points one axis of a push back inside once it has passed a wall. Gives the new direction, or 0.
float turnBetween(float low, float high, float position, float& velocity, float& drag) {
    const float inward = position > high ? -1 : position < low ? 1 : 0;
    if (inward != 0) {
        // Both signs turn together so that the drag still brakes: 6 with 1 becomes -6 with -1, and
        // then -5. Setting the sign, rather than flipping it, keeps a figure that is still past
        // the wall from being sent outward again.
        velocity = std::copysign(velocity, inward);
        drag = std::copysign(drag, inward);
    }
    return inward;
}

/// A slide that turns about at the side walls, and for a spin at the top and bottom too.
void ricochet(const Field& field, myHero& fighter, bool spins) {
    fighter.m_pRoot->moveBy(fighter.m_ptVelocity);
    // Read before `keepOnField`, which may shift the figure back and hide that it passed a wall.
    const Point at = fighter.m_pRoot->position();
    const Box walls = field.inset(kChargeWall, kSpinWall);
    Point& velocity = fighter.m_ptVelocity;
    Point& drag = fighter.m_ptAccel;

    if (const float inward = turnBetween(walls.left, walls.right, at.x, velocity.x, drag.x); inward != 0) {
        fighter.m_fFacing = inward;
    }
    if (spins) turnBetween(walls.bottom, walls.top, at.y, velocity.y, drag.y);
    keepOnField(field, fighter);
    velocity -= drag;
}

/// The drag slows an attack down, but does not pull it backward.
void stopAtRest(myHero& fighter) {
    // Only x is held at zero. The y velocity has to pass below it for a jump to come down.
    if (isSpent(fighter.m_ptVelocity.x, fighter.m_ptAccel.x)) fighter.m_ptVelocity.x = 0;
}

void moveDash(const Field& field, myHero& fighter) {
    const int signal = fighter.get_AttackPoint();
    const DashRule& dash = dashRule(fighter.m_iDashAttack);
    if (dash.jumps()) {
        jump(field, fighter, signal, kDashJumpGuard);
    } else if (dash.windsUp && signal < ATTACK_STRIKE) {
        keepOnField(field, fighter);
    } else {
        slide(field, fighter);
    }
    stopAtRest(fighter);
}

void moveAttack(const Field& field, myHero& fighter) {
    const int signal = fighter.get_AttackPoint();
    const int code = runningAttack(fighter);
    const Carriage carriage = attackRule(code).carriage;
    if (carriage == Carriage::Spin) {
        ricochet(field, fighter, true);
        --fighter.m_iSkillStep;
        return;
    }

    const bool isIronTackle = code == ATK_LEFT_TACKLE && fighter.m_iState == ACT_SPECIAL_ATTACK;
    if (carriage == Carriage::Jump) {
        jump(field, fighter, signal, code == ATK_RIGHT_SUMKICK ? kBackflipGuard : kJumpGuard);
    } else if (isIronTackle || (code == ATK_HEADING_DASH && signal >= ATTACK_STRIKE)) {
        ricochet(field, fighter, false);
    } else {
        slide(field, fighter);
    }
    stopAtRest(fighter);
}

void moveFlight(const Field& field, myHero& fighter) {
    Point& velocity = fighter.m_ptVelocity;
    fighter.m_pRoot->moveBy(velocity);
    const float x = fighter.m_pRoot->x();
    const Box walls = field.inset(kAirWall, 0);
    // The direction counts too: a figure still beyond the wall, but already on its way back, would
    // otherwise be turned outward again.
    if ((x >= walls.right && velocity.x > 0) || (x <= walls.left && velocity.x < 0)) velocity.x = -velocity.x;
    keepOverField(field, fighter);
    velocity.y -= fighter.m_ptAccel.y;
}

void moveByState(const Field& field, myHero& fighter) {
    switch (fighter.m_iState) {
        case ACT_WANDER:
        case MOVE_RUN:
            fighter.m_pRoot->moveBy(fighter.m_ptMoveDelta);
            // Reworked for the next step from the place just reached. ACT_FOLLOW keeps its step as
            // it was aimed.
            fighter.m_ptMoveDelta = field.Convert_MoveSpd(fighter.m_pRoot->position(), fighter.m_ptMoveDelta);
            keepOnField(field, fighter);
            break;
        case ACT_FOLLOW:
            fighter.m_pRoot->moveBy(fighter.m_ptMoveDelta);
            keepOnField(field, fighter);
            break;
        case ACT_WAIT: shadowToRoot(fighter); break;
        case ACT_DASH_ATTACK: moveDash(field, fighter); break;
        case ACT_ATTACK:
        case ACT_SPECIAL_ATTACK: moveAttack(field, fighter); break;
        case ACT_HITTED:
        case ACT_ESCAPE:
        case STATUS_LIGHTNING: slide(field, fighter); break;
        case ACT_FLY: moveFlight(field, fighter); break;
        default: break;
    }
}

void shrinkSpark(myHero& fighter) {
    Sprite& spark = *fighter.m_pHitEffect;
    if (!spark.isVisible()) return;
    // From three times `m_fImageScale` the spark goes to two, then to one, and is hidden on the
    // third step.
    if (spark.scale() > fighter.m_fImageScale) {
        spark.setScale(spark.scale() - fighter.m_fImageScale);
    } else {
        spark.hide();
    }
}

/// Name and gauge hang on the camera marker, but lean out with the shadow.
void leanGauge(myHero& fighter) {
    const float lean = fighter.m_pShadow->x() - fighter.m_pCamTarget->x();
    fighter.m_pNameBox->setX(lean - 30 * fighter.m_fUnit);
    fighter.m_pHpBar->setX(lean - 15 * fighter.m_fUnit);
    fighter.m_pHpIcon->setX(lean - 20 * fighter.m_fUnit);
}

} // namespace

void Brawl::Char_Move_Ctrl() {
    for (const auto& each : m_pFighters) {
        myHero& fighter = *each;
        if (!isOnField(fighter) || isCheerFan(fighter)) continue;
        moveByState(field, fighter);
        // Set from the root, not added to the old place, so the lean does not pile up. It has to
        // follow the move, which may line the shadow up with the figure.
        fighter.m_pShadow->setX(fighter.m_pRoot->x() + fighter.m_fLean);
        shrinkSpark(fighter);
        present(field, fighter);
        leanGauge(fighter);
    }
}

void setWalking(myHero& fighter, SpeedFactors factors) {
    fighter.m_iMoveMode = MOVE_WALK;
    setSpeed(fighter, 1, factors);
}

void setRunning(myHero& fighter, SpeedFactors factors, float multiple) {
    fighter.m_iMoveMode = MOVE_RUN;
    setSpeed(fighter, multiple, factors);
}

void headFor(myHero& fighter, Point target) {
    fighter.m_ptMoveDelta = Set_MoveSpeed(groundPoint(fighter), target, fighter.m_fSpeed);
}

bool hasReached(const Field& field, const myHero& fighter, Point target) {
    return field.chk_Arrival(groundPoint(fighter), target, fighter.m_ptMoveDelta);
}

void faceForward(myHero& fighter) {
    fighter.m_fFacing = Change_SightDirec(0, fighter.m_ptMoveDelta.x, fighter.m_fFacing);
}

void faceMiddle(const Field& field, myHero& fighter) {
    fighter.m_fFacing = fighter.m_pShadow->x() < field.middleX() ? 1 : -1;
}

float awayFromEdge(const Field& field, const myHero& fighter, float jitter) {
    const Box roomy = field.inset(kEdgeShyness, 0);
    const float x = fighter.m_pRoot->x();
    // With the limit at 80, an x of 90 turns the fighter on a draw of 15 (95), but not on one of 5
    // (85).
    if (x < roomy.left + Field::randomBelow(jitter)) return 1;
    return x > roomy.right - Field::randomBelow(jitter) ? -1 : 0;
}

void turnFromEdge(const Field& field, myHero& fighter, float jitter) {
    const float facing = awayFromEdge(field, fighter, jitter);
    if (facing != 0 && !oneIn(4)) fighter.m_fFacing = facing;
}

void halt(myHero& fighter) {
    fighter.m_ptVelocity = {};
    // A drag left behind would make `slide` push the figure backward from rest.
    fighter.m_ptAccel = {};
}

bool hasHalted(const myHero& fighter) {
    return isSpent(fighter.m_ptVelocity.x, fighter.m_ptAccel.x) && isSpent(fighter.m_ptVelocity.y, fighter.m_ptAccel.y);
}

void shadowToRoot(myHero& fighter) {
    fighter.m_pShadow->setPosition(fighter.m_pRoot->position());
    fighter.m_fGroundY = fighter.m_pRoot->y();
}

void present(const Field& field, myHero& fighter) {
    fighter.m_fLastX = fighter.m_pRoot->x();
    // Depth goes by the ground line, so a figure in the air keeps its place among the others.
    fighter.m_pBatchNode->setZ(field.depth(fighter.m_fGroundY));
    fighter.m_pCamTarget->setPosition(fighter.m_pRoot->position() + Point{0, bodySize(fighter).height / 2});
    fighter.Play_Animation();
}

} // namespace mv::match
