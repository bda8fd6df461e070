/*
 * Builds the pools that a fight draws on and prepares its fighters. A fighter is added first, then
 * measured once its body, role and range are known; a fan who carries something is armed after
 * that, because measuring would overwrite the reach set by arming.
 */
#include "match/brawl/Brawl.h"

#include "match/brawl/Body.h"
#include "match/brawl/Objects.h"
#include "match/brawl/Reach.h"
#include "rig/World.h"
#include "state/GameData.h"

namespace mv::match {
namespace {

constexpr int kShotCount = 5;

/// Bets placed before the bookmakers take notice.
constexpr int kUnnoticedBets = 2;

constexpr float kReelSpeed = 9;

} // namespace

Brawl::Brawl(Node& layer, BrawlListener& listener) : field(kWorldUnit), hazards(*this, layer), listener(listener) {
    Set_Stuff(layer);
}

void Brawl::Set_Stuff(Node& layer) {
    for (int i = 0; i < kObjectCount; ++i) m_pObjects.emplace_back(*this, layer);
    for (int i = 0; i < kShotCount; ++i) m_pShotObjects.emplace_back(*this, layer);
}

myHero& Brawl::addFighter(int side) {
    // Each fighter has its own allocation, so references and the roster pointers stay valid while
    // the list grows.
    myHero& fighter = *m_pFighters.emplace_back(std::make_unique<myHero>());
    fighter.m_iSide = side;
    fighter.m_iPendingSkill = kNothing;
    fighter.m_iBuff = kNothing;
    return fighter;
}

void Brawl::measure(myHero& fighter) const {
    // The base of 9 units becomes 11 for a short, skinny fighter and 7 for a tall, fat one.
    fighter.m_ptKnockScale = get_HittedLength(fighter, kReelSpeed) * field.m_fUnit;
    const Point sight = get_AttackSight(fighter);
    fighter.m_ptReach = isPlayer(fighter) ? adjustReach(*this, fighter, sight) : sight;
}

void Brawl::armFan(myHero& fan) {
    if (!isOneOf(fan.m_iRole, FAN_LOSER, FAN_DEMO)) return;
    const bool isLoser = fan.m_iRole == FAN_LOSER;
    const int index = isLoser ? trashCanOf(fan.m_iSide) : fireBottleOf(fan.m_iSide);

    myObjClass& object = m_pObjects[index];
    object.set_Me(isLoser ? OBJ_TRASHCAN : OBJ_FIRE_BOTTLE);
    object.m_iOnField = myObjClass::IN_PLAY;
    takeInHand(*this, fan, index, object.m_iDurability);
    // The loser reaches as far as the x of the field's middle, the demonstrator nowhere.
    fan.m_ptReach = isLoser ? Point{field.middleX(), get_AttackSight(fan).y} : Point{};
}

bool Brawl::isBetSide(int side) const {
    return m_bWatched && game().betSig == side && game().betCnt > kUnnoticedBets;
}

} // namespace mv::match
