// The weapons that are thrown in from the stands and the bench, and the item boxes that fall from the sky.

#include <algorithm>
#include <span>

#include "engine/FrameTime.h"
#include "match/brawl/Objects.h"
#include "state/GameData.h"

namespace mv::match {
namespace {

// In steps.
constexpr int kFirstLeagueDrop = 1800;
constexpr int kDropInterval = 3000;
constexpr int kBoxRetry = 780;
constexpr float kPassTime = 30;

template <typename AnyBrawl>
auto weaponPool(AnyBrawl& brawl) {
    return std::span(brawl.m_pObjects).subspan(kFirstWeapon, kFirstBox - kFirstWeapon);
}

/// A free object, made into that kind; null when all are in use.
myObjClass* takeWeapon(Brawl& brawl, int kind) {
    const auto pool = weaponPool(brawl);
    const auto weapon = std::ranges::find_if(pool, &myObjClass::isFree);
    if (weapon == pool.end()) return nullptr;
    weapon->set_Me(kind);
    return &*weapon;
}

/// Lobs it in along a line of the field, from 40 units and a little more beyond the edge that `direction` leaves.
void lobIn(const Field& field, myObjClass& weapon, float groundY, float direction, float extraUnits, float speeds) {
    const float beyond = 40 * field.m_fUnit + field.randomLength(extraUnits);
    const float x = direction > 0 ? field.m_fLeftX - beyond : field.m_fRightX + beyond;
    const Point velocity{(5 + Field::randomBelow(speeds)) * direction, 15 + Field::randomBelow(8)};
    weapon.drop_Me({x, groundY}, groundY, velocity * field.m_fUnit, tumble() * direction);
}

/// A line of the field, keeping that many units from its bottom and top.
float randomLine(const Field& field, float bottomMargin, float topMargin) {
    const float lowest = field.m_fBottomY + bottomMargin * field.m_fUnit;
    return lowest + Field::randomBelow(field.m_fTopY - topMargin * field.m_fUnit - lowest);
}

bool drop_Weapon(Brawl& brawl, int kind) {
    myObjClass* weapon = takeWeapon(brawl, kind);
    if (!weapon) return false;
    const float groundY = randomLine(brawl.field, 5, 0);
    lobIn(brawl.field, *weapon, groundY, randomSign(), 60, 7);
    return true;
}

/// The crowd's arsenal grows with the seasons.
int weaponDayKind(int season) {
    if (season > 5) return OBJ_BALL + random(OBJ_MACHINEGUN - OBJ_BALL + 1);
    const bool isRich = season > 3;
    switch (random(4)) {
        case 0: return OBJ_BAT + random(isRich ? 5 : season > 1 ? 3 : 2);
        case 1: return OBJ_BALL + random(isRich ? 4 : 2);
        case 2: return OBJ_SOJU_BOTTLE + random(2);
        default: return OBJ_TRASHCAN + random(isRich ? 2 : 1);
    }
}

int droppedKind(int matchKind) {
    const int season = game().CurrentSeason;
    switch (matchKind) {
        case MATCH_WEAPON_DAY: return weaponDayKind(season);
        case MATCH_MACHINEGUN_DAY: return OBJ_MACHINEGUN;
        case MATCH_BALL_DAY: return OBJ_BALL + random(4);
        case MATCH_BAT_DAY: return OBJ_BAT + random(season > 4 ? 5 : season > 2 ? 3 : 2);
        default: return oneIn(2) ? OBJ_BALL : OBJ_BAT;
    }
}

int dropInterval(const Brawl& brawl) {
    const int level = brawl.m_Team1.lv;
    switch (brawl.m_iKind) {
        case MATCH_LEAGUE: return kDropInterval * (level <= 5 ? 10 : level < kMaxLevel ? 8 : 5);
        case MATCH_BAT_DAY:
        case MATCH_WEAPON_DAY:
        case MATCH_BALL_DAY: return kDropInterval / 5;
        case MATCH_MACHINEGUN_DAY: return kDropInterval / 2;
        default: return kDropInterval;
    }
}

/// Throws in a weapon or two. Gives the steps until the next try.
int Input_Bottle(Brawl& brawl) {
    bool dropped = false;
    for (int left = 1 + random(2); left > 0; --left) dropped |= drop_Weapon(brawl, droppedKind(brawl.m_iKind));
    return dropped ? dropInterval(brawl) : 0;
}

/// Boxes and the skill items that came out of them.
int get_BoxCnt(const Brawl& brawl) {
    return static_cast<int>(std::ranges::count_if(brawl.m_pObjects, [](const myObjClass& object) {
        return object.m_iKind == OBJ_ITEM_BOX || isSkillItem(object.m_iKind);
    }));
}

/// Tops the field up to that many boxes. False when there were enough.
bool drop_Box(Brawl& brawl, int wanted) {
    const Field& field = brawl.field;
    const int missing = wanted - get_BoxCnt(brawl);
    int dropped = 0;
    for (myObjClass& box : std::span(brawl.m_pObjects).subspan(kFirstBox)) {
        if (dropped >= missing || !box.isFree()) continue;
        const Point sky{field.middleX() + field.randomSpread(200), 700 * field.m_fUnit + field.randomLength(100)};
        const float groundY = randomLine(field, 5, 10);
        box.set_Me(OBJ_ITEM_BOX);
        box.drop_Me(sky, groundY, {0, (8 + Field::randomBelow(4)) * field.m_fUnit}, 0);
        ++dropped;
    }
    return dropped > 0;
}

int boxesWanted(const Brawl& brawl) {
    const int level = brawl.m_Team1.lv;
    switch (brawl.m_iKind) {
        case MATCH_HERO_BATTLE:
        case MATCH_MERCENARY_BATTLE:
        case MATCH_HERO_AND_MERCENARY:
        case MATCH_MERCENARY_AND_HERO:
        case MATCH_ROYAL_RUMBLE:
        case MATCH_SKILL_DAY: return 3;
        case MATCH_LEAGUE: return level <= 4 ? 1 : level < kMaxLevel ? 2 : 3;
        default: return 1;
    }
}

/// Drops the boxes that are missing. Gives the steps until the next try.
int Box_Input_Ctrl(Brawl& brawl) {
    const int wanted = boxesWanted(brawl);
    const int interval = drop_Box(brawl, wanted) ? (160 - 40 * wanted) * kFramesPerSecond : kBoxRetry;
    return brawl.m_iKind == MATCH_SKILL_DAY ? interval / 10 : interval;
}

/// Throws it again from where it starts, so that it first touches down at the fighter's feet.
void passTo(const Field& field, myObjClass& weapon, const myHero& fighter) {
    const float x = fighter.m_pRoot->x();
    const float justShort = x - 20 * field.m_fUnit;
    const float goal = justShort < field.m_fLeftX + 20 ? x : justShort;
    const Point from{weapon.position().x, fighter.m_fGroundY};
    weapon.drop_Me(from, from.y, {(goal - from.x) / kPassTime, field.gravity() * kPassTime / 2}, tumble());
}

} // namespace

void Brawl::Obj_Throw_Ctrl() {
    if (!m_iBottleTime) m_iBottleTime = m_iKind == MATCH_LEAGUE ? kFirstLeagueDrop : 0;
    int& bottleTime = *m_iBottleTime;
    if (bottleTime < 1) bottleTime = Input_Bottle(*this);
    if (m_iBoxTime < 1 && !m_bWatched) m_iBoxTime = Box_Input_Ctrl(*this);
    bottleTime = std::max(bottleTime - 1, 0);
    m_iBoxTime = std::max(m_iBoxTime - 1, 0);
}

bool Brawl::check_enableWeapon() const {
    return std::ranges::any_of(weaponPool(*this), &myObjClass::isFree);
}

bool Brawl::drop_myWeapon(int kind) {
    myObjClass* weapon = takeWeapon(*this, kind);
    if (!weapon) return false;
    const float groundY =
        field.m_fBottomY + 30 * field.m_fUnit + Field::randomBelow(field.m_fTopY - 60 * field.m_fUnit);
    lobIn(field, *weapon, groundY, 1, 20, 5);

    const myHero* catcher = m_iSelected >= 0 ? m_pRoster1[m_iSelected] : firstOfMine(isOnField);
    if (catcher && isOnField(*catcher)) passTo(field, *weapon, *catcher);
    return true;
}

} // namespace mv::match
