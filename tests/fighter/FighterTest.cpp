/*
 * Checks the fighter outside single attacks: the signals it reports, what a reset keeps, how type,
 * class and team are chosen, and what is drawn for health, selection, knock-out and status
 * effects. Tests mostly set the public fields directly, call Play_Animation through step, and
 * compare fields or sprite visibility afterwards. The window size and the random generator are
 * shared beyond the fixture, so tests that depend on them set them first.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/Random.h"
#include "gallery/Cast.h"

namespace mv {
namespace {

using fighter::StatusOverlays;
using gallery::makeFighter;

// Gives each test a default fighter in a layer of its own. The layer is declared first, so it is
// destroyed after the fighter.
class Fighter : public testing::Test {
protected:
    void step(int count = 1) {
        for (int i = 0; i < count; ++i) hero->Play_Animation();
    }

    // Counts by each sprite's own visible flag, so a pool that is only partly in use gives the
    // number in use.
    int shownIn(StatusOverlays::Pool pool) const {
        return std::ranges::count_if(hero->m_overlays.sprites(pool), &Sprite::isVisible);
    }

    const Sprite& first(StatusOverlays::Pool pool) const { return *hero->m_overlays.sprites(pool)[0]; }

    Node layer;
    std::unique_ptr<myHero> hero = makeFighter(layer);
};

TEST_F(Fighter, ReportsTheAttackSignalsAndRestsOnlyAfterAnOrdinaryEnd) {
    struct Case {
        int hitNow;
        int finished;
        int report;
        bool rests = false;
    };
    // Columns are hit, finished, report, rests. A finished value wins over a hit: {1, 1} reports
    // -2, not 1. Of the ends only the value 1 puts the frame back to 0, while 10 reports the same
    // -2 and leaves the frame alone.
    constexpr Case cases[] = {{-1, 0, -1}, {0, 0, 0},   {13, 0, 0},       {1, 0, 1},   {2, 0, 100}, {10, 0, 2},
                              {11, 0, -1}, {12, 0, -2}, {1, 1, -2, true}, {1, 10, -2}, {1, 20, -3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("hit {}, finished {}", c.hitNow, c.finished));
        // 7 is a marker: it is still there afterwards unless the call rewound the frame.
        hero->m_iFrame = 7;
        hero->m_iHitNow = c.hitNow;
        hero->m_iFinished = c.finished;
        EXPECT_EQ(hero->get_AttackPoint(), c.report);
        EXPECT_EQ(hero->m_iFrame, c.rests ? 0 : 7);
    }
}

TEST_F(Fighter, AResetStartsItOverButKeepsItsSideSquadAndSprites) {
    hero->m_iSide = 2;
    hero->m_iRosterSide = 2;
    hero->m_iState = ACT_WANDER;
    hero->m_iWaitTime = 9;
    hero->m_iComboCnt = 5;
    hero->m_iMultiHit = 3;
    hero->m_ptPose[rig::SLOT_LHAND] = {3, 4};
    hero->m_fHp = 40;
    const Sprite* body = hero->m_pBody;
    hero->reset_Hero(0);

    EXPECT_EQ(hero->m_iType, 0);
    EXPECT_EQ(hero->m_iState, 0);
    EXPECT_EQ(hero->m_iWaitTime, 0);
    EXPECT_EQ(hero->m_fHp, 0);
    EXPECT_EQ(hero->m_ptPose[rig::SLOT_LHAND], Point{});
    EXPECT_EQ(hero->m_iTeam, 1);
    // The combo and multi-hit counters start at 1, not at 0 like most fields checked here.
    EXPECT_EQ(hero->m_iComboCnt, 1);
    EXPECT_EQ(hero->m_iMultiHit, 1);
    EXPECT_EQ(hero->m_iSide, 2);
    EXPECT_EQ(hero->m_iRosterSide, 2);
    EXPECT_EQ(hero->m_pBody, body);
}

TEST_F(Fighter, ANewFightersUnitFitsTheWindowUntilItIsBuilt) {
    // The steps lie at 800, 1801 and 2000, so each limit is tested from both sides: 1800 still
    // gives 2, and 1999 still gives 3.
    const std::pair<float, float> units[] = {{480, 1},  {799, 1},  {800, 2},  {1800, 2},
                                             {1801, 3}, {1920, 3}, {1999, 3}, {2000, 4}};
    for (const auto& [width, unit] : units) {
        director().setWindowSize({width, 640});
        EXPECT_EQ(myHero().m_fUnit, unit) << width;
    }
    // At this width an unbuilt fighter would get 3, as the table shows. Building it replaces that
    // with the game's own factor.
    director().setWindowSize({1900, 1080});
    Node ground;
    EXPECT_EQ(makeFighter(ground)->m_fUnit, game().resolutionFactor);
    // The director outlives this test, so the width must not stay at 1900 for the tests that
    // follow.
    director().setWindowSize({960, 640});
}

TEST_F(Fighter, AHiredCharacterBringsItsTypeAndKeepsItsTeam) {
    // The requested type names only the team here. The mercenary id decides type and class, and
    // team 4 remains.
    hero = makeFighter(layer, {TYPE_TEAM_4, CHAR_MERCENARY_6});
    EXPECT_EQ(hero->m_iType, TYPE_MERCENARY_6);
    EXPECT_EQ(hero->m_iClass, CLASS_MERCENARY);
    EXPECT_EQ(hero->m_iTeam, 4);
}

TEST_F(Fighter, MoveSetsAgreeWithWhatTheRulesKnowOfEachCharacter) {
    for (const gallery::Character& who : gallery::everyLook()) {
        SCOPED_TRACE(fmt::format("type {}, id {}", who.type, who.id));
        Node ground;
        const auto other = makeFighter(ground, who);
        ASSERT_NE(other->m_iClass, 0);
        // Looks whose id is not a character have no entry in the rules to compare with, so only
        // their class is checked.
        if (!isCharacter(who.id)) continue;
        EXPECT_EQ(other->m_iPosition, fieldPosition(who.id, who.team));
        EXPECT_EQ(other->m_iClass, characterClass(who.id));
        EXPECT_EQ(other->m_iVariant, characterVariant(who.id));
    }
}

TEST_F(Fighter, AHeroSometimesOpensWithAJab) {
    // The fixed seed makes the twenty draws the same in each run. Both openings have to turn up
    // among them, and no third one.
    gameRandom().seed(1);
    std::set<int> openings;
    for (int i = 0; i < 20; ++i) openings.insert(makeFighter(layer, {TYPE_TEAM_1, CHAR_TEAM_HERO})->m_iComboChain[0]);
    EXPECT_EQ(openings, (std::set<int>{ATK_LEFT_JAP, ATK_RIGHT_LKICK}));
}

TEST_F(Fighter, CarriesTwoHandedObjectsUnlessThrowing) {
    hero->getObject(OBJ_BAT);
    EXPECT_EQ(hero->m_fAngle[rig::SLOT_LHAND], 0);
    hero->getObject(OBJ_MACHINEGUN);
    EXPECT_EQ(hero->m_fAngle[rig::SLOT_LHAND], 120);

    hero->getObject(OBJ_TIRE);
    hero->m_iState = ACT_DEAD; // a state that poses nothing
    for (const bool isThrowing : {false, true}) {
        hero->m_bThrowing = isThrowing;
        // 5 is a value no grip sets here, so finding it after the step proves the arm was left
        // alone. When not throwing, the step puts the tyre grip of -60 back.
        hero->m_fAngle[rig::SLOT_LHAND] = 5;
        step();
        EXPECT_EQ(hero->m_fAngle[rig::SLOT_LHAND], isThrowing ? 5 : -60);
    }
}

TEST_F(Fighter, TheGaugeNeverRunsBackwardsOrDividesByZero) {
    // 30 of 120 fills a quarter. The others must give an empty bar: -5 of 120 would mirror it, 0 /
    // 0 is not a number, and 10 / 0 is infinite.
    for (const auto& [hp, maxHp, fill] : {std::tuple{30.0f, 120.0f, 0.25f}, {-5, 120, 0}, {0, 0, 0}, {10, 0, 0}}) {
        hero->m_fHp = hp;
        hero->m_fMaxHp = maxHp;
        step();
        EXPECT_EQ(hero->m_pHpFrame->scaleX(), fill) << hp << " of " << maxHp;
    }
}

TEST_F(Fighter, TheKnockedOutCannotBeSelected) {
    // Selecting him while he stands shows that the box can appear, so its absence below is due to
    // the knock-out.
    hero->SelectCharacter(true);
    EXPECT_TRUE(hero->m_pNameBox->isShown());

    hero->m_iState = ACT_DEAD;
    step();
    hero->SelectCharacter(true);
    EXPECT_FALSE(hero->m_pNameBox->isShown());
    EXPECT_FALSE(hero->m_pSelectRing->isShown());
    EXPECT_EQ(hero->m_pShadow->frameName(), "tombstone5.png");
}

TEST_F(Fighter, AKnockOutHidesTheLookLayersThatAreWornAndTheBadgesOfItsKind) {
    struct Case {
        gallery::Character who;
        bool hidesBadgeA;
        bool hidesBadgeB;
    };
    const Case cases[] = {
        {{.id = CHAR_TEAM_HERO}, true, true},
        {{.id = CHAR_ROSTER_01}, true, false},
        {{.type = TYPE_MERCENARY_1, .id = CHAR_MERCENARY_1}, true, false},
        {{.type = TYPE_ROBOT, .id = CHAR_ROBOT}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who.id);
        hero = gallery::makeFighter(layer, c.who);
        // Zero for body2 must leave the body overlay showing, while the nonzero cap2 and head2
        // make theirs disappear with the knock-out.
        hero->m_Look.body2 = 0;
        hero->m_Look.cap2 = hero->m_Look.head2 = 1;
        // Everything is shown first, so whatever is hidden afterwards was hidden by the step and
        // not by the way this character was built.
        for (Sprite* worn : {hero->m_pBodyOverlay, hero->m_pCapOverlay, hero->m_pHeadOverlay, hero->m_pExtraPartA,
                             hero->m_pExtraPartB}) {
            worn->setVisible(true);
        }
        hero->m_iState = ACT_DEAD;
        step();
        EXPECT_TRUE(hero->m_pBodyOverlay->isVisible());
        EXPECT_FALSE(hero->m_pCapOverlay->isVisible());
        EXPECT_FALSE(hero->m_pHeadOverlay->isVisible());
        // EXPECT_NE because the two flags are opposites: a badge that should be hidden must not be
        // visible.
        EXPECT_NE(hero->m_pExtraPartA->isVisible(), c.hidesBadgeA);
        EXPECT_NE(hero->m_pExtraPartB->isVisible(), c.hidesBadgeB);
        EXPECT_FALSE(hero->m_pBody->isVisible());
    }
}

TEST_F(Fighter, OverlaysLastAsLongAsTheirStatusAndEndWithAKnockOut) {
    hero->m_iRosinTime = hero->m_iChaosView = 1;
    hero->m_iBuff = STATUS_POWER;
    step();
    EXPECT_EQ(shownIn(StatusOverlays::Rosin), 11);
    EXPECT_EQ(shownIn(StatusOverlays::Chaos), 0);
    // The chaos sprites are late: none on the first step, four by the eleventh.
    step(10);
    EXPECT_EQ(shownIn(StatusOverlays::Chaos), 4);
    EXPECT_EQ(shownIn(StatusOverlays::Power), 2);

    hero->m_iChaosView = 0;
    step();
    EXPECT_EQ(shownIn(StatusOverlays::Chaos), 0);

    hero->m_iState = ACT_DEAD;
    step();
    EXPECT_EQ(shownIn(StatusOverlays::Rosin) + shownIn(StatusOverlays::Power), 0);
}

TEST_F(Fighter, ThePowerGlowPulsesEveryEightStepsAfterItsFlare) {
    hero->m_iBuff = STATUS_POWER;
    // Passes the flare. The loop then covers three full pulses: large on steps 22 to 24, small on
    // 25 to 29, large again from step 30.
    step(21);
    for (int i = 0; i < 24; ++i) {
        step();
        EXPECT_EQ(first(StatusOverlays::Power).scale(), i % 8 < 3 ? 4.5f : 2) << "step " << 21 + i;
    }
}

TEST_F(Fighter, ANewBuffStartsOverOnlyWhenItUsesTheOtherSprites) {
    hero->m_iBuff = STATUS_POWER;
    step(30);
    hero->m_iBuff = STATUS_HEALTH;
    step();
    EXPECT_EQ(shownIn(StatusOverlays::Power), 0);
    EXPECT_EQ(first(StatusOverlays::Buff).frameName(), "Attack_Effect5-26.png");

    // Health and speed share the Buff sprites, so changing between them carries on at picture 31
    // instead of going back to 26. The change from power above used other sprites and did start
    // over.
    step(26);
    hero->m_iBuff = STATUS_SPEED;
    step();
    EXPECT_EQ(first(StatusOverlays::Buff).frameName(), "Attack_Effect5-31.png");
}

TEST_F(Fighter, TheStenchHurriesWhateverSetsNoSpeedOfItsOwn) {
    hero->m_iHurrayTime = 1;
    step(2);
    EXPECT_EQ(hero->m_fAniSpeed, 1.5f);
    EXPECT_EQ(shownIn(StatusOverlays::Hurray), 10);
}

} // namespace
} // namespace mv
