// Weapons, boxes, fire and lightning.

#include "match/BrawlTest.h"
#include "match/brawl/Objects.h"

namespace mv::match {
namespace {

using BrawlObjectsTest = BrawlTest;

TEST_F(BrawlObjectsTest, ABallHitsOneFoeAndATrashCanAll) {
    // The three foes share one spot, so the missile reaches them together and the count shows
    // whether it is spent on the first.
    for (const auto& [kind, victims] : {std::pair{OBJ_BALL, 1}, {OBJ_TRASHCAN, 3}}) {
        begin();
        const myHero& friendly = addPlayer(SIDE_LEFT, CHAR_ROSTER_00, {500, 200});
        for (int i = 0; i < 3; ++i) addDummy({500, 200});
        myObjClass& missile = lay(kind, {100, 200});
        // Thrown to the right from 430, a short way before the group at 500, so that three steps
        // are enough. A negative speed afterwards means that it has bounced back.
        missile.throw_Me(worldUnits(430, 260), 200 * kWorldUnit, 1, SIDE_LEFT, objectRule(kind).launch);
        step(3);

        const auto isHurt = [](const myHero* foe) { return foe->m_fHp < foe->m_fMaxHp; };
        EXPECT_EQ(std::ranges::count_if(brawl().m_pRoster2, isHurt), victims);
        EXPECT_FALSE(isHurt(&friendly));
        EXPECT_LT(missile.m_ptVelocity.x, 0) << "it glances off";
    }
}

TEST_F(BrawlObjectsTest, AWeaponThrownToMyFighterIsPickedUpAndUsedUp) {
    for (int kind = OBJ_BALL; kind <= OBJ_MACHINEGUN; ++kind) {
        SCOPED_TRACE(kind);
        begin(kind);
        myHero& fighter = addPlayer(SIDE_LEFT, CHAR_ROSTER_03, {300, 200});
        // Weapons come before foes, so that he goes for the drop.
        fighter.m_iTargetPriority = {TARGET_OBJECT, CLASS_ROSTER};
        ASSERT_TRUE(brawl().drop_myWeapon(kind));
        ASSERT_TRUE(stepUntil([&] { return isCarrying(fighter); }, 1200));
        EXPECT_EQ(fighter.m_iHeldObject, kind);

        // The foe appears only once the weapon is in hand, so his hit points are whole until then.
        // The wait ends when he is hurt and the fighter's hands are empty again.
        const myHero& dummy = addDummy({600, 200});
        EXPECT_TRUE(stepUntil([&] { return !isCarrying(fighter) && dummy.m_fHp < dummy.m_fMaxHp; }, 6000));
    }
}

TEST_F(BrawlObjectsTest, ACarriedGunKeepsItsPlaceInThePool) {
    const myHero& gunner = addPlayer(SIDE_LEFT, CHAR_ROSTER_00, {500, 200});
    const myObjClass& gun = lay(OBJ_MACHINEGUN, {500, 200});
    // The gun lies at the gunner's feet and is picked up within this one step; otherwise the loop
    // below would not run and the count would fail.
    step();
    int steps = 0;
    for (; isCarrying(gunner) && steps < 3000; ++steps) {
        ASSERT_EQ(gun.m_iState, OBJ_CARRIED);
        step();
    }
    EXPECT_GT(steps, 125) << "long enough for a worn object to fade";
    // Once it has left his hands, the spent gun has 130 steps to fade and give its place back.
    EXPECT_TRUE(stepUntil([&] { return gun.isFree(); }, 130));
}

TEST_F(BrawlObjectsTest, NoWeaponIsPromisedWhenOnlyTheFireBottlesAreFree) {
    int dropped = 0;
    // Dropping goes on until the check says no. The 20 places are then taken, and the fire
    // bottle's own place must not have been counted as one for weapons.
    while (brawl().check_enableWeapon()) {
        ASSERT_TRUE(brawl().drop_myWeapon(OBJ_BAT));
        ++dropped;
    }
    EXPECT_EQ(dropped, 20);
    EXPECT_TRUE(brawl().m_pObjects[fireBottleOf(SIDE_LEFT)].isFree());
}

TEST_F(BrawlObjectsTest, ABoxIsBrokenOpenAndItsItemWaitsForAFreeSlot) {
    myHero& fighter = addPlayer(SIDE_LEFT, CHAR_ROSTER_03, {300, 200});
    fighter.m_iTargetPriority = {OBJ_ITEM_BOX, TARGET_SKILL_ITEM};
    const myObjClass& box = lay(OBJ_ITEM_BOX, {500, 200}, kFirstBox);
    // With no slot to go to, the item has to stay on the ground after the box breaks. It is still
    // resting 600 steps later, and it is collected once there is room.
    m_hasFreeSlot = false;
    ASSERT_TRUE(stepUntil([&] { return isSkillItem(box.m_iKind); }, 6000));
    const int skill = skillOfItem(box.m_iKind);
    EXPECT_LE(skill, SKILL_BACKFLIP_KICK) << "a new team finds only the first three";

    step(600);
    EXPECT_EQ(box.m_iState, OBJ_RESTING);
    m_hasFreeSlot = true;
    EXPECT_TRUE(stepUntil([&] { return box.isFree(); }, 1200));
    // Exactly one entry: the item is handed over once, and it is the skill seen when the box
    // broke.
    EXPECT_EQ(m_collected, std::vector{skill});
}

TEST_F(BrawlObjectsTest, WhatDropsDependsOnTheKindOfMatch) {
    const struct {
        int kind;
        bool watched;
        int boxes;
        // Tells which weapons may drop in this kind of match; null means that none may.
        bool (*isExpected)(int object);
    } kCases[] = {
        {MATCH_LEAGUE, false, 1, nullptr},  {MATCH_LEAGUE, true, 0, nullptr},      {MATCH_BAT_DAY, false, 1, isBat},
        {MATCH_BALL_DAY, false, 1, isBall}, {MATCH_SKILL_DAY, false, 3, isWeapon},
    };
    m_drops = true;
    for (const auto& [kind, watched, boxes, isExpected] : kCases) {
        SCOPED_TRACE(kind);
        begin();
        brawl().m_iKind = kind;
        brawl().m_bWatched = watched;
        step(1790);
        const auto& objects = brawl().m_pObjects;
        EXPECT_EQ(std::ranges::count(objects, OBJ_ITEM_BOX, &myObjClass::m_iKind), boxes);
        // Some weapon must be there exactly when the row names a test for it, so a match that
        // drops nothing fails too.
        EXPECT_EQ(std::ranges::any_of(objects, isWeapon, &myObjClass::m_iKind), isExpected != nullptr);
        for (const myObjClass& object : objects) {
            if (!isWeapon(object.m_iKind) || !isExpected) continue;
            EXPECT_TRUE(isExpected(object.m_iKind));
            // Checks across the field only, as a weapon may still be falling.
            EXPECT_TRUE(objectWalls(brawl().field).spansX(object.position().x));
        }
    }
}

TEST_F(BrawlObjectsTest, FireAndLightningSpareTheShieldedAndDieDown) {
    myHero& mine = addPlayer(SIDE_LEFT, CHAR_ROSTER_00, {500, 200});
    pin(mine);
    const myHero& foe = addDummy({500, 200});
    myHero& shielded = addDummy({500, 200});
    shielded.m_iBuff = STATUS_HEALTH;
    // Outlasts the 540 steps of this test, so that the buff cannot run out before the fire does.
    shielded.m_iBuffTime = 10000;

    // Lightning belongs to a side and spares it. The fire below is given no side, and it burns my
    // fighter as well as foes.
    brawl().hazards.set_Lightning(worldUnits(500, 200), SIDE_LEFT);
    step(1);
    EXPECT_TRUE(m_bShaken);
    step(119);
    EXPECT_FALSE(m_bShaken) << "the ground settles once the bolt is spent";
    EXPECT_EQ(foe.m_fMaxHp - foe.m_fHp, 9.5f);
    EXPECT_EQ(mine.m_fHp, mine.m_fMaxHp) << "my own lightning";

    brawl().hazards.set_Fire(worldUnits(500, 200), 60);
    step(420);
    EXPECT_LT(mine.m_fHp, mine.m_fMaxHp);
    EXPECT_EQ(shielded.m_fHp, shielded.m_fMaxHp);
    // Fire and lightning must also take their pictures off the stage when they end.
    EXPECT_EQ(find("Fire_Effect13-2.png"), nullptr);
    EXPECT_EQ(find("Light_Effect0-1.png"), nullptr);
}

} // namespace
} // namespace mv::match
