/*
 * Once a step, `Obj_Ctrl` moves the field's objects and lets them act: one that lies ready goes to
 * a fighter who is near and free, and one in flight strikes those of another side. Shots have an
 * array of their own and burst on the first hit; fires and lightning run last. Picking up,
 * dropping and throwing change the fighter and the object together, since the fighter holds only
 * an index into `m_pObjects`. `m_iHoldMode`, not that index, tells whether the hands are full.
 */
#include "match/brawl/Objects.h"

#include <algorithm>

#include "engine/Audio.h"
#include "match/brawl/Body.h"
#include "match/brawl/Damage.h"
#include "match/brawl/Exposure.h"
#include "match/brawl/Reach.h"
#include "match/brawl/Skills.h"
#include "match/brawl/Specials.h"

namespace mv::match {
namespace {

constexpr Launch kShot{19, 0.1f, 0, 0.01f, 40};

// --- Picking up

bool hasAFreeMoment(const myHero& fighter) {
    // `isAtLeisure` counts ACT_FOLLOW as free, so a run to a skill has to be ruled out here.
    return isOnField(fighter) && isAtLeisure(fighter) && !isRunningToSkill(fighter);
}

/// Half the box around a weapon from within which it is picked up.
Point pickUpRange(const myObjClass& weapon, float unit) {
    const auto [width, height] = weapon.size();
    if (isBat(weapon.m_iKind)) return {width / 2, height};
    // At a unit of 1, a ball of 20 by 20 is taken from within 25 either way, while the last rule
    // lets a can of 60 by 90 be taken from within 20 by 60.
    if (isBall(weapon.m_iKind) || isBottle(weapon.m_iKind)) return {width + 5 * unit, height + 5 * unit};
    return {width / 3, 2 * height / 3};
}

void pickUp(Brawl& brawl, myHero& fighter, int index) {
    myObjClass& weapon = brawl.m_pObjects[index];
    takeInHand(brawl, fighter, index, weapon.m_iDurability);
    if (weapon.m_iKind == OBJ_MACHINEGUN) {
        openFire(brawl, fighter);
        // Zeroed only after `takeInHand` has passed the old value on to the fighter.
        weapon.m_iDurability = 0;
    }
    if (!isBat(weapon.m_iKind) && !isBottle(weapon.m_iKind)) {
        // Anything but a bat or a bottle is used from a throwing distance. `letGo` sets the
        // bare-handed reach again.
        fighter.m_ptReach = {throwingReach(brawl.field), 10 * brawl.field.m_fUnit};
    }
}

void Obj_Collision_to_Catch(Brawl& brawl, int index) {
    const myObjClass& weapon = brawl.m_pObjects[index];
    const Box box = Box::around(weapon.position(), pickUpRange(weapon, brawl.field.m_fUnit));
    for (const auto& each : brawl.m_pFighters) {
        myHero& fighter = *each;
        if (!box.detect_Collision(fighter.m_pRoot->position(), fighter.m_fGroundY)) continue;
        if (isCarrying(fighter) || !hasAFreeMoment(fighter)) continue;
        // The first fitting fighter in `m_pFighters` gets it, however near others are, and the
        // search ends so that it lands in one pair of hands.
        if (isPlayer(fighter) || fighter.m_iRole == FAN_LOSER) return pickUp(brawl, fighter, index);
    }
}

void useUp(myObjClass& item) {
    // Without the flag nobody else can take the item, and OBJ_FADING makes `Obj_Ctrl` move it and
    // do nothing more.
    item.m_bPicked = false;
    item.m_iState = OBJ_FADING;
    audio().playEffect("skill-get.mp3");
}

/// The item hops up toward my item slots.
bool Obj_Skill_Get_Effect(Brawl& brawl, myObjClass& item) {
    // A refusal leaves the item where it is, and the caller goes on to the next fighter.
    if (!brawl.listener.collectSkillItem(skillOfItem(item.m_iKind))) return false;
    useUp(item);
    const float scale = item.m_pSprite->scale();
    const auto squash = [scale](float x, float y) { return act::scaleTo(0.1f, x * scale, y * scale); };
    // Each squash is measured from the scale that the item started with, so they do not build on
    // one another: from 2, the first goes to 2.4 by 2.
    item.m_pSprite->run(
        act::sequence({squash(1.2f, 1), squash(1, 1.3f), squash(1.4f, 1), squash(1, 1.5f), squash(1.5f, 1.5f)}));
    item.m_pSprite->run(act::moveBy(0.25f, {0, 200 * brawl.field.m_fUnit}));
    return true;
}

/// The item swoops off to the other side's bench, and the fighter uses it as soon as it can.
bool learnSkill(const Field& field, myHero& fighter, myObjClass& item) {
    const int skill = skillOfItem(item.m_iKind);
    // One skill waits at a time. A fighter who has one, or whose buffs forbid this one, leaves the
    // item for the next.
    if (fighter.m_iPendingSkill != kNothing || !buffsAllow(fighter, skill)) return false;
    fighter.m_iPendingSkill = skill;
    fighter.m_iSkillCoolTime = kSkillCoolTime;

    useUp(item);
    const Point at = item.position();
    const float unit = field.m_fUnit;
    item.m_pSprite->run(act::bezierTo(0.5f, at + Point{150, -90} * unit, at + Point{250, 250} * unit,
                                      {field.m_fRightX + 200 * unit, at.y + field.randomLength(400)}));
    return true;
}

void Obj_Collision_for_Skill(Brawl& brawl, myObjClass& item) {
    const auto [width, height] = item.size();
    const Box box = Box::around(item.position(), {40 * brawl.field.m_fUnit + width, 2 * height / 3});
    for (const auto& each : brawl.m_pFighters) {
        myHero& fighter = *each;
        if (!box.contains(fighter.m_pShadow->position()) || !isPlayer(fighter) || !hasAFreeMoment(fighter)) continue;
        if (fighter.m_iSide == SIDE_LEFT ? Obj_Skill_Get_Effect(brawl, item) : learnSkill(brawl.field, fighter, item)) {
            return;
        }
    }
}

// --- Hitting

/// Whether a flying object meets a fighter, who is `size.x` units wide either way and `size.y` high.
bool meets(const myObjClass& missile, const myHero& fighter, Point size) {
    const Point feet = fighter.m_pShadow->position();
    const float unit = fighter.m_fUnit;
    // `size.x` counts to each side, so 50 gives a box 100 units wide. It starts 20 units below the
    // feet.
    const Box box{feet.x - size.x * unit, feet.x + size.x * unit, feet.y - 20 * unit, feet.y + size.y * unit};
    return box.detect_Collision(missile.position(), missile.m_fGroundY) && fighter.m_iSide != missile.m_iOwnerSide &&
           isExposed(fighter, Threat::Missile);
}

/// A plain missile glances off the last fighter whom it hits.
void Obj_Collision_to_Attack(Brawl& brawl, myObjClass& missile) {
    const Point size{50, isBulky(missile.m_iKind) ? 120.0f : 100.0f};
    const float direction = missile.m_ptVelocity.x > 0 ? 1 : -1;
    const std::string_view sound = objectRule(missile.m_iKind).hitSound;

    const myHero* lastHit = nullptr;
    for (const auto& fighter : brawl.m_pFighters) {
        if (!meets(missile, *fighter, size)) continue;
        save_HittedStatus(brawl, *fighter, {direction, missile.m_fHitValue});
        if (sound.empty()) {
            playHitSound();
        } else {
            audio().playEffect(sound);
        }
        lastHit = fighter.get();
        // Power is the number of fighters it may still hit: with 2, it strikes two and then stops
        // looking.
        if (--missile.m_iPower < 1) break;
    }
    if (!lastHit) return;
    // Worn once for the step, however many were hit. The rebound goes back the way it came.
    --missile.m_iDurability;
    missile.bound_Me(lastHit->m_pShadow->position(), -direction);
}

bool isElemental(int kind) {
    return isOneOf(kind, OBJ_FIRE_BALL, OBJ_LIGHTNING_BALL);
}

void lightFire(Brawl& brawl, Point at, int flames) {
    brawl.hazards.set_Fire(at, flames);
    audio().playEffect("fireball.mp3");
}

/// A shot, a fire ball or a lightning ball bursts on the first fighter whom it hits.
void Obj_Collision_to_Special_Attack(Brawl& brawl, myObjClass& shot) {
    const Point size = isElemental(shot.m_iKind) ? Point{55, 110} : Point{40, 90};
    // Takes the first in `m_pFighters`, not the nearest. Unlike a plain missile, a shot spares
    // whoever is running to a skill.
    const auto victim = std::ranges::find_if(brawl.m_pFighters, [&](const auto& fighter) {
        return meets(shot, *fighter, size) && !isRunningToSkill(*fighter);
    });
    if (victim == brawl.m_pFighters.end()) return;

    myHero& fighter = **victim;
    if (shot.m_iKind == OBJ_LIGHTNING_BALL) {
        brawl.hazards.set_Lightning(fighter.m_pShadow->position(), shot.m_iOwnerSide);
        save_LightningHitted(brawl, fighter, 2 * shot.m_fHitValue);
    } else {
        save_HittedStatus(brawl, fighter, {-1, shot.m_fHitValue});
        if (shot.m_iKind == OBJ_FIRE_BALL) lightFire(brawl, fighter.m_pRoot->position(), 5);
    }
    playHitSound();
    shot.destroy_Me();
}

/// A step of such a ball. The fiery one leaves a flame behind one time in `fireOdds`.
void streak(Brawl& brawl, myObjClass& shot, int fireOdds) {
    const Field& field = brawl.field;
    // Flames and lightning start from the ground line, not from the height at which the ball
    // flies.
    const Point below{shot.position().x, shot.m_fGroundY};
    if (shot.m_iKind == OBJ_FIRE_BALL && oneIn(fireOdds)) lightFire(brawl, below, 2 + random(4));
    if (shot.m_iKind == OBJ_LIGHTNING_BALL && oneIn(4)) {
        brawl.hazards.set_Lightning(below + Point{field.randomSpread(30), field.randomSpread(150)}, shot.m_iOwnerSide);
    }
    if (shot.m_iState == OBJ_FLYING) Obj_Collision_to_Special_Attack(brawl, shot);
    if (below.x < field.m_fLeftX || below.x > field.m_fRightX) shot.destroy_Me();
}

void interact(Brawl& brawl, int index) {
    myObjClass& object = brawl.m_pObjects[index];
    const int kind = object.m_iKind;
    // Despite its name, the flag marks an object that lies ready to be picked up; `useUp` clears
    // it.
    if (object.m_bPicked) {
        if (isWeapon(kind)) Obj_Collision_to_Catch(brawl, index);
        if (isSkillItem(kind)) Obj_Collision_for_Skill(brawl, object);
    } else if (object.m_iState == OBJ_FLYING) {
        // Tested first, as a lightning ball passes `isWeapon` too and would be treated as a plain
        // missile.
        if (isElemental(kind)) {
            streak(brawl, object, 5);
        } else if (isWeapon(kind) && kind != OBJ_MACHINEGUN) {
            Obj_Collision_to_Attack(brawl, object);
        }
    }
}

// --- Letting go

myObjClass& letGo(Brawl& brawl, myHero& fighter) {
    // The caller must have checked `isCarrying`, since index 0 is a real place in the array and
    // does not mean empty hands. The index is read before it is cleared.
    myObjClass& object = brawl.m_pObjects[fighter.m_iHeldIndex];
    fighter.m_iHeldIndex = 0;
    fighter.m_iHoldMode = kNothing;
    fighter.MissObj();
    setBareHandedReach(brawl, fighter);
    return object;
}

void hurl(const myHero& fighter, myObjClass& object, const Launch& launch) {
    const auto [width, height] = bodySize(fighter);
    // One body width ahead of the shadow and one body height above the root; the ground line goes
    // along separately.
    const Point hand{fighter.m_pShadow->x() + width * fighter.m_fFacing, fighter.m_pRoot->y() + height};
    object.throw_Me(hand, fighter.m_fGroundY, fighter.m_fFacing, fighter.m_iSide, launch);
}

int shotKind(int attack) {
    switch (attack) {
        case ATK_THROW_HOTTY_BALL: return OBJ_FIRE_BALL;
        case ATK_THROW_LIGHTNING_BALL: return OBJ_LIGHTNING_BALL;
        case ATK_GUN: return OBJ_HEAVY_BALL;
        default: return OBJ_NONE;
    }
}

} // namespace

void Brawl::Obj_Ctrl() {
    for (int i = 0; i < kObjectCount; ++i) {
        myObjClass& object = m_pObjects[i];
        if (object.isFree()) continue;
        object.move_Me();
        // A fading object still moves, but it can no longer be caught or hit anybody.
        if (object.m_iState == OBJ_FADING) continue;
        object.chk_Boundary();
        object.m_pBatchNode->setZ(field.depth(object.m_fGroundY));
        interact(*this, i);
    }
    for (myObjClass& shot : m_pShotObjects) {
        if (shot.isFree()) continue;
        shot.move_Me();
        shot.m_pBatchNode->setZ(field.depth(shot.m_fGroundY));
        // Shots skip `chk_Boundary`; `streak` destroys them past the side edges.
        streak(*this, shot, 4);
    }
    // Last, so that what was lit in this step is already handled in it.
    hazards.Fire_Ctrl();
    hazards.Lightning_Ctrl();
}

void takeInHand(Brawl& brawl, myHero& fighter, int index, int durability) {
    myObjClass& object = brawl.m_pObjects[index];
    fighter.getObject(object.m_iKind, index, durability);
    fighter.m_iHoldMode = HOLD_CAUGHT;
    object.m_iOwnerSide = fighter.m_iSide;
    object.catch_Me();
}

void release_MyObj(Brawl& brawl, myHero& fighter) {
    if (!isCarrying(fighter)) return;
    myObjClass& object = letGo(brawl, fighter);
    if (object.m_iKind == OBJ_MACHINEGUN) object.m_iDurability = 0;
    // At a unit of 1 it goes 3 to 8 forward, whichever way the fighter faces, and 10 to 18 up.
    const Point toss{(3 + Field::randomBelow(5)) * fighter.m_fFacing, 10 + Field::randomBelow(8)};
    object.drop_Me(fighter.m_pRoot->position(), fighter.m_fGroundY, toss * fighter.m_fUnit,
                   tumble() * fighter.m_fFacing);
}

void loseGrip(Brawl& brawl, myHero& fighter) {
    if (fighter.m_iRole != FAN_DEMO) release_MyObj(brawl, fighter);
}

void throw_MyObj(Brawl& brawl, myHero& fighter) {
    if (!isCarrying(fighter)) return;
    myObjClass& object = letGo(brawl, fighter);
    hurl(fighter, object, objectRule(object.m_iKind).launch);
}

void throw_MySpecialObj(Brawl& brawl, const myHero& fighter) {
    const int kind = shotKind(fighter.m_iSpecialAttack);
    const auto shot = std::ranges::find_if(brawl.m_pShotObjects, &myObjClass::isFree);
    // An attack that `shotKind` does not list fires nothing either. What the fighter carries stays
    // in its hands throughout.
    if (kind == OBJ_NONE || shot == brawl.m_pShotObjects.end()) return;
    shot->set_Me(kind);
    shot->m_iOnField = myObjClass::IN_PLAY;
    hurl(fighter, *shot, kShot);
}

} // namespace mv::match
