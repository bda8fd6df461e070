// Skills, the fans' specialities, and the player's orders.

#include "match/BrawlTest.h"
#include "match/brawl/Attacks.h"
#include "match/brawl/Crowd.h"
#include "match/brawl/Damage.h"
#include "match/brawl/Skills.h"
#include "match/brawl/Specials.h"

namespace mv::match {
namespace {

// Adds a way to play a fighter's skills to their end and list them, so that a test can compare
// order and repeats in one go.
class BrawlSkillsTest : public BrawlTest {
protected:
    /// Steps until the fighter has nothing more to perform, and gives the skills that it went through.
    std::vector<int> perform(const myHero& fighter) {
        std::vector<int> skills;
        // A skill is first pending and then performed as a special attack. Both have to be over,
        // or the loop would stop between the two.
        for (int steps = 0; fighter.m_iPendingSkill > 0 || fighter.m_iState == ACT_SPECIAL_ATTACK; ++steps) {
            // The empty list stands for a performance that does not end; it matches none of the
            // expected lists, so the comparison fails.
            if (steps > 3000) return {};
            const int pending = fighter.m_iPendingSkill;
            step();
            // A skill is noted when it stops being the pending one. A repeated skill therefore
            // counts once for each time that it was pending, which is how the repeats show up in
            // the list.
            if (pending > 0 && fighter.m_iPendingSkill != pending) skills.push_back(pending);
        }
        return skills;
    }
};

TEST_F(BrawlSkillsTest, EverySkillDoesItsWorkAndEnds) {
    for (int skill = SKILL_DRAGON_PUNCH; skill <= SKILL_DEADLY_ARMPIT_SMELL; ++skill) {
        SCOPED_TRACE(skill);
        begin();
        const myHero& fighter = addPlayer(SIDE_LEFT, CHAR_TEAM_HERO, {150, 200});
        // Five foes 30 units apart across the depth of the field, so that a skill that does not
        // keep to the fighter's own line can still find somebody.
        for (float y : {140.0f, 170.0f, 200.0f, 230.0f, 260.0f}) addDummy({600, y});
        ASSERT_TRUE(brawl().use_basic_skill(0, skill));
        EXPECT_FALSE(brawl().use_basic_skill(0, skill)) << "one at a time";

        // One performance plus the repeats of its rule: with two repeats the list holds the skill
        // three times.
        EXPECT_EQ(perform(fighter), std::vector(1 + skillRule(skill).repeats, skill));
        EXPECT_FALSE(fighter.m_bHolding);
        // Root and shadow at the same height mean that he has landed.
        EXPECT_EQ(fighter.m_pRoot->y(), fighter.m_pShadow->y());
        // The outcome is read a little later, so that an effect that arrives after the performance
        // still counts.
        step(30);
        if (isBuffSkill(skill)) {
            EXPECT_EQ(fighter.m_iBuff, skillRule(skill).buff);
            EXPECT_FALSE(brawl().use_SpecialAttack(SKILL_SHIELD)) << "one buff at a time";
        } else {
            // One hurt foe is enough, as skills differ in how many they reach.
            EXPECT_TRUE(std::ranges::any_of(brawl().m_pRoster2, [](auto* foe) { return foe->m_fHp < foe->m_fMaxHp; }));
        }
    }
}

TEST_F(BrawlSkillsTest, TheRobotChainsTheSkillsOfItsButtonButNotThoseOfItems) {
    const myHero& robot = addPlayer(SIDE_LEFT, CHAR_ROBOT, {300, 200}, 9);
    addDummy({600, 200});
    // Asked for as an item's skill, it has to stay alone, although the same skill opens the
    // robot's chain below.
    ASSERT_TRUE(brawl().use_SpecialAttack(SKILL_DEADLY_ARMPIT_SMELL));
    EXPECT_EQ(perform(robot), std::vector<int>{SKILL_DEADLY_ARMPIT_SMELL});

    // The next request waits until he is at leisure, so that it is not refused because of the
    // first skill.
    ASSERT_TRUE(stepUntil([&] { return isAtLeisure(robot); }, 600));
    // The button names no skill here; the three that follow come from the robot himself.
    ASSERT_TRUE(brawl().use_basic_skill(0, SKILL_NONE));
    EXPECT_EQ(perform(robot), (std::vector<int>{SKILL_DEADLY_ARMPIT_SMELL, SKILL_BUDDHA_HAND, SKILL_SHIELD}));
}

TEST_F(BrawlSkillsTest, TheComputerUsesItsSkillsWhenInTrouble) {
    // The cases come in pairs around each limit. The team hero acts at 0.45 of his health but not
    // at 0.55, the mercenary at 0.35 but not at 0.45, and at level 6 but not at 5. The same team
    // hero on the left side does nothing, as that side is the player's.
    const struct {
        int side, id, level;
        float health;
        int skill;
    } kCases[] = {
        {SIDE_RIGHT, CHAR_TEAM_HERO, 1, 0.45f, SKILL_MACH_SWING},
        {SIDE_RIGHT, CHAR_TEAM_HERO, 1, 0.55f, kNothing},
        {SIDE_LEFT, CHAR_TEAM_HERO, 1, 0.45f, kNothing},
        {SIDE_RIGHT, CHAR_MERCENARY_3, 6, 0.35f, SKILL_MAGIC_STICK},
        {SIDE_RIGHT, CHAR_MERCENARY_3, 6, 0.45f, kNothing},
        {SIDE_RIGHT, CHAR_MERCENARY_3, 5, 0.35f, kNothing},
        {SIDE_RIGHT, CHAR_ROBOT, 7, 0.35f, SKILL_RAT_TAIL_SWING},
    };
    for (const auto& [side, id, level, health, skill] : kCases) {
        begin();
        myHero& fighter = addPlayer(side, id, {200, 200}, level);
        // The opponent's side is worked out as 3 - side, which holds only as long as the two sides
        // are numbered 1 and 2.
        addPlayer(3 - side, CHAR_ROSTER_00, {800, 200});
        fighter.m_fHp *= health;
        step();
        EXPECT_EQ(fighter.m_iPendingSkill, skill) << id << " at level " << level << ", health " << health;
    }
}

TEST_F(BrawlSkillsTest, TheIronTackleStrikesEveryoneInItsWayThroughAThickCrowd) {
    const myHero& fighter = addPlayer(SIDE_LEFT, CHAR_TEAM_HERO, {100, 200});
    // The places are kept from the start, because a dummy that is hit may no longer stand where it
    // was put.
    std::vector<std::pair<Point, const myHero*>> crowd;
    // 21 columns by 14 rows, 294 dummies in all.
    for (float x = 300; x <= 800; x += 25) {
        for (float y = 100; y <= 360; y += 20) crowd.emplace_back(Point{x, y}, &addDummy({x, y}));
    }
    ASSERT_TRUE(brawl().use_basic_skill(0, SKILL_IRON_TACKLE));
    ASSERT_TRUE(stepUntil([&] { return fighter.m_iSpecialAttack == ATK_LEFT_TACKLE; }, 600));

    // Back from world coordinates to units, in which the places of the crowd are kept.
    const float line = fighter.m_pShadow->y() / kWorldUnit;
    float from = fighter.m_pShadow->x() / kWorldUnit;
    float to = from;
    while (fighter.m_iState == ACT_SPECIAL_ATTACK) {
        step();
        // The stretch covered is widened step by step, so it holds whichever way he runs.
        from = std::min(from, fighter.m_pShadow->x() / kWorldUnit);
        to = std::max(to, fighter.m_pShadow->x() / kWorldUnit);
    }
    int inTheWay = 0;
    for (const auto& [place, dummy] : crowd) {
        if (std::abs(place.y - line) > 30 || place.x < from || place.x > to) continue;
        ++inTheWay;
        EXPECT_LT(dummy->m_fHp, dummy->m_fMaxHp) << "at " << place.x << ", " << place.y;
    }
    // Three rows need at least 14 columns to exceed 40, so a tackle that breaks off early in the
    // crowd fails here, even if it struck everybody up to that point.
    EXPECT_GT(inTheWay, 40);
}

TEST_F(BrawlSkillsTest, ASkillWaitsUntilTheFighterIsFreeForIt) {
    for (const int busy : {ACT_ATTACK, ACT_FLY, ACT_DOWN, ACT_DEAD}) {
        SCOPED_TRACE(busy);
        begin();
        myHero& fighter = addPlayer(SIDE_LEFT, CHAR_TEAM_HERO, {300, 200});
        // Set directly instead of through use_basic_skill(), so that only the start of the skill
        // is tested and not the request.
        fighter.m_iPendingSkill = SKILL_DRAGON_PUNCH;
        fighter.m_iState = busy;
        Set_Special_Attack(brawl(), fighter);
        EXPECT_EQ(fighter.m_iState, busy);
        // Being hit does not hold the skill back: the same call now begins it, with the power-up
        // as its first attack.
        fighter.m_iState = ACT_HITTED;
        Set_Special_Attack(brawl(), fighter);
        EXPECT_EQ(fighter.m_iSpecialAttack, ATK_POWER_UP);
    }
}

TEST_F(BrawlSkillsTest, TheLightningBallGoesOffOnlyFromItsSpotAndAFreshGunFiresFiveBursts) {
    myHero& thrower = addPlayer(SIDE_LEFT, CHAR_TEAM_HERO, {500, 200});
    // A foe is close by, yet the thrower must not throw from where he stands.
    addDummy({560, 200});
    ASSERT_TRUE(brawl().use_basic_skill(0, SKILL_LIGHTNING_BALL));
    ASSERT_TRUE(stepUntil([&] { return thrower.m_iSpecialAttack == ATK_THROW_LIGHTNING_BALL; }, 600));
    // The spot lies in the outer quarter at either end: were the right edge at 1000, x would have
    // to be below 250 or above 750.
    const float edge = brawl().field.m_fRightX / 4;
    EXPECT_TRUE(thrower.m_pShadow->x() < edge || thrower.m_pShadow->x() > 3 * edge) << thrower.m_pShadow->x();

    begin();
    myHero& gunner = addPlayer(SIDE_LEFT, CHAR_TEAM_HERO, {150, 200});
    addDummy({600, 200});
    // A large durability left in his hands beforehand must not change the number of bursts.
    gunner.m_iHeldDurability = 100;
    ASSERT_TRUE(brawl().use_basic_skill(0, SKILL_MACHINE_BALL_GUN));
    // The braces turn the constant into an int, so that the vector has the type that perform()
    // returns; the round brackets make five copies of it.
    EXPECT_EQ(perform(gunner), std::vector(5, int{SKILL_MACHINE_BALL_GUN}));
}

TEST_F(BrawlSkillsTest, ABatSpinLastsItsTimeWhateverItHits) {
    for (const bool crowded : {false, true}) {
        begin();
        myHero& spinner = addPlayer(SIDE_LEFT, CHAR_TEAM_HERO, {300, 200});
        if (crowded) {
            // Ten dummies, from x 350 to 890, all on the spinner's line.
            for (float x = 350; x < 900; x += 60) addDummy({x, 200});
        }
        ASSERT_TRUE(brawl().use_basic_skill(0, SKILL_BAT_SPINNING));
        ASSERT_TRUE(stepUntil([&] { return spinner.m_iSpecialAttack == ATK_BAT_SPIN; }, 600));
        int spun = 0;
        // Both the attack and the state are watched, as either may change first when the spin
        // ends.
        while (spinner.m_iSpecialAttack == ATK_BAT_SPIN && spinner.m_iState == ACT_SPECIAL_ATTACK && spun < 1000) {
            step();
            ++spun;
        }
        // The same 300 steps are expected with and without foes, so hits may neither lengthen nor
        // shorten the spin.
        EXPECT_NEAR(spun, 300, 2) << crowded;
    }
}

using BrawlCrowdTest = BrawlTest;

TEST_F(BrawlCrowdTest, CheeringFansWorkOnThoseAroundThemAndLeave) {
    const struct {
        int kind;
        bool hastens, stops, confuses;
    } kCases[] = {
        {FAN_CHEERLEADER, true, false, false}, {FAN_CHILDREN, false, true, false}, {FAN_MODEL, true, false, true}};
    for (const auto& [kind, hastens, stops, confuses] : kCases) {
        SCOPED_TRACE(kind);
        begin();
        myHero& mate = addPlayer(SIDE_LEFT, CHAR_ROSTER_00, {500, 200});
        myHero& foe = addPlayer(SIDE_RIGHT, CHAR_ROSTER_00, {520, 200});
        // Both rest for longer than the test runs, so that they stay near the fan and do not fight
        // each other.
        mate.m_iRestTime = foe.m_iRestTime = 10000;
        myHero& fan = addFan(SIDE_LEFT, kind, {400, 200});
        fan.m_iTargetPriority = {CLASS_ROSTER};
        beginCheering(brawl(), fan);
        step(60);
        EXPECT_EQ(mate.m_iFastTime > 0, hastens);
        EXPECT_EQ(foe.m_iStopTimer > 0, stops);
        EXPECT_EQ(foe.m_iChaosTimer > 0, confuses);
        // The reverse effects must not occur: the foe is not hastened, and the mate is neither
        // stopped nor confused.
        EXPECT_EQ(foe.m_iFastTime + mate.m_iStopTimer + mate.m_iChaosTimer, 0);
        EXPECT_TRUE(stepUntil([&] { return fan.m_iPresence == PRESENCE_GONE; }, 1200));
    }
}

TEST_F(BrawlCrowdTest, AFanWhoseGaitHasStoppedItStillLeaves) {
    myHero& fan = addFan(SIDE_LEFT, FAN_CHEERLEADER, {400, 200});
    fan.m_iComboTime = 0;
    EXPECT_TRUE(stepUntil([&] { return fan.m_iPresence == PRESENCE_GONE; }, 1200));
}

TEST_F(BrawlCrowdTest, TheWrestlerChargesAndTheDemonstratorKeepsThrowing) {
    const myHero& wrestler = addFan(SIDE_LEFT, FAN_WRESTLER, {400, 200});
    addDummy({700, 200});
    EXPECT_TRUE(stepUntil([&] { return wrestler.m_iState == ACT_DASH_ATTACK; }, 1200));

    begin();
    // Nobody else is on the field, so he has to go on throwing without a foe.
    addFan(SIDE_LEFT, FAN_DEMO, {400, 200});
    // Throws are counted by their sound. begin() has emptied the list of sounds, so the count
    // starts at zero.
    EXPECT_TRUE(stepUntil([&] { return timesHeard("firebottle2.mp3") == 3; }, 2400));
    EXPECT_NE(find("Fire_Effect13-2.png"), nullptr);
}

TEST_F(BrawlCrowdTest, ACheeringFanLeavesByTheFarEdgeOfItsOpponents) {
    for (const int side : {SIDE_LEFT, SIDE_RIGHT}) {
        SCOPED_TRACE(side);
        begin();
        // The fan's own side has a player here and the other side none, so the way out cannot
        // depend on an opponent being present.
        addPlayer(side, CHAR_ROSTER_00, {500, 200}).m_iRestTime = 10000;
        myHero& fan = addFan(side, FAN_CHILDREN, {480, 200});
        beginCheering(brawl(), fan);
        ASSERT_TRUE(stepUntil([&] { return fan.m_iPresence == PRESENCE_GONE; }, 1200));
        const Field& field = brawl().field;
        // More than 190 units beyond the edge, so that he is not taken off while still close to
        // the field.
        const float outside = 190 * field.m_fUnit;
        if (side == SIDE_LEFT) {
            EXPECT_GT(fan.m_pRoot->x(), field.m_fRightX + outside);
        } else {
            EXPECT_LT(fan.m_pRoot->x(), field.m_fLeftX - outside);
        }
    }
}

TEST_F(BrawlCrowdTest, TheWrestlerCannotBeHitWhileHeCirclesForThreeSecondsAndCharges) {
    const myHero& wrestler = addFan(SIDE_LEFT, FAN_WRESTLER, {400, 200});
    addDummy({700, 200});
    ASSERT_TRUE(stepUntil([&] { return wrestler.m_iState == MOVE_RUN; }, 1200));
    EXPECT_EQ(timesHeard("wrestler1.mp3"), 1);

    int circling = 0;
    // Circling is followed by the approach to a foe, and he has to be guarded in each step of
    // both. Only the steps spent circling are counted.
    for (int limit = 0; isOneOf(wrestler.m_iState, MOVE_RUN, ACT_FOLLOW) && limit < 1200; ++limit) {
        EXPECT_GT(wrestler.m_iGuardTime, 0) << wrestler.m_iState;
        if (wrestler.m_iState == MOVE_RUN) ++circling;
        step();
    }
    EXPECT_NEAR(circling, 180, 2);
    EXPECT_EQ(timesHeard("wrestler2.mp3"), 1);
    // The loop above also ends at its limit; this tells a real charge from one that never came.
    EXPECT_TRUE(isOneOf(wrestler.m_iState, ACT_DASH_ATTACK, ACT_ATTACK)) << wrestler.m_iState;
}

TEST_F(BrawlCrowdTest, TheCleanerGrowsOnce) {
    myHero& cleaner = addFan(SIDE_LEFT, FAN_CLEANING, {400, 200});
    // Starts short, so that growing shows in the height.
    cleaner.m_iHeight = HEIGHT_SHORT;
    // The first damage makes him grow; the second, smaller one must leave height and power as they
    // are, or he would have grown twice.
    for (float damage : {65.0f, 5.0f}) {
        save_HittedStatus(brawl(), cleaner, {1, damage});
        step(200);
        EXPECT_EQ(cleaner.m_iHeight, HEIGHT_TALL);
        EXPECT_EQ(cleaner.m_fPower, 18);
    }
}

using BrawlOrdersTest = BrawlTest;

TEST_F(BrawlOrdersTest, ATouchSelectsMovesAndAttacks) {
    // An idle team-mate takes the first place in the roster, so the fighter is the second. This
    // shows that a touch picks by place and not simply the first player.
    addPlayer(SIDE_LEFT, CHAR_ROSTER_00, {100, 300}).m_iRestTime = 10000;
    myHero& fighter = addPlayer(SIDE_LEFT, CHAR_ROSTER_01, {200, 100});
    const myHero& dummy = addDummy({800, 250});
    const Point chest = fighter.m_pCamTarget->position();

    EXPECT_FALSE(brawl().Choose_Object_to_Attack(dummy.m_pCamTarget->position())) << "nobody is selected";
    // The touch reaches just under 40 units: 39 beside the chest selects him, 40 does not.
    EXPECT_EQ(brawl().Choose_Player_for_Ctrl(chest + worldUnits(40, 0)), nullptr);
    ASSERT_EQ(brawl().Choose_Player_for_Ctrl(chest + worldUnits(39, 0)), &fighter);

    brawl().excute_Player_fallback(worldUnits(400, 150));
    ASSERT_TRUE(stepUntil([&] { return fighter.m_iState == ACT_WAIT; }, 200));
    // Twenty more steps make sure that he stays there instead of wandering off once he has
    // arrived.
    step(20);
    EXPECT_LT(distance(groundPoint(fighter), worldUnits(400, 150)), 10 * kWorldUnit) << "he goes there, and lingers";

    EXPECT_EQ(brawl().Choose_Object_to_Attack(dummy.m_pCamTarget->position()), dummy.m_pShadow->position());
    EXPECT_TRUE(stepUntil([&] { return dummy.m_fHp < dummy.m_fMaxHp; }, 600));

    brawl().Select_All_Player_for_Ctrl();
    // With everybody selected, a touch on a player no longer picks him out.
    EXPECT_EQ(brawl().Choose_Player_for_Ctrl(fighter.m_pCamTarget->position()), nullptr);
    brawl().excute_Player_fallback(worldUnits(500, 300));
    // The order reaches the team-mate at the head of the roster too, who was never touched.
    EXPECT_EQ(brawl().m_pRoster1[0]->m_ptWanderTarget, worldUnits(500, 300));
}

TEST_F(BrawlOrdersTest, WhoTakesATouchAndHowAnOrderIsObeyed) {
    for (const int state : {ACT_FLY, ACT_DEAD, ACT_DOWN, ACT_WAIT}) {
        begin();
        myHero& fighter = addPlayer(SIDE_LEFT, CHAR_ROSTER_00, {300, 200});
        fighter.m_iState = state;
        // Lying down does not prevent being selected; flying or being dead does.
        const bool selects = isOneOf(state, ACT_DOWN, ACT_WAIT);
        EXPECT_EQ(brawl().Choose_Player_for_Ctrl(fighter.m_pCamTarget->position()) != nullptr, selects) << state;
    }

    // Busy with a blow, he only waits for the next order; with a foe in reach of a touch near him, he strikes first.
    for (const bool isAttacking : {true, false}) {
        for (const float spot : {420.0f, 700.0f}) {
            begin();
            myHero& fighter = addPlayer(SIDE_LEFT, CHAR_ROSTER_00, {300, 200});
            addDummy({360, 200});
            fighter.m_iState = ACT_WANDER;
            if (isAttacking) set_myAttack(brawl(), fighter);
            // Selected by his index in the roster, without a touch.
            brawl().m_iSelected = 0;
            brawl().excute_Player_fallback(worldUnits(spot, 200));

            // The fighter stands at 300 and reaches 140 units. A touch at 420 is 120 away, so he
            // strikes the dummy at 360 first; one at 700 is 400 away, so he sets off, unless a
            // blow is already under way.
            const bool strikes = isAttacking || spot - 300 < 140;
            EXPECT_EQ(isOneOf(fighter.m_iState, ACT_ATTACK, ACT_DASH_ATTACK), strikes) << isAttacking << spot;
            EXPECT_EQ(fighter.m_iWaitTime, strikes ? 60 : 40);
            if (!strikes) {
                EXPECT_EQ(fighter.m_ptWanderTarget, worldUnits(spot, 200));
            }
        }
    }
}

} // namespace
} // namespace mv::match
