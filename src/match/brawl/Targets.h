#pragma once

// Whom and what a fighter goes for.

#include <optional>
#include <span>

#include "match/brawl/Brawl.h"

namespace mv::match {

/// What a search has found.
struct clsdatastrt {
    Point pos;
    float dir = 1;               ///< the facing of a fighter
    int index = 0;               ///< into the brawl's fighters or objects
    int kind = TARGET_CHARACTER; ///< or TARGET_OBJECT
    int rank = 0;                ///< which entry of the wish list it answers
};

/// FighterClass and ObjectKind codes, TARGET_OBJECT for any weapon and TARGET_SKILL_ITEM, the most wanted first.
/// A search gives the nearest of the most wanted kind within `range`, which is half the box around the fighter.
using WishList = std::span<const int>;

std::optional<clsdatastrt> search_nearestCharacter(const Brawl& brawl, const myHero& fighter, WishList wishes,
                                                   Point range);

/// Among its own side, itself included.
std::optional<clsdatastrt> search_MyTeam(const Brawl& brawl, const myHero& fighter, WishList wishes, Point range);

/// The fighter or object that it would most like to go after.
std::optional<clsdatastrt> Search_FollowTarget(const Brawl& brawl, const myHero& fighter);

/// The facing toward a foe or an item box within reach; 0 when there is none.
float find_AttackableStuff(const Brawl& brawl, myHero& fighter);

/// How far a fighter of that range type looks for targets.
Point get_FollowRange(const Field& field, int rangeType, Point base);

} // namespace mv::match
