/*
 * Checks which walking, running and breathing loops a puppet gets and that they loop cleanly for
 * every kind of walker. Tests use become() to turn the one figure into a given walker, begin() to
 * start a pace and step() to advance it, then read the pose, the action code or the sprites. The
 * choice of a loop is tested apart from playing it, through chooseGait().
 */
#include "puppet/aniHero.h"
#include "puppet/gaits/Gaits.h"
#include "rig/GaitLoops.h"

namespace mv::puppet {
namespace {

using namespace rig;
using namespace rig::gaits;

class PuppetGaits : public testing::Test {
protected:
    PuppetGaits() { figure.set_HeroInit(layer, CHAR_TEAM_HERO, 1, 1, 0, 1); }

    // The figure is built in this layer, so the layer is declared first and destroyed last.
    Node layer;
    aniHero figure;
};

TEST_F(PuppetGaits, EveryGaitLoopsSoundly) {
    // Taken by value because two kinds of walker get a tick count of their own before the check;
    // one that matches both conditions gets both.
    for (Walker walker : everyWalker()) {
        if (walker.type == TYPE_MERCENARY_9) walker.ticks[0] = 30;
        if (walker.weight == BUILD_FAT && walker.height == HEIGHT_SHORT) walker.ticks[1] = 45;
        expectSoundLoops(figure, walker);
    }
}

TEST_F(PuppetGaits, OnlyHeroesStopWalkingOnTheSpot) {
    for (const Walker& walker : everyWalker()) {
        for (const Pace pace : {Pace::Walk, Pace::Run}) {
            become(figure, walker);
            begin(figure, pace);
            // Cleared after begin(), so that the step sees no movement whatever begin() has set.
            figure.m_ptMoveDelta = {};
            step(figure, 1);
            EXPECT_EQ(figure.m_iAniCode == ACT_WAIT, walker.fighterClass == CLASS_HERO) << "type " << walker.type;
        }
    }
}

TEST_F(PuppetGaits, AreChosenByCodeThenClassThenTypeThenLoad) {
    // Neighbouring rows differ in what decides. With a load, a TYPE_TEAM_3 roster player walks
    // with kCarryStride, but a hero of that type keeps kHero1.walk; TYPE_MERCENARY_5 carries when
    // waiting, yet runs his own run.
    const struct {
        int type, fighterClass, code;
        bool holding;
        const Motion* motion;
    } cases[] = {
        {TYPE_ROBOT, CLASS_FAN, ANI_BREATH_CARRY, false, &kCarryBreath},
        {TYPE_TEAM_3, CLASS_HERO, ACT_WANDER, true, &kHero1.walk},
        {TYPE_TEAM_3, CLASS_HERO, MOVE_RUN, false, &kFatTall.run},
        {TYPE_TEAM_3, CLASS_ROSTER, ACT_WANDER, true, &kCarryStride},
        {TYPE_TEAM_3, CLASS_ROSTER, ACT_WANDER, false, &kFatTall.walk},
        {TYPE_TEAM_3, CLASS_ROSTER, ACT_WAIT, false, &kCarryBreath},
        {TYPE_ORANGE, CLASS_FAN, ACT_WAIT, true, &kOrangeFan.breath},
        {TYPE_MERCENARY_5, CLASS_MERCENARY, ACT_WAIT, true, &kCarryBreath},
        {TYPE_MERCENARY_5, CLASS_MERCENARY, MOVE_RUN, true, &kMercenary5.run},
        {TYPE_ROBOT, CLASS_HERO, ACT_WAIT, false, nullptr},
    };
    for (const auto& [type, fighterClass, code, holding, motion] : cases) {
        // Every row gets the same weight and height, and TYPE_TEAM_3 is still expected to use
        // kFatTall, so the type has to decide and not the build set here.
        become(figure, {.type = type, .fighterClass = fighterClass, .weight = -1, .height = HEIGHT_TINY});
        figure.m_iAniCode = code;
        figure.m_bHolding = holding;
        const Track* gait = chooseGait(figure);
        // The address is compared, not the contents: two equal motions would still count as
        // different. No gait at all matches a null in the table.
        EXPECT_EQ(gait ? &gait->motion : nullptr, motion) << "type " << type << ", code " << code;
    }
}

TEST_F(PuppetGaits, TheCarryRunFetchesATyreAndKeepsItsOwnPace) {
    figure.m_iAniCode = ANI_CARRY_RUN;
    figure.m_fGaitSpeed = 3;
    step(figure, 1);
    EXPECT_TRUE(figure.m_pHandObject->isVisible());
    EXPECT_EQ(figure.m_iHeldObject, OBJ_TIRE);

    // Taking it cost a tick.
    step(figure, 23);
    // 24 steps have been made by now. The run itself needs 24 ticks, so with the one spent on the
    // tyre it ends on step 25, in spite of the gait speed of 3.
    EXPECT_EQ(figure.m_iFinished, 0);
    step(figure, 1);
    EXPECT_EQ(figure.m_iFinished, 1);
}

TEST_F(PuppetGaits, HandsThatHoldSomethingDoNotWanderOffWhileWaiting) {
    for (const int type : {TYPE_ORANGE, TYPE_LOSER, TYPE_MERCENARY_3}) {
        become(figure, {.type = type});
        // Starting from a zero pose, whatever the hands hold after one whole breath is the drift
        // that the loop has added.
        figure.m_ptPose.fill({});
        figure.m_bHolding = true;
        begin(figure, Pace::Breath);
        while (figure.m_iFinished == 0) step(figure, 1);
        for (const int hand : {SLOT_LHAND, SLOT_RHAND}) {
            EXPECT_NEAR(figure.m_ptPose[hand].x, 0, 0.001) << "type " << type;
            EXPECT_NEAR(figure.m_ptPose[hand].y, 0, 0.001) << "type " << type;
        }
    }
}

TEST_F(PuppetGaits, MercenaryFiveCrossesHisHandToWaitAndUncrossesItToWalk) {
    become(figure, {.type = TYPE_MERCENARY_5});
    begin(figure, Pace::Breath);
    step(figure, 1);
    EXPECT_TRUE(pictureOf(*figure.m_pLeftHand).starts_with("rhands20-"));
    EXPECT_TRUE(figure.m_pLeftHand->isFlippedY());
    EXPECT_GT(figure.m_pLeftHand->z(), 0);

    // Starts from the crossed hand left by the breath, so picture, flip and depth must all be put
    // back by the walk itself.
    begin(figure, Pace::Walk);
    step(figure, 1);
    EXPECT_TRUE(pictureOf(*figure.m_pLeftHand).starts_with("lhands20-"));
    EXPECT_FALSE(figure.m_pLeftHand->isFlippedY());
    EXPECT_LT(figure.m_pLeftHand->z(), 0);
}

} // namespace
} // namespace mv::puppet
