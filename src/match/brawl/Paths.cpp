#include "match/brawl/Paths.h"

#include "match/brawl/Body.h"
#include "match/brawl/Movement.h"
#include "match/brawl/Skills.h"

namespace mv::match {
namespace {

/// A fighter runs at a target one time in so many.
constexpr BodyTable<int> kRunOdds{{{7, 5, 9, 11}, {5, 4, 8, 10}, {3, 2, 5, 6}}};

/// The top of the batting order is the quickest to run, the pitcher the slowest.
int get_AdjustDashSig(int position) {
    static constexpr int kByPosition[] = {-3, -2, -1, 3, -1, 1, 2, 1, 0, 4};
    return position >= 1 && position <= POSITION_PITCHER ? kByPosition[position - 1] : -1;
}

int runOdds(const Brawl& brawl, const myHero& fighter) {
    switch (fighter.m_iRole) {
        case CHAR_MERCENARY_6: return 2;
        case CHAR_MERCENARY_7: return 3;
        case CHAR_MERCENARY_8: return 4;
        default: break;
    }

    int odds = kRunOdds[fighter] + get_AdjustDashSig(fighter.m_iPosition) + byTendency(fighter, 2, 4, 6);
    if (brawl.isMyOpponent(fighter.m_iSide)) odds -= fighter.m_Player.lv < 5 ? 1 : fighter.m_Player.lv < 7 ? 2 : 3;
    if (fighter.m_iRole == FAN_CLEANING) odds = 1;
    if (brawl.isBetSide(SIDE_LEFT) || brawl.isBetSide(SIDE_RIGHT)) odds += brawl.isBetSide(fighter.m_iSide) ? 2 : -2;
    return std::max(odds, 1);
}

/// The bold go straight; the wary come round a corner or two.
int chooseBends(const myHero& fighter) {
    switch (fighter.m_iTendency) {
        case TENDENCY_DEFENSIVE: return oneIn(5) ? 0 : 1 + random(2);
        case TENDENCY_AGGRESSIVE: return oneIn(5) ? 1 + random(2) : 0;
        default: return random(3);
    }
}

Point keepOffEdges(const Field& field, const myHero& fighter, Point point) {
    const Box near = field.inset(8, 5);
    const Box safe = field.inset(8, 10);
    if (point.y >= near.top) point.y = safe.top;
    if (point.y <= near.bottom) point.y = safe.bottom;
    if (point.x >= near.right) {
        point.x = safe.right - (fighter.m_ptAttackRange.x + field.randomLength(60));
    } else if (point.x <= near.left) {
        point.x = safe.left + fighter.m_ptAttackRange.x + field.randomLength(60);
    }
    return point;
}

/// On which side of a target on its own line a fighter takes its stand.
float sideOfLevelTarget(const myHero& fighter, const clsdatastrt& target) {
    const float front = target.dir;
    const float nearSide = fighter.m_pRoot->x() <= target.pos.x ? -1 : 1;
    const auto byTemper = [&] {
        switch (fighter.m_iTendency) {
            case TENDENCY_AGGRESSIVE: return front;
            case TENDENCY_DEFENSIVE:
                if (fighter.m_fFacing == front) return front;
                if (!oneIn(20)) return nearSide;
                return oneIn(4) ? front : -front;
            default: return oneIn(5) ? randomSign() : nearSide;
        }
    };
    // These two make up their minds like anyone else, and then come from behind all the same.
    const float side = byTemper();
    return isOneOf(fighter.m_iRole, CHAR_MERCENARY_2, CHAR_MERCENARY_4) ? -front : side;
}

/// The same for a target further up or down the field.
float sideOfDistantTarget(const myHero& fighter, const clsdatastrt& target) {
    const auto comesFromTheFront = [&] {
        if (isOneOf(fighter.m_iRole, FAN_CLEANING, FAN_BUTCHER)) return oneIn(10);
        if (fighter.m_iTendency == TENDENCY_NORMAL || fighter.m_iRole == FAN_DRUNKEN) return oneIn(2);
        return fighter.m_iTendency == TENDENCY_DEFENSIVE ? oneIn(3) : !oneIn(3);
    };
    return comesFromTheFront() ? target.dir : -target.dir;
}

/// How much further from its target than its range a fighter stops.
float standOff(const Field& field, const myHero& fighter, bool running) {
    const float unit = field.m_fUnit;
    switch (fighter.m_iTendency) {
        case TENDENCY_DEFENSIVE: return 15 * unit + field.randomLength(running ? 40 : 80);
        case TENDENCY_AGGRESSIVE:
            return swingsProp(fighter) ? -10 * unit + field.randomLength(5) : -5 * unit + field.randomLength(30);
        default: return -3 * unit + field.randomLength(60);
    }
}

/// The spot beside the target from which to strike.
Point Get_LastFollowTargetPos(const Field& field, const myHero& fighter, const clsdatastrt& target, bool running) {
    const Point here = groundPoint(fighter);
    const bool isLevel = std::abs(target.pos.y - here.y) <= fighter.m_ptAttackRange.y;
    if (isLevel && !oneIn(6)) return here;

    const float side = isLevel ? sideOfLevelTarget(fighter, target) : sideOfDistantTarget(fighter, target);
    const float gap = fighter.m_ptAttackRange.x + standOff(field, fighter, running);
    return keepOffEdges(field, fighter, target.pos + Point{side * gap, 0});
}

bool isMostlyAcross(Point from, Point to) {
    return std::abs(static_cast<int>(to.x - from.x)) > std::abs(static_cast<int>(to.y - from.y));
}

/// A corner on the way to `goal`: level with it and half-way across, or in line with it and half-way up.
Point Get_MiddleFollowTargetPos(const Field& field, const myHero& fighter, Point goal, bool inLine) {
    const Point halfWay = (groundPoint(fighter) + goal) / 2;
    return keepOffEdges(field, fighter, inLine ? Point{goal.x, halfWay.y} : Point{halfWay.x, goal.y});
}

/// A corner on the way to that corner.
Point Get_FirstFollowTargetPos(const Field& field, const myHero& fighter, Point corner) {
    return Get_MiddleFollowTargetPos(field, fighter, corner, !isMostlyAcross(groundPoint(fighter), corner));
}

void followObject(myHero& fighter) {
    const bool isEager = fighter.m_iRole == FAN_LOSER;
    fighter.m_iFollowTime = (isEager ? 30 : 15) + random(10);
    if (isEager) setRunning(fighter);
}

void followFighter(const Brawl& brawl, myHero& fighter, const clsdatastrt& target) {
    const Field& field = brawl.field;
    auto& path = fighter.m_ptWaypoint;
    path[0] = Get_LastFollowTargetPos(field, fighter, target, false);
    fighter.m_iFollowTime = byTendency(fighter, 10, 30, 60) + random(60);
    int bends = chooseBends(fighter);
    // The fans with a prop of their own think again sooner than their temper says, and the cleaner goes straight.
    if (isOneOf(fighter.m_iRole, FAN_BUTCHER, FAN_DRUNKEN)) fighter.m_iFollowTime = 15 + random(60);
    if (fighter.m_iRole == FAN_CLEANING) {
        fighter.m_iFollowTime = 6 + random(10);
        bends = 0;
    }
    fighter.m_iWaypointIdx = bends;
    if (bends >= 1) {
        const bool inLine = isMostlyAcross(groundPoint(fighter), {path[0].x, target.pos.y});
        path[1] = Get_MiddleFollowTargetPos(field, fighter, path[0], inLine);
    }
    if (bends == 2) path[2] = Get_FirstFollowTargetPos(field, fighter, path[1]);
    if (bends == 0 && oneIn(runOdds(brawl, fighter))) {
        path[0] = Get_LastFollowTargetPos(field, fighter, target, true);
        if (fighter.m_iRole != FAN_BUTCHER) setRunning(fighter, kWithoutBuff);
    }
}

/// At least 100 units either way from `from`, and between the bounds; they are far enough apart for that.
float strayWithin(const Field& field, float from, float extraUnits, float low, float high) {
    while (true) {
        const float length = field.randomLength(extraUnits) + std::trunc(100 * field.m_fUnit);
        const float to = random(1000) % 2 == 1 ? from - length : from + length;
        if (to > low && to < high) return to;
    }
}

Point strollTarget(const Field& field, const myHero& fighter) {
    const Point here = groundPoint(fighter);
    const Box room = field.inset(20, 10);
    const float brake = 2 * fighter.m_fBaseSpeed;
    Point target;
    target.x = strayWithin(field, here.x, 200, room.left + brake, room.right - brake);
    target.y = strayWithin(field, here.y, 150, room.bottom + brake, room.top - brake);
    if (oneIn(10)) target = random(400) % 2 == 0 ? Point{here.x, target.y} : Point{target.x, here.y};
    return target;
}

/// The wrestler keeps to the ropes: the back of the field and its two sides.
Point ropeTarget(const Field& field) {
    const float unit = field.m_fUnit;
    const Box ring = field.inset(20, 15);
    const int rope = random(3);
    if (rope == 0) {
        const float y = ring.top - field.randomLength(50);
        return {ring.left + Field::randomBelow(ring.right - ring.left), y};
    }
    const float y = 15 * unit + Field::randomBelow(field.m_fTopY - 30 * unit);
    return {rope == 1 ? ring.left + field.randomLength(150) : ring.right - field.randomLength(150), y};
}

/// Near the edge of the fighter's own half, with the whole field before it.
Point shootingSpot(const Field& field, const myHero& fighter) {
    const float margin = 70 * field.m_fUnit + field.randomLength(50);
    return {fighter.m_pShadow->x() >= field.middleX() ? field.m_fRightX - margin : field.m_fLeftX + margin,
            field.m_fBottomY + 100 * field.m_fUnit + field.randomLength(150)};
}

} // namespace

void beginFollow(myHero& fighter, int kind, int index, Point wayPoint) {
    fighter.m_iState = ACT_FOLLOW;
    fighter.m_iFollowKind = kind;
    fighter.m_iFollowTarget = index;
    fighter.m_iAimTime = 5;
    fighter.m_iWaypointIdx = 0;
    fighter.m_ptWaypoint[0] = wayPoint;
}

void Get_FollowPosition(const Brawl& brawl, myHero& fighter, const clsdatastrt& target) {
    beginFollow(fighter, target.kind, target.index, target.pos);
    setWalking(fighter);
    if (target.kind == TARGET_OBJECT) {
        followObject(fighter);
    } else {
        followFighter(brawl, fighter, target);
    }
    headFor(fighter, nextWayPoint(fighter));
}

void Get_WanderPosition(const Field& field, myHero& fighter) {
    fighter.m_ptWanderTarget = fighter.m_iRole == FAN_WRESTLER ? ropeTarget(field) : strollTarget(field, fighter);
    headFor(fighter, fighter.m_ptWanderTarget);
}

void Get_CheerPosition(const Brawl& brawl, myHero& fan) {
    const auto mate = search_MyTeam(brawl, fan, fan.m_iTargetPriority, fan.m_ptFollowRange);
    fan.m_ptWanderTarget = mate ? mate->pos : strollTarget(brawl.field, fan);
    headFor(fan, fan.m_ptWanderTarget);
}

void Get_SpecialFollowPosition(const Brawl& brawl, myHero& fighter) {
    static constexpr int kWorthiestFirst[] = {CLASS_HERO, CLASS_MERCENARY, CLASS_ROSTER, CLASS_FAN, CLASS_JUDGE};
    const Field& field = brawl.field;
    const Point wholeField{field.m_fRightX, field.m_fTopY};
    clsdatastrt target =
        search_nearestCharacter(brawl, fighter, kWorthiestFirst, wholeField).value_or(clsdatastrt{wholeField / 2});

    if (isBuffSkill(fighter.m_iPendingSkill)) target.pos = groundPoint(fighter);
    if (skillRule(fighter.m_iPendingSkill).fromEdge) target.pos = shootingSpot(field, fighter);

    beginFollow(fighter, TARGET_CHARACTER, target.index, target.pos);
    fighter.m_iSpecialFollow = 1;
    fighter.m_iGuardTime = 10;
    fighter.m_iFollowTime = 30 + random(60);
    setRunning(fighter, kWithoutBuff, 3);
    headFor(fighter, target.pos);
}

} // namespace mv::match
