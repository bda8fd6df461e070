/*
 * Picks what a fighter goes for and what it can hit at this moment. Searches walk the brawl's
 * fighters or objects, keep those inside a box around the searcher that match an entry of its wish
 * list, and let BestFind settle which one wins. Search_FollowTarget joins an object search and a
 * foe search for pursuit, with the wide follow range. find_AttackableStuff works with the short
 * reach of an attack and gives only a facing. Results carry an index into the brawl's lists, so
 * they hold as long as those lists keep their order.
 */
#include "match/brawl/Targets.h"

#include <algorithm>

#include "match/brawl/Exposure.h"
#include "match/brawl/Reach.h"

namespace mv::match {
namespace {

/// In the world's points, whatever the unit: at every window size the reach a 960x640 window gives.
constexpr float kRunningReach = 25;
constexpr float kRosinReachDivisor = 5;

/// Keeps the best of the finds that it is offered, so that one pass serves a whole wish list.
class BestFind {
public:
    /// A lower `preference` decides between finds of the same rank before the distance does.
    void offer(const clsdatastrt& find, float distance, int preference = 0) {
        // Compared from left to right: a find of rank 0 at distance 300 beats one of rank 1 at
        // distance 20, and distance decides only between equals. In a full tie the one offered
        // first stays.
        const std::tuple merit{find.rank, preference, distance};
        if (m_find && merit >= m_merit) return;
        m_find = find;
        m_merit = merit;
    }

    const std::optional<clsdatastrt>& get() const { return m_find; }
    /// The part of the list that can still win.
    WishList contenders(WishList wishes) const { return m_find ? wishes.first(m_find->rank + 1) : wishes; }

private:
    std::optional<clsdatastrt> m_find;
    // Means nothing until m_find is set.
    std::tuple<int, int, float> m_merit;
};

bool standsIn(const Box& box, const myHero& fighter) {
    return box.detect_Collision(fighter.m_pRoot->position(), fighter.m_pShadow->y());
}

// The common search behind foes and team mates; `qualifies` decides who may be considered at all.
// The searcher is in the list too, so the test has to rule it out where it is not wanted.
template <typename Test>
std::optional<clsdatastrt> searchFighters(const Brawl& brawl, const myHero& fighter, WishList wishes, Point range,
                                          Test qualifies) {
    const Point here = groundPoint(fighter);
    const Box box = Box::around(here, range);
    BestFind best;
    int index = -1;
    for (const auto& other : brawl.m_pFighters) {
        // Counted before any skipping, so that it stays in step with the place in m_pFighters.
        ++index;
        if (!qualifies(*other)) continue;
        const auto wish = std::ranges::find(wishes, other->m_iClass);
        if (wish == wishes.end() || !standsIn(box, *other)) continue;
        const Point there = groundPoint(*other);
        const int rank = static_cast<int>(wish - wishes.begin());
        best.offer({there, other->m_fFacing, index, TARGET_CHARACTER, rank}, distance(here, there));
        // Shortens the list as finds improve: after a find of rank 2 the first three entries
        // remain, so one of the same rank can still win by being nearer.
        wishes = best.contenders(wishes);
    }
    return best.get();
}

bool answersWish(const myHero& fighter, int kind, int wish) {
    // Rules out weapons under every kind of wish, also one that names the weapon's own kind.
    if (isWeapon(kind) && isCarrying(fighter)) return false;
    // The loser takes the general wish for a weapon to mean bulky things.
    if (wish == TARGET_OBJECT) return fighter.m_iRole == FAN_LOSER ? isBulky(kind) : isWeapon(kind);
    return wish == TARGET_SKILL_ITEM ? isSkillItem(kind) : wish == kind;
}

std::optional<clsdatastrt> search_NearestObject(const Brawl& brawl, const myHero& fighter, WishList wishes,
                                                Point range) {
    const Point here = groundPoint(fighter);
    const Box box = Box::around(here, range);
    BestFind best;
    for (const myObjClass& object : brawl.m_pObjects) {
        // m_bPicked is true for an object that has come to rest and can be taken. It is false
        // while the object flies, falls or is carried, so those are passed over.
        if (!object.m_bPicked || !box.detect_Collision(object.position(), object.m_fGroundY)) continue;
        const auto wish = std::ranges::find_if(wishes, [&](int w) { return answersWish(fighter, object.m_iKind, w); });
        if (wish == wishes.end()) continue;
        // The objects lie side by side in one array, so the difference of addresses is the index.
        const int index = static_cast<int>(&object - brawl.m_pObjects.data());
        const int rank = static_cast<int>(wish - wishes.begin());
        // Of any weapon it wants balls first, then bats, and so on.
        const int preference = *wish == TARGET_OBJECT ? object.m_iKind : 0;
        best.offer({object.position(), 1, index, TARGET_OBJECT, rank},
                   distance(here, {object.position().x, object.m_fGroundY}), preference);
    }
    return best.get();
}

/// The first in the list who can be struck now, which need not be the nearest.
const myHero* search_nearestAtkTarget(const Brawl& brawl, const myHero& fighter, Point reach) {
    if (fighter.m_iState == ACT_FLY) return nullptr;
    // The box sits at the fighter's last x and at its shadow, that is, on the ground and not at
    // the height of its body.
    const Box box = Box::around({fighter.m_fLastX, fighter.m_pShadow->y()}, reach);
    for (const auto& other : brawl.m_pFighters) {
        if (isFoe(fighter, *other) && standsIn(box, *other) && isExposed(*other, Threat::Aim)) return other.get();
    }
    return nullptr;
}

} // namespace

std::optional<clsdatastrt> search_nearestCharacter(const Brawl& brawl, const myHero& fighter, WishList wishes,
                                                   Point range) {
    // Pursuit asks about exposure with another threat than a strike does, so a foe may be worth
    // following and yet not be open to a blow, or the reverse.
    return searchFighters(brawl, fighter, wishes, range, [&](const myHero& other) {
        return isFoe(fighter, other) && isExposed(other, Threat::Pursuit);
    });
}

std::optional<clsdatastrt> search_MyTeam(const Brawl& brawl, const myHero& fighter, WishList wishes, Point range) {
    return searchFighters(brawl, fighter, wishes, range,
                          [&](const myHero& other) { return other.m_iSide == fighter.m_iSide && isOnField(other); });
}

std::optional<clsdatastrt> Search_FollowTarget(const Brawl& brawl, const myHero& fighter) {
    const bool isMeekCleaner = fighter.m_iRole == FAN_CLEANING && fighter.m_iHeight == HEIGHT_SHORT;
    if (fighter.m_iRosinTime > 0 || fighter.m_iStopTimer > 0 || isMeekCleaner) return std::nullopt;

    const WishList wishes = fighter.m_iTargetPriority;
    const auto object = search_NearestObject(brawl, fighter, wishes, fighter.m_ptFollowRange);
    // Foes are looked for only among entries that rank above the object found. If the object
    // answers entry 2, entries 0 and 1 are left; if it answers entry 0, none are, and the object
    // wins. Any foe found here is therefore the better choice.
    const WishList betterWishes = object ? wishes.first(object->rank) : wishes;
    const auto foe = search_nearestCharacter(brawl, fighter, betterWishes, fighter.m_ptFollowRange);
    return foe ? foe : object;
}

float find_AttackableStuff(const Brawl& brawl, myHero& fighter) {
    if (isSideJudge(fighter) || fighter.m_iStopTimer > 0) return 0;

    // Changes the fighter, which is why it is not const here.
    setLookoutRange(fighter);
    Point reach = adjustReach(brawl, fighter, currentReach(brawl.field, fighter));
    // The running bonus is added before rosin cuts the reach: 50 while running becomes 75, and
    // with rosin 15.
    if (fighter.m_iMoveMode == MOVE_RUN) reach.x += kRunningReach;
    if (fighter.m_iRosinTime > 0) reach = reach / kRosinReachDivisor;

    const float x = fighter.m_pRoot->x();
    float facing = 0;
    // Judges and those who swing a prop leave item boxes alone.
    if (!swingsProp(fighter) && !isJudge(fighter)) {
        static constexpr int kBoxes[] = {OBJ_ITEM_BOX};
        if (const auto box = search_NearestObject(brawl, fighter, kBoxes, reach)) {
            facing = Change_SightDirec(x, box->pos.x, facing);
        }
    }
    // Comes after the box, so that a foe within reach decides the facing when both are there.
    if (const myHero* foe = search_nearestAtkTarget(brawl, fighter, reach)) {
        facing = Change_SightDirec(x, foe->m_pRoot->x(), facing);
    }
    return facing;
}

Point get_FollowRange(const Field& field, int rangeType, Point base) {
    static constexpr Point kOffsets[] = {{-30, -20}, {50, 20}, {100, 50}, {-50, 30}, {-50, -30}, {0, 0}};
    // Types 1 to 5 have their own entry and anything else falls back to entry 0. With a unit of 2
    // and a base of 200 by 100, type 2 gives 400 by 200, and type 9 gives 140 by 60.
    const bool isListed = rangeType > 0 && rangeType < std::ssize(kOffsets);
    return base + kOffsets[isListed ? rangeType : 0] * field.m_fUnit;
}

} // namespace mv::match
