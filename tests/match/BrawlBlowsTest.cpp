// Blows, and what comes of them.

#include <map>
#include <set>

#include "match/BrawlTest.h"
#include "match/brawl/Attacks.h"
#include "match/brawl/Collisions.h"
#include "match/brawl/Damage.h"
#include "match/brawl/Objects.h"
#include "match/brawl/Recovery.h"

namespace mv::match {
namespace {

class BrawlBlowsTest : public BrawlTest {
protected:
    // Undoes what the last blow did, so that each blow meets the same fighter. Buffs, weight and
    // anything in his hands stay as the test has set them.
    static void standUp(myHero& fighter, float facing) {
        fighter.m_iState = ACT_WAIT;
        fighter.m_iGuardTime = 0;
        fighter.m_fFacing = facing;
        fighter.m_fHp = fighter.m_fMaxHp;
    }

    /// The hit points lost in each state that many blows of 12 to the right leave the target in.
    std::map<int, float> outcomes(myHero& target, float facing) {
        std::map<int, float> losses;
        for (int i = 0; i < 1000; ++i) {
            standUp(target, facing);
            set_Hitted(brawl(), target, {1, 12});
            // A later blow overwrites an earlier one with the same outcome, so the map holds one
            // loss for each state. A thousand blows give the rarer outcomes their chance to
            // appear.
            losses[target.m_iState] = target.m_fMaxHp - target.m_fHp;
        }
        return losses;
    }

    /// The moment at which a jab lands.
    void jab(myHero& attacker, int blows = 1) {
        // Sets up the attack by hand and tests for contact once, without playing the animation.
        // `blows` is how many foes this one jab may still strike.
        attacker.m_iState = ACT_ATTACK;
        attacker.m_iAttack = ATK_LEFT_JAP;
        attacker.m_iMultiHit = blows;
        chk_Attck_Collision(brawl(), attacker);
    }

    /// Too heavy to defend himself against what comes from the left.
    myHero& addEasyMark(Point place) {
        myHero& mark = addPlayer(SIDE_RIGHT, CHAR_ROSTER_00, place);
        mark.m_iWeight = BUILD_FAT;
        mark.m_fFacing = 1;
        return mark;
    }
};

TEST_F(BrawlBlowsTest, ABlowIsDodgedGuardedOrTaken) {
    using Losses = std::map<int, float>;
    myHero& target = addPlayer(SIDE_RIGHT, CHAR_ROSTER_00, {500, 200});
    target.m_Player.dodge.lv = 10;
    // The blow travels to the right, so a target facing -1 looks towards it and one facing 1 is
    // struck from behind. Of the 12 points a dodge costs none, a guard 4 and a plain hit all 12.
    EXPECT_EQ(outcomes(target, -1), (Losses{{ACT_ESCAPE, 0}, {ACT_GUARD, 4}, {ACT_HITTED, 12}}));

    target.m_iBuff = STATUS_HEALTH;
    // The same blow under this buff: a guard now takes the whole of it, and a hit costs half, 6 of
    // 12.
    EXPECT_EQ(outcomes(target, -1), (Losses{{ACT_ESCAPE, 0}, {ACT_GUARD, 0}, {ACT_HITTED, 6}}));
    target.m_iBuff = kNothing;

    target.m_iWeight = BUILD_MUSCLE;
    EXPECT_EQ(outcomes(target, 1), (Losses{{ACT_HITTED, 12}})) << "the heavy are helpless from behind";

    // The weight is still the heavy one, but facing the blow: it is the bat that now leaves him
    // nothing except the hit.
    lay(OBJ_BAT, {900, 300});
    takeInHand(brawl(), target, 5, 3);
    EXPECT_EQ(outcomes(target, -1), (Losses{{ACT_HITTED, 12}})) << "and so is anybody with full hands";
}

TEST_F(BrawlBlowsTest, NobodyDodgesHisWayOutOfAKnockOut) {
    myHero& target = addPlayer(SIDE_RIGHT, CHAR_ROSTER_00, {500, 200});
    target.m_Player.dodge.lv = 10;
    // A blow worth all his hit points knocks him out. The 200 that follow give the high dodge
    // level ample chance to turn the flight into a dodge.
    save_CounterHitted(brawl(), target, {1, target.m_fHp});
    for (int i = 0; i < 200; ++i) {
        set_Hitted(brawl(), target, {1, 12});
        ASSERT_EQ(target.m_iState, ACT_FLY);
    }
}

TEST_F(BrawlBlowsTest, AThrowerHitAsHeLetsGoDropsTheObject) {
    myHero& thrower = addPlayer(SIDE_LEFT, CHAR_ROSTER_00, {300, 200});
    const myObjClass& ball = lay(OBJ_BALL, {900, 300});
    takeInHand(brawl(), thrower, 5, 2);
    set_myAttack(brawl(), thrower);
    // Stops in the short gap where the hand has let go but the object still counts as carried. A
    // blow landing there must release the object, or it would stay tied to a thrower who no longer
    // holds it.
    ASSERT_TRUE(stepUntil([&] { return !thrower.m_bHolding; }, 60));
    ASSERT_EQ(ball.m_iState, OBJ_CARRIED);

    set_Hitted(brawl(), thrower, {1, 12});
    EXPECT_FALSE(isCarrying(thrower));
    EXPECT_EQ(ball.m_iState, OBJ_FALLING);
}

TEST_F(BrawlBlowsTest, AJabCoversTheSameGroundInEveryWindow) {
    for (const auto& [factor, uiScale] : {std::pair{1.0f, 1.0f}, {3.0f, 1.5f}, {4.0f, 2.0f}}) {
        // The window has to be set before `begin`, so that the brawl and its fighters are built
        // for the new scale.
        setWindow(Size{480, 320} * factor, factor, uiScale);
        begin();
        myHero& attacker = addPlayer(SIDE_LEFT, CHAR_ROSTER_01, {500, 200});
        // The mark stands 40 ahead and 21 off the attacker's line, still within the jab. Should
        // any of these distances fail to scale with the window, one of the factors would miss.
        const myHero& mark = addEasyMark({540, 221});
        jab(attacker);
        EXPECT_EQ(mark.m_iState, ACT_HITTED) << "factor " << factor;
        // Dividing by the world unit brings the height back to the units of the placement, so 251
        // is expected for each factor.
        EXPECT_NEAR(mark.m_pCamTarget->y() / kWorldUnit, 221 + 30, 5) << "factor " << factor;
    }
}

TEST_F(BrawlBlowsTest, TheSideJudgesRunAndTheUmpireHitsBackOnceMyTeamHasGrown) {
    const auto reactions = [this](int look, int teamLevel) {
        begin();
        brawl().m_Team1.lv = teamLevel;
        myHero& judge = addJudge(look, {500, 200});
        std::set<int> states;
        for (int i = 0; i < 40; ++i) {
            // A blow without damage, so that the judge can take 40 of them and still react.
            // Everything he does at leisure counts as waiting, which leaves just the notable
            // reactions in the set.
            save_HittedStatus(brawl(), judge, {1, 0});
            stepUntil([&] { return judge.m_iState != ACT_HITTED; }, 60);
            states.insert(isAtLeisure(judge) ? ACT_WAIT : judge.m_iState);
        }
        return states;
    };
    EXPECT_EQ(reactions(1, 1), std::set<int>{ACT_WAIT});
    EXPECT_EQ(reactions(1, 2), (std::set<int>{ACT_WAIT, ACT_DASH_ATTACK}));
    const std::set<int> ofSideJudge = reactions(2, 10);
    // Checked by membership, as the side judge may also do other things. What matters is that he
    // runs, and that even a team level of 10 does not make him hit back.
    EXPECT_TRUE(ofSideJudge.contains(MOVE_RUN));
    EXPECT_FALSE(ofSideJudge.contains(ACT_DASH_ATTACK));
}

TEST_F(BrawlBlowsTest, AJabStrikesFoesInFrontWhileItHasBlowsLeft) {
    myHero& attacker = addFan(SIDE_LEFT, FAN_ORANGE, {500, 200});
    const myHero& friendly = addPlayer(SIDE_LEFT, CHAR_ROSTER_00, {540, 200});
    const myHero& behind = addEasyMark({460, 200});
    const myHero& above = addEasyMark({540, 230});
    const myHero& first = addEasyMark({560, 200});
    const myHero& second = addEasyMark({540, 190});
    const myHero& third = addEasyMark({520, 200});
    attacker.m_iBuff = STATUS_POWER;
    jab(attacker, 2);

    // The two blows go to the foes added first, not to the nearest: `third` stands only 20 away
    // but finds the jab used up. The others are spared for their side, for being behind, or for
    // standing 30 off the line.
    for (const myHero* hit : {&first, &second}) EXPECT_EQ(hit->m_fHp, 81);
    for (const myHero* spared : {&friendly, &behind, &above, &third}) EXPECT_EQ(spared->m_iState, ACT_WAIT);
    EXPECT_EQ(brawl().m_iMatchScore, 2);

    // While the chaos timer runs, being on the same side no longer protects the teammate.
    attacker.m_iChaosTimer = 10;
    jab(attacker);
    EXPECT_NE(friendly.m_iState, ACT_WAIT);
}

TEST_F(BrawlBlowsTest, EveryCriticalShowsItsMark) {
    myHero& attacker = addPlayer(SIDE_LEFT, CHAR_TEAM_HERO, {500, 200});
    myHero& target = addEasyMark({560, 200});
    for (int criticals = 0; criticals < 2;) {
        standUp(target, 1);
        jab(attacker);
        // A loss of exactly the attacker's power is an ordinary hit and is tried again. The mark
        // can neither dodge nor guard, so any other loss means a critical.
        if (target.m_fHp == target.m_fMaxHp - attacker.m_fPower) continue;
        ++criticals;
        // By 20 the mark is fully opaque and by 50 it has faded out. The second critical proves
        // that the opacity is restored after the first fade.
        play(20);
        EXPECT_TRUE(attacker.m_pCriticalMark->isVisible());
        EXPECT_EQ(attacker.m_pCriticalMark->opacity(), 255);
        play(30);
        EXPECT_EQ(attacker.m_pCriticalMark->opacity(), 0);
    }
}

TEST_F(BrawlBlowsTest, AKnockOutInjuresAWornPlayerAndPassesControlOn) {
    myHero& fresh = addPlayer(SIDE_LEFT, CHAR_ROSTER_00, {300, 200});
    myHero& worn = addPlayer(SIDE_LEFT, CHAR_ROSTER_01, {500, 200});
    const myHero& survivor = addPlayer(SIDE_LEFT, CHAR_ROSTER_02, {700, 200});
    fresh.m_Player.condition = MAX_CONDITION(1) / 2 + 17;
    worn.m_Player.condition = 10;
    // Selections count from 0 in the order of adding, so 1 is the worn player. Index 0 is knocked
    // out as well, which leaves 2, the survivor, to take over.
    brawl().m_iSelected = 1;
    for (myHero* victim : {&fresh, &worn}) save_HittedStatus(brawl(), *victim, {1, 1000});

    ASSERT_TRUE(
        stepUntil([&] { return fresh.m_iPresence == PRESENCE_GONE && worn.m_iPresence == PRESENCE_GONE; }, 300));
    EXPECT_FALSE(fresh.m_Player.isInjured());
    EXPECT_EQ(worn.m_Player.season_out, 1);
    // Which part of the body is hurt may vary, so the test looks at the sum: one injury of 6 in
    // all.
    EXPECT_EQ(worn.m_Player.arm_wounded + worn.m_Player.leg_wounded + worn.m_Player.back_wounded, 6);
    EXPECT_EQ(brawl().m_iSelected, 2);
    EXPECT_TRUE(survivor.m_bSelected);
}

TEST_F(BrawlBlowsTest, AKnockOutLeavesAnEmptyOrFullSelectionAlone) {
    // Neither value points to a single player, so there is no control to pass on when one goes
    // down.
    for (int selection : {SELECTED_ALL, SELECTED_NONE}) {
        begin();
        myHero& victim = addPlayer(SIDE_LEFT, CHAR_ROSTER_00, {300, 200});
        addPlayer(SIDE_LEFT, CHAR_ROSTER_01, {500, 200});
        brawl().m_iSelected = selection;
        save_HittedStatus(brawl(), victim, {1, 1000});
        EXPECT_TRUE(stepUntil([&] { return victim.m_iPresence == PRESENCE_GONE; }, 300));
        EXPECT_EQ(brawl().m_iSelected, selection);
        EXPECT_TRUE(brawl().use_SpecialAttack(SKILL_SHIELD));
    }
}

TEST_F(BrawlBlowsTest, InTheRobotChallengeOnlyTheRobotAnswersAtTheEndOfAReaction) {
    const struct {
        int kind, side, role, reaction;
        bool stays;
    } cases[] = {
        {MATCH_R2B2, SIDE_LEFT, CHAR_MERCENARY_1, ACT_GUARD, true},
        {MATCH_R2B2, SIDE_RIGHT, CHAR_MERCENARY_1, ACT_HITTED, true},
        {MATCH_R2B2, SIDE_RIGHT, CHAR_MERCENARY_1, ACT_GUARD, true},
        {MATCH_R2B2, SIDE_RIGHT, CHAR_MERCENARY_1, ACT_DOWN, true},
        {MATCH_R2B2, SIDE_LEFT, CHAR_MERCENARY_1, ACT_HITTED, false}, // my own recover from a blow
        {MATCH_R2B2, SIDE_LEFT, CHAR_MERCENARY_1, ACT_DOWN, false},   // and from a fall
        {MATCH_R2B2, SIDE_RIGHT, CHAR_ROBOT, ACT_HITTED, false},
        {MATCH_R2B2, SIDE_RIGHT, CHAR_ROBOT, ACT_DOWN, false},
        {MATCH_LEAGUE, SIDE_LEFT, CHAR_MERCENARY_1, ACT_GUARD, false},
        {MATCH_LEAGUE, SIDE_RIGHT, CHAR_MERCENARY_1, ACT_HITTED, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " side " << c.side << " role " << c.role << " in " << c.reaction);
        begin();
        brawl().m_iKind = c.kind;
        myHero& fighter = addPlayer(c.side, c.role, {500, 200});
        // For the robot this compares the class with itself and always holds; it is the other
        // roles that must have become mercenaries.
        ASSERT_EQ(fighter.m_iClass, c.role == CHAR_ROBOT ? fighter.m_iClass : CLASS_MERCENARY);
        fighter.m_iState = c.reaction;
        // Long enough for a reaction to run its course, so whoever is still in it afterwards has
        // been left there on purpose.
        step(100);
        EXPECT_EQ(fighter.m_iState == c.reaction, c.stays);
        // Goes on with my own fighter who stayed in his guard, the first row of the table.
        if (c.side != SIDE_LEFT || !c.stays) continue;

        // Until a new blow moves him on: my own recover from that one.
        save_HittedStatus(brawl(), fighter, {1, 5});
        EXPECT_TRUE(stepUntil([&] { return isAtLeisure(fighter); }, 200));
    }
}

TEST_F(BrawlBlowsTest, ABetWeighsOnItsSideOnlyInAWatchedMatch) {
    myHero& fighter = addPlayer(SIDE_RIGHT, CHAR_MERCENARY_3, {300, 200});
    // Measured before there is a bet, to compare both rounds with.
    const Point fairReach = fighter.m_ptReach;
    game().betSig = BET_RIGHT;
    game().betCnt = 3;
    for (bool watched : {false, true}) {
        brawl().m_bWatched = watched;
        // Both rounds start from the same range, so that the bet alone can change the reach. With
        // 3 staked on his side, a watched fighter loses 3 by 2 world units.
        fighter.m_ptAttackRange = worldUnits(140, 15);
        brawl().measure(fighter);
        EXPECT_EQ(fighter.m_ptReach, watched ? fairReach - worldUnits(3, 2) : fairReach);

        // Puts him back at the end of a reaction, as the round before may have left him in a dash
        // attack.
        halt(fighter);
        fighter.m_iState = ACT_HITTED;
        do_Hitted(brawl(), fighter);
        EXPECT_EQ(fighter.m_iState == ACT_DASH_ATTACK, !watched) << "he always strikes back, unless he is bet on";
    }
}

TEST_F(BrawlBlowsTest, AnEarlierSpinDoesNotDragLaterBlowsBackward) {
    myHero& fighter = addPlayer(SIDE_LEFT, CHAR_ROSTER_00, {500, 200});
    lay(OBJ_BAT, {900, 300});
    takeInHand(brawl(), fighter, 5, 3);
    fighter.m_iSpecialAttack = ATK_BAT_SPIN;
    fighter.m_iComboCnt = 3;
    set_myAttack(brawl(), fighter);
    ASSERT_TRUE(stepUntil([&] { return fighter.m_iState != ACT_ATTACK; }, 200));
    // He began at 500. Ending up further right means that the blows after the spin carried him
    // forward again.
    EXPECT_GT(fighter.m_pRoot->x(), 500 * kWorldUnit);
}

TEST_F(BrawlBlowsTest, SomebodyRunningInStrikesAtWhomHeMeets) {
    addDummy({700, 200});
    // He runs in from 1200 towards 300 and has to pass the foe at 700. Counting as on the field
    // while still to the right of 700 shows that he stopped for the foe rather than finishing his
    // run.
    myHero& runner = addPlayer(SIDE_LEFT, CHAR_ROSTER_00, {1200, 200});
    runner.m_fLastX = 0;
    runner.m_iPresence = PRESENCE_ENTERING;
    runner.m_iState = MOVE_RUN;
    runner.m_ptWanderTarget = worldUnits(300, 200);
    setRunning(runner);
    headFor(runner, runner.m_ptWanderTarget);
    ASSERT_TRUE(stepUntil([&] { return isOnField(runner); }, 300));
    EXPECT_GT(runner.m_pRoot->x(), 700 * kWorldUnit);
}

TEST_F(BrawlBlowsTest, AFighterKnockedIntoTheAirBouncesTwiceThenLiesDown) {
    myHero& fighter = addPlayer(SIDE_LEFT, CHAR_ROSTER_00, {300, 200});
    fighter.m_iState = ACT_FLY;
    fighter.m_ptVelocity = worldUnits(8, 10);
    fighter.m_ptAccel = {0, brawl().field.gravity()};
    // Lifted a little above his shadow, so that the flight does not start on the ground.
    fighter.m_pRoot->setY(fighter.m_pShadow->y() + kWorldUnit);

    std::vector<float> speeds;
    for (int steps = 0; fighter.m_iState == ACT_FLY && steps < 300; ++steps) {
        const int bounces = fighter.m_iBounce;
        step();
        // Records the horizontal speed just after each bounce. A bounce halves it: 8 becomes 4,
        // then 2.
        if (fighter.m_iBounce > bounces) speeds.push_back(fighter.m_ptVelocity.x / kWorldUnit);
    }
    ASSERT_EQ(fighter.m_iState, ACT_DOWN);
    ASSERT_EQ(speeds.size(), 2u);
    EXPECT_NEAR(speeds[0], 4, 0.01);
    EXPECT_NEAR(speeds[1], 2, 0.01);
    EXPECT_EQ(fighter.m_pRoot->y(), fighter.m_pShadow->y());

    int lying = 0;
    // The bound of 100 keeps a fighter who never gets up from hanging the test; the count then
    // fails to be 30.
    while (fighter.m_iState == ACT_DOWN && lying < 100) {
        step();
        ++lying;
    }
    EXPECT_EQ(lying, 30);
    EXPECT_TRUE(isAtLeisure(fighter));
}

TEST_F(BrawlBlowsTest, OnlyTheComputersPlayersGetTheirConditionBackOnTheGround) {
    for (const bool watched : {false, true}) {
        for (const int side : {SIDE_LEFT, SIDE_RIGHT}) {
            begin();
            brawl().m_bWatched = watched;
            myHero& fighter = addPlayer(side, CHAR_ROSTER_00, {300, 200}, 6);
            fighter.m_Player.condition = 0;
            fighter.m_iState = ACT_DOWN;
            fighter.m_iGuardTime = 30;
            step();
            // In a watched match the computer plays both sides, otherwise the right one alone.
            // Those players come back to two thirds of their maximum; mine stay at 0.
            const bool restores = watched || side == SIDE_RIGHT;
            EXPECT_EQ(fighter.m_Player.condition, restores ? MAX_CONDITION(6) * 2 / 3 : 0) << watched << side;
        }
    }
}

TEST_F(BrawlBlowsTest, AFullComboEndsInAStepBackOnlyForTheDefensive) {
    // Only defensive fighters step back. Level 5 does not improve the odds by itself: the short
    // and skinny one gets 1 in 3, the tall and muscular one stays at 1 in 8.
    const struct {
        int tendency, level, height, weight;
        double odds;
    } cases[] = {
        {TENDENCY_DEFENSIVE, 3, HEIGHT_MID, BUILD_BASIC, 1.0 / 8},
        {TENDENCY_DEFENSIVE, 5, HEIGHT_SHORT, BUILD_SKINNY, 1.0 / 3},
        {TENDENCY_DEFENSIVE, 5, HEIGHT_TALL, BUILD_MUSCLE, 1.0 / 8},
        {TENDENCY_NORMAL, 5, HEIGHT_MID, BUILD_BASIC, 0},
        {TENDENCY_AGGRESSIVE, 3, HEIGHT_MID, BUILD_BASIC, 0},
    };
    constexpr int kTries = 4000;
    for (const auto& c : cases) {
        begin();
        myHero& fighter = addPlayer(SIDE_LEFT, CHAR_ROSTER_00, {500, 200}, c.level);
        fighter.m_iTendency = c.tendency;
        fighter.m_iHeight = c.height;
        fighter.m_iWeight = c.weight;
        int steps = 0;
        for (int i = 0; i < kTries; ++i) {
            fighter.m_iState = ACT_ATTACK;
            // A combo is full when its count has reached the fighter's level.
            fighter.m_iComboCnt = c.level;
            Attck_After_Status(brawl(), fighter);
            if (fighter.m_iState == ACT_ESCAPE) ++steps;
            EXPECT_EQ(fighter.m_iRestTime, 30);
        }
        // With 4000 tries, chance moves the share by less than 0.01 as a rule. The margin of 0.025
        // leaves room for that and still tells 1/8 from both 0 and 1/3.
        EXPECT_NEAR(static_cast<double>(steps) / kTries, c.odds, 0.025) << c.tendency << " at level " << c.level;
    }
}

} // namespace
} // namespace mv::match
