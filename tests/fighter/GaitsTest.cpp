/*
 * Checks the walking, running and breathing loops of the fighters: which loop is chosen, how far
 * limbs move, and when a gait gives way to waiting. One figure is turned into one walker after
 * another with become, set going with begin and advanced with step. The tests then compare its
 * pose with the pose before, with fixed numbers, or with the address of the expected motion.
 */
#include <set>
#include <vector>

#include "fighter/gaits/Gaits.h"
#include "fighter/myHero.h"
#include "rig/GaitLoops.h"

namespace mv::fighter {
namespace {

using namespace rig;
using namespace rig::gaits;

// The figure is initialised once as a judge and reshaped by the tests. The layer it was given is
// declared first and so outlives it.
class FighterGaits : public testing::Test {
protected:
    FighterGaits() { figure.set_HeroInit(layer, TYPE_JUDGE, 1, 1, TYPE_TEAM_1); }

    // Sets only the two fields and no hand pose, so a test that needs a proper grip has to take it
    // itself, as the tyre test does with CatchTwoHand.
    void hold(int object) {
        figure.m_bHolding = true;
        figure.m_iHeldObject = object;
    }

    Node layer;
    myHero figure;
};

TEST_F(FighterGaits, EveryGaitLoopsSoundly) {
    for (const Walker& walker : everyWalker()) expectSoundLoops(figure, walker);
}

TEST_F(FighterGaits, WaitingFeetAndCapsStayStillButForTheFewWhoFidget) {
    std::set<int> shuffle;
    std::set<int> tossCap;
    for (const Walker& walker : everyWalker()) {
        become(figure, walker);
        for (const Pace pace : kPaces) {
            begin(figure, pace);
            step(figure, 1);
            // The pose after the first step is the reference, and the 79 steps after it are
            // compared with it. A part counts as moved if it differs even once, in place or in
            // angle.
            const auto pose = figure.m_ptPose;
            const auto angle = figure.m_fAngle;
            const auto moved = [&](int slot) {
                return figure.m_ptPose[slot] != pose[slot] || figure.m_fAngle[slot] != angle[slot];
            };
            for (int tick = 1; tick < 80; ++tick) {
                step(figure, 1);
                // Feet are judged only while breathing, since they have to move in the other
                // paces. The cap is judged in each pace.
                if (pace == Pace::Breath && (moved(SLOT_LFOOT) || moved(SLOT_RFOOT))) shuffle.insert(walker.type);
                if (moved(SLOT_CAP)) tossCap.insert(walker.type);
            }
        }
    }
    // Both sets are exact, so a type that starts to fidget fails the test just as one that stops
    // does.
    EXPECT_EQ(shuffle, (std::set<int>{TYPE_TEAM_5, TYPE_TEAM_7, TYPE_DRUNKEN, TYPE_CHEERLEADER, TYPE_MODEL,
                                      TYPE_MERCENARY_3, TYPE_MERCENARY_6}));
    EXPECT_EQ(tossCap, (std::set<int>{TYPE_JUDGE, TYPE_CHEERLEADER, TYPE_MODEL, TYPE_MERCENARY_6}));
}

TEST_F(FighterGaits, AllButAFewStopWalkingWhenTheyStopMoving) {
    for (const Walker& walker : everyWalker()) {
        const bool carriesOn =
            walker.type == TYPE_MERCENARY_4 || walker.type == TYPE_WRESTLER || walker.type == TYPE_MODEL;
        for (const Pace pace : {Pace::Walk, Pace::Run}) {
            become(figure, walker);
            begin(figure, pace);
            // Cleared after begin and before the step, so the gait starts normally and then finds
            // the figure standing still. Three types keep ACT_WANDER all the same.
            figure.m_ptMoveDelta = {};
            step(figure, 1);
            EXPECT_EQ(figure.m_iState, carriesOn ? ACT_WANDER : ACT_WAIT) << "type " << walker.type;
        }
    }
}

TEST_F(FighterGaits, AreChosenByPropThenLoadThenClassThenType) {
    // Rows that differ in one column show what decides. The third team's hero walks with kHero3
    // but runs with kFatTall, and with something in his hands he walks with kHero1. A loaded
    // roster player gets the carrying stride instead. The butcher and the child keep their own
    // breath although they hold something. A waiting robot has no gait at all, hence the null
    // pointer.
    const struct {
        int type, fighterClass, state;
        bool holding;
        const Motion* motion;
    } cases[] = {
        {TYPE_TEAM_3, CLASS_HERO, ACT_FOLLOW, false, &kHero3.walk},
        {TYPE_TEAM_3, CLASS_HERO, MOVE_RUN, false, &kFatTall.run},
        {TYPE_TEAM_3, CLASS_HERO, ACT_WANDER, true, &kHero1.walk},
        {TYPE_TEAM_3, CLASS_ROSTER, ACT_WAIT, false, &kFatTall.breath},
        {TYPE_TEAM_3, CLASS_ROSTER, MOVE_RUN, true, &kCarryStride},
        {TYPE_ORANGE, CLASS_FAN, ACT_WAIT, true, &kCarryBreath},
        {TYPE_BUTCHER, CLASS_FAN, ACT_WAIT, true, &kButcher.breath},
        {TYPE_CHILDREN, CLASS_FAN, ACT_IDLE_EVENT, true, &kChild2.breath},
        {TYPE_ROBOT, CLASS_HERO, ACT_WAIT, false, nullptr},
        {TYPE_ROBOT, CLASS_HERO, MOVE_RUN, false, &kRobot.run},
    };
    for (const auto& [type, fighterClass, state, holding, motion] : cases) {
        become(figure, {.type = type, .fighterClass = fighterClass, .weight = -1, .height = 0});
        figure.m_iState = state;
        // The state column alone decides the pace: the move mode stays at walking even in rows
        // whose state is MOVE_RUN.
        figure.m_iMoveMode = MOVE_WALK;
        figure.m_bHolding = holding;
        const Track* gait = chooseGait(figure);
        // Compares addresses, so it must be the very motion named in the table and not one with
        // equal values. The null check comes first because a missing gait has no motion to point
        // at.
        EXPECT_EQ(gait ? &gait->motion : nullptr, motion) << "type " << type << ", state " << state;
    }
}

TEST_F(FighterGaits, BothHandsStayOnATyreButSwingWithABat) {
    become(figure, {.type = TYPE_TEAM_2, .fighterClass = CLASS_ROSTER});
    hold(OBJ_TIRE);
    // Takes the grip before the gait begins. The first running step must then move the hand by
    // {-1.5, 1.5} from there, whereas with a bat the hands go to fixed places of their own.
    figure.CatchTwoHand();
    const Point grip = figure.m_ptPose[SLOT_LHAND];
    begin(figure, Pace::Run);
    step(figure, 1);
    EXPECT_EQ(figure.m_ptPose[SLOT_LHAND], (grip + Point{-1.5f, 1.5f}));

    hold(OBJ_BAT);
    begin(figure, Pace::Run);
    step(figure, 1);
    EXPECT_EQ(figure.m_ptPose[SLOT_LHAND], (Point{-5, -5}));
    EXPECT_EQ(figure.m_ptPose[SLOT_RHAND], (Point{-5, 5}));
}

TEST_F(FighterGaits, OnlyTheFirstTeamsHeroSwaysUnderALoad) {
    for (const int type : {TYPE_TEAM_1, TYPE_TEAM_2}) {
        become(figure, {.type = type, .fighterClass = CLASS_HERO});
        hold(OBJ_BAT);
        begin(figure, Pace::Breath);
        step(figure, 14);
        // Allows a small tolerance, since the offset is a float.
        EXPECT_NEAR(figure.m_ptPose[SLOT_BODY].y, type == TYPE_TEAM_1 ? -2 : 0, 0.001);
    }
}

TEST_F(FighterGaits, TheDrunkStopsSwayingAtHisLimits) {
    become(figure, {.type = TYPE_DRUNKEN});
    begin(figure, Pace::Walk);
    std::vector<int> stillFrames;
    for (int frame = 1; frame < 60; ++frame) {
        // Read before the step, so that an equal angle afterwards means this frame added no sway.
        // Exact comparison is intended: even a tiny change counts as movement. The expected rests
        // are frames 35 to 39, 48 to 54, and 59.
        const float before = figure.m_fAngle[SLOT_BODY];
        step(figure, 1);
        if (figure.m_fAngle[SLOT_BODY] == before) stillFrames.push_back(frame);
    }
    EXPECT_EQ(stillFrames, (std::vector{35, 36, 37, 38, 39, 48, 49, 50, 51, 52, 53, 54, 59}));
}

TEST_F(FighterGaits, MercenaryFourShowsHisBackInTheMiddleOfAStride) {
    become(figure, {.type = TYPE_MERCENARY_4});
    begin(figure, Pace::Walk);
    for (int frame = 1; frame < 30; ++frame) {
        step(figure, 1);
        // Frames 10 to 24 show the back and the others the front. The head lies behind at z below
        // 0 throughout, not only while he is turned.
        EXPECT_TRUE(pictureOf(*figure.m_pBody).ends_with(frame >= 10 && frame < 25 ? "-2.png" : "-1.png")) << frame;
        EXPECT_LT(figure.m_pHead->z(), 0);
    }
}

TEST_F(FighterGaits, TheRobotsHeadBobLeavesItsMainRoutineAlone) {
    become(figure, {.type = TYPE_ROBOT});
    // 7 marks both parts beforehand. The extra part must end at 0.4, which shows that the bob sets
    // the offset and does not add to it, while the body must keep its 7.
    figure.m_ptPose[SLOT_BODY] = figure.m_ptPose[SLOT_EXTRA_B] = {7, 7};
    figure.m_iRobotHeadCnt = 1;
    ani_RobotHead(figure);
    EXPECT_EQ(figure.m_ptPose[SLOT_EXTRA_B], (Point{0.4f, 0}));
    EXPECT_EQ(figure.m_ptPose[SLOT_EXTRA_C], (Point{-0.4f, 0}));
    EXPECT_EQ(figure.m_ptPose[SLOT_BODY], (Point{7, 7}));
    EXPECT_EQ(figure.m_fAniSpeed, 1);

    // At 20 the bob's own counter goes back to 0. m_iFinished has to stay 0, or the end of the bob
    // would pass for the end of the main routine.
    figure.m_iRobotHeadCnt = 20;
    ani_RobotHead(figure);
    EXPECT_EQ(figure.m_iRobotHeadCnt, 0);
    EXPECT_EQ(figure.m_iFinished, 0);
}

} // namespace
} // namespace mv::fighter
