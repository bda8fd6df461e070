// What a fighter goes for, how it gets there and how the field's edges treat it.

#include "match/BrawlTest.h"
#include "match/brawl/Attacks.h"
#include "match/brawl/Objects.h"
#include "match/brawl/Paths.h"
#include "match/brawl/Targets.h"

namespace mv::match {
namespace {

// Gives the tests below short ways to the field and to the size of one unit in world coordinates.
// Both go through brawl() on each call, because begin() puts a new brawl in place of the old one,
// and a stored reference to its field would then dangle.
class BrawlPathsTest : public BrawlTest {
protected:
    const Field& field() { return brawl().field; }
    float unit() { return field().m_fUnit; }
};

TEST_F(BrawlPathsTest, AFighterTurnsToTheFirstFoeInReachElseToAnItemBox) {
    struct Case {
        const char* what;
        std::vector<float> foes; ///< x in units of foes on the fighter's line, in the order of the list
        float box;               ///< x of an item box on the same line, 0 for none
        float facing;
    };
    // The fighter stands at x 500 and reaches 140 units along x, as the base fixture sets it. So
    // 540 is in reach and 700, at 200 units, is not. With foes at 445 and 530 the answer is -1,
    // although the second is only 30 units away and the first 55: the order of the list decides.
    const Case cases[] = {
        {"an item box level with him", {}, 500, 0},
        {"an item box to his left", {}, 460, -1},
        {"a foe to the right outweighs the box", {540}, 460, 1},
        {"the first foe in the list, not the nearest", {445, 530}, 0, -1},
        {"a foe beyond his reach", {700}, 0, 0},
    };
    for (const Case& c : cases) {
        begin();
        myHero& fighter = addPlayer(SIDE_LEFT, CHAR_ROSTER_00, {500, 200});
        // The dummies enter the roster in the order of the list, which is what the case about the
        // first foe relies on.
        for (const float x : c.foes) addDummy({x, 200});
        if (c.box != 0) lay(OBJ_ITEM_BOX, {c.box, 200});
        EXPECT_EQ(find_AttackableStuff(brawl(), fighter), c.facing) << c.what;
    }
}

TEST_F(BrawlPathsTest, SomebodyCarryingAnObjectLooksOnlyForBoxesAndFoes) {
    struct Case {
        std::array<int, 8> wishes;
        bool carries;
        std::optional<int> finds; ///< the index of the object
    };
    constexpr int kBat = 5;
    constexpr int kBox = 6;
    // The bat lies 60 units from the fighter, the box 200 along x and 60 along y. With empty hands
    // the first wish wins, so a box named first is found although the bat is nearer. With full
    // hands a bat is passed over, and a list that names nothing else finds nothing.
    const Case cases[] = {
        {{TARGET_OBJECT, OBJ_ITEM_BOX}, false, kBat}, {{TARGET_OBJECT, OBJ_ITEM_BOX}, true, kBox},
        {{OBJ_BAT, OBJ_ITEM_BOX}, true, kBox},        {{OBJ_BAT}, true, std::nullopt},
        {{OBJ_ITEM_BOX, TARGET_OBJECT}, false, kBox},
    };
    for (const Case& c : cases) {
        begin();
        myHero& fighter = addPlayer(SIDE_LEFT, CHAR_ROSTER_00, {500, 200});
        // Wishes that a case leaves out are zero, as the array is filled up by its initializer.
        fighter.m_iTargetPriority = c.wishes;
        fighter.m_iHoldMode = c.carries ? HOLD_CAUGHT : 0;
        lay(OBJ_BAT, {560, 200}, kBat);
        lay(OBJ_ITEM_BOX, {700, 260}, kBox);
        const auto find = Search_FollowTarget(brawl(), fighter);
        // Comparing the presence first makes it valid to read c.finds in the branch below.
        ASSERT_EQ(find.has_value(), c.finds.has_value());
        if (find) {
            EXPECT_EQ(find->index, *c.finds);
        }
    }
}

TEST_F(BrawlPathsTest, SomeFollowersHaveTheirOwnWaysOfComingAtAFoe) {
    struct Case {
        int role;
        int soonest, latest; ///< steps until it thinks again
        bool straight;       ///< never by a bend
        bool fromBehind;     ///< always to the side that the foe turns its back on, when it has to move at all
    };
    const Case cases[] = {
        {FAN_BUTCHER, 15, 74, false, false},
        {FAN_CLEANING, 6, 15, true, false},
        {CHAR_MERCENARY_2, 10, 119, false, true},
        {CHAR_MERCENARY_4, 10, 119, false, true},
    };
    for (const Case& c : cases) {
        begin();
        myHero& fighter =
            isCharacter(c.role) ? addPlayer(SIDE_LEFT, c.role, {500, 200}) : addFan(SIDE_LEFT, c.role, {500, 200});
        myHero& foe = addDummy({700, 205});
        const clsdatastrt target{groundPoint(foe), -1, 1};
        int moves = 0;
        // The thinking time and the spot vary from call to call, so the limits are checked over
        // 200 choices.
        for (int i = 0; i < 200; ++i) {
            // Back to the same place before each choice, so that all 200 start from the same
            // distance to the foe.
            fighter.m_pRoot->setPosition(worldUnits(500, 200));
            shadowToRoot(fighter);
            Get_FollowPosition(brawl(), fighter, target);
            EXPECT_GE(fighter.m_iFollowTime, c.soonest) << c.role;
            EXPECT_LE(fighter.m_iFollowTime, c.latest) << c.role;
            EXPECT_TRUE(!c.straight || fighter.m_iWaypointIdx == 0) << c.role;
            const Point spot = fighter.m_ptWaypoint[0];
            // A spot equal to his own ground point means that he stays where he is, which says
            // nothing about the side he prefers.
            if (spot == groundPoint(fighter)) continue;
            ++moves;
            // The dummy belongs to the right side and so faces left. Its back is towards larger x,
            // and coming from behind means a spot beyond target.pos.x.
            EXPECT_TRUE(!c.fromBehind || spot.x > target.pos.x) << c.role;
        }
        // Without a single move the check of the side would have passed without testing anything.
        EXPECT_GT(moves, 0) << c.role;
    }
}

TEST_F(BrawlPathsTest, AWanderPointLiesWellInsideTheFieldAtLeastAHundredUnitsAway) {
    myHero& fighter = addPlayer(SIDE_LEFT, CHAR_ROSTER_00, {500, 200});
    // With the fixture's base speed of 2.5 units this is a margin of 5 units, on top of the inset
    // of the field.
    const float brake = 2 * fighter.m_fBaseSpeed;
    const Box room = field().inset(20, 10);
    // Two starts near opposite corners and one near the middle: from a corner the hundred units
    // fit in only one direction along each axis.
    for (const Point start : {Point{30, 40}, Point{1000, 350}, Point{512, 196}}) {
        fighter.m_pRoot->setPosition(start * unit());
        shadowToRoot(fighter);
        int across = 0;
        for (int i = 0; i < 300; ++i) {
            Get_WanderPosition(field(), fighter);
            const Point to = fighter.m_ptWanderTarget;
            const Point way = to - start * unit();
            // Each axis is judged by itself: either he does not move along it at all, or he goes
            // at least 100 units and ends within the margin. The check after these two rules out
            // standing still on both axes.
            ASSERT_TRUE(way.x == 0 ||
                        (to.x > room.left + brake && to.x < room.right - brake && std::abs(way.x) >= 100 * unit()));
            ASSERT_TRUE(way.y == 0 ||
                        (to.y > room.bottom + brake && to.y < room.top - brake && std::abs(way.y) >= 100 * unit()));
            ASSERT_FALSE(way.x == 0 && way.y == 0);
            EXPECT_NEAR(distance({}, fighter.m_ptMoveDelta), fighter.m_fSpeed, 1e-3f);
            across += way.x != 0 && way.y != 0;
        }
        // One straight way in ten leaves about 270 of 300 going across, so 240 allows for chance.
        EXPECT_GT(across, 240) << "one time in ten it goes straight along an axis";
    }
}

TEST_F(BrawlPathsTest, AnAttackIsChosenByWhatIsInTheHandsTheComboAndTheGait) {
    struct Case {
        const char* what;
        int kind; ///< held, 0 for empty hands
        int durability;
        int combo;
        int orderTime; ///< a player's order lasts that much longer
        bool judge;
        int state;
        int attack; ///< 0 for the move set's dash attack, -1 for the next of its combo
    };
    const Case cases[] = {
        {"a ball is thrown", OBJ_BALL, 1, 1, 5, false, ACT_ATTACK, ATK_RIGHT_THROW},
        {"a trash can with both hands", OBJ_TRASHCAN, 3, 1, 0, false, ACT_ATTACK, ATK_THROW},
        {"the gun fires", OBJ_MACHINEGUN, 5, 1, 0, false, ACT_ATTACK, ATK_GUN},
        {"a bat swings", OBJ_BAT, 3, 1, 0, false, ACT_ATTACK, ATK_RIGHT_SWING},
        {"a spent bat is thrown", OBJ_BAT, 0, 1, 0, false, ACT_ATTACK, ATK_RIGHT_THROW},
        {"a fire bottle is thrown", OBJ_FIRE_BOTTLE, 3, 1, 0, false, ACT_ATTACK, ATK_RIGHT_THROW},
        {"the tenth blow of a combo is the dash attack, standing", 0, 0, 10, 0, false, ACT_ATTACK, 0},
        {"an order to run makes it a dash", 0, 0, 1, 5, false, ACT_DASH_ATTACK, -1},
        {"an order that has long to run walks", 0, 0, 1, 15, false, ACT_ATTACK, -1},
        {"the umpire never dashes", 0, 0, 1, 5, true, ACT_ATTACK, -1},
    };
    for (const Case& c : cases) {
        begin();
        myHero& fighter = c.judge ? addJudge(1, {500, 200}) : addPlayer(SIDE_LEFT, CHAR_ROSTER_00, {500, 200});
        if (c.kind != 0) {
            // Laid in slot 5 of the pool, the default of lay(), which is the index handed to
            // takeInHand() next.
            lay(c.kind, {500, 200});
            takeInHand(brawl(), fighter, 5, c.durability);
        }
        fighter.m_iComboCnt = c.combo;
        fighter.m_iWaitTime = c.orderTime;
        // Read before the attack is set, so that the expected blow is the one for the combo count
        // given above, whatever set_myAttack() does to the chain.
        const int chained = fighter.comboAttack();
        set_myAttack(brawl(), fighter);
        EXPECT_EQ(fighter.m_iState, c.state) << c.what;
        const int expected = c.attack < 0 ? chained : c.attack == 0 ? fighter.m_iDashAttack : c.attack;
        EXPECT_EQ(fighter.m_iAttack, expected) << c.what;
        EXPECT_EQ(fighter.m_iMoveMode, MOVE_WALK) << c.what;
    }
}

TEST_F(BrawlPathsTest, TheEdgesTurnAWandererAndAFlightBackStopAJumpAtTheRightAndHoldTheRest) {
    struct Case {
        const char* what;
        int state;
        float x;     ///< units from the left edge, or from the right edge when negative
        float speed; ///< units per step, to the right
        float after; ///< where it is after one step, counted as `x`
        float then;  ///< its speed after that step
    };
    // The wanderer at -2 would step 4 units to +2, outside the field; he ends at -3 and walks
    // back. The flight does its whole step, from -12 to -7, and only its speed is reversed. The
    // jump would also reach -7, but is held at -10 with no speed left.
    const Case cases[] = {
        {"a wanderer", ACT_WANDER, -2, 4, -3, -4},
        {"a follower", ACT_FOLLOW, -2, 4, -3, 4},
        {"a flight", ACT_FLY, -12, 5, -7, -5},
        {"a flight to the left", ACT_FLY, 12, -5, 7, 5},
        {"a jump", ACT_ATTACK, -12, 5, -10, 0},
        // Put back inside, but its drag then stops it at once.
        {"a jump to the left", ACT_ATTACK, 12, -5, 10, 0},
    };
    for (const Case& c : cases) {
        begin();
        myHero& fighter = addPlayer(SIDE_LEFT, CHAR_ROSTER_00, {500, 200});
        const auto onField = [&](float x) {
            return x < 0 ? field().m_fRightX + x * unit() : field().m_fLeftX + x * unit();
        };
        // A jump needs more than its state: the drop kick has to be played up to its take-off, or
        // the step below would not find it in the air.
        if (c.state == ACT_ATTACK) {
            fighter.m_iState = ACT_ATTACK;
            fighter.m_iAttack = ATK_DROP_KICK;
            fighter.reset_Animation();
            // Up to the frame on which it takes off.
            ASSERT_TRUE(stepUntil([&] { return fighter.get_AttackPoint() >= ATTACK_IDLE; }, 60));
        }
        fighter.m_iState = c.state;
        fighter.m_pRoot->setX(onField(c.x));
        shadowToRoot(fighter);
        // Both speeds are set because walking and wandering go by the move delta and the other
        // states by the velocity. The check at the end reads the one that counts for the state.
        fighter.m_ptMoveDelta = fighter.m_ptVelocity = {c.speed * unit(), 0};
        fighter.m_ptAccel = {c.speed * unit() / 10, 0};
        // Only the movement pass runs, so no status or collision pass can change the state in
        // between.
        brawl().Char_Move_Ctrl();
        EXPECT_FLOAT_EQ(fighter.m_pRoot->x(), onField(c.after)) << c.what;
        const bool steps = isWalking(fighter) || c.state == ACT_WANDER;
        EXPECT_FLOAT_EQ(steps ? fighter.m_ptMoveDelta.x : fighter.m_ptVelocity.x, c.then * unit()) << c.what;
    }
}

TEST_F(BrawlPathsTest, AStraightRightOutOfARunWaitsForItsBlow) {
    myHero& fighter = addPlayer(SIDE_LEFT, CHAR_ROSTER_00, {500, 200});
    fighter.m_iDashAttack = ATK_RIGHT_STRGT;
    set_PayBack(brawl(), fighter);
    ASSERT_EQ(fighter.m_iState, ACT_DASH_ATTACK);
    const float start = fighter.m_pRoot->x();
    int steps = 0;
    // Until the blow is due the position has to stay exactly the same. The limit of 100 keeps an
    // attack that never strikes from looping forever.
    for (; fighter.get_AttackPoint() < ATTACK_STRIKE && steps < 100; ++steps) {
        brawl().Char_Move_Ctrl();
        ASSERT_EQ(fighter.m_pRoot->x(), start);
    }
    // At least one step of waiting is needed, or the loop would have proved nothing.
    EXPECT_GT(steps, 0);
    brawl().Char_Move_Ctrl();
    EXPECT_GT(fighter.m_pRoot->x(), start);
}

TEST_F(BrawlPathsTest, ASparkShrinksByItsSizeInEachStepUntilItIsGone) {
    myHero& fighter = addPlayer(SIDE_LEFT, CHAR_ROSTER_00, {500, 200});
    for (const int size : {9, 6}) {
        Sprite& spark = *fighter.m_pHitEffect;
        spark.setScale(size * fighter.m_fImageScale);
        spark.setVisible(true);
        int steps = 0;
        // A spark that never vanishes leaves the loop at 20 steps and fails the comparison, as the
        // expected counts are 9 and 6.
        while (spark.isVisible() && steps < 20) {
            brawl().Char_Move_Ctrl();
            ++steps;
        }
        EXPECT_EQ(steps, size);
    }
}

} // namespace
} // namespace mv::match
