/*
 * Checks what a puppet keeps, drops or rebuilds around its animations: its sprites, the object in
 * its hands, its scale and the small shifts that a screen asks for. The fixture builds one puppet
 * in a layer, and tests either change its fields and step it or replace it with another character.
 * Results are read from the fields and from the scene nodes, which follow the fields only once
 * Play_Animation() or draw() has run.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "gallery/Cast.h"

namespace mv {
namespace {

using gallery::makePuppet;

class Puppet : public testing::Test {
protected:
    // Must stay above the puppet, whose initializer already uses it.
    Node layer;
    std::unique_ptr<aniHero> puppet = makePuppet(layer);
};

TEST_F(Puppet, BuildingAgainReplacesTheSprites) {
    puppet->set_HeroInit(layer, CHAR_ROSTER_00, 1, 1, SCENE_INFO, 1);
    EXPECT_EQ(puppet->m_pRoot->parent(), &layer);
    // The exact count shows that the sprites of the earlier build are gone; leftovers would add to
    // it.
    EXPECT_EQ(layer.children().size(), 3u);

    puppet->set_HeroInit(layer, CHAR_ROSTER_00, 1, 1, 1, 1);
    EXPECT_EQ(puppet->m_pRoot->parent(), puppet->m_pBatchNode);
    EXPECT_EQ(layer.children().size(), 1u);
}

TEST_F(Puppet, BuildingAgainEmptiesTheHands) {
    puppet->skillObject(OBJ_BAT);
    puppet->set_HeroInit(layer, CHAR_MERCENARY_3, 1, 1, 1, 1);
    EXPECT_FALSE(puppet->m_bHolding);
    EXPECT_EQ(puppet->m_ptPose[rig::SLOT_RHAND], Point{});
}

TEST_F(Puppet, APlayerKeepsAnObjectOnlyUnderACodeThatUsesOne) {
    puppet->getObject(OBJ_BARBELL);
    EXPECT_FALSE(puppet->m_bHolding);

    // The same call as above now succeeds, because the action code is one under which a player
    // holds something.
    puppet->m_iAniCode = ANI_EVENT_BARBEL;
    puppet->getObject(OBJ_BARBELL);
    EXPECT_TRUE(puppet->m_bHolding);
    EXPECT_TRUE(puppet->m_pHandObject->isShown());
}

TEST_F(Puppet, OnlyTheHeadUmpireShowsTheBribeAndInHisLeftHand) {
    for (const int look : {1, 2}) {
        // The new puppet is built before the assignment destroys the old one, so for a moment both
        // are in the layer.
        puppet = makePuppet(layer, {TYPE_JUDGE, look});
        puppet->m_iEventMode = EVENT_JUDGE;
        puppet->m_iFrame = 30;
        puppet->getObject(OBJ_BRIBE);
        EXPECT_EQ(puppet->m_pAltWeapon->isShown(), look == 1);
        EXPECT_FALSE(puppet->m_pHandObject->isShown());
        // Taking the bribe must not restart the running animation, so the frame is still the 30
        // set above.
        EXPECT_EQ(puppet->m_iFrame, 30);
    }
}

TEST_F(Puppet, AGaitSpeedBelowThreeLastsForOneStep) {
    // Asked for 2, the puppet is back at 1 after the step; 3 is no longer below the limit and
    // stays.
    for (const auto& [asked, left] : {std::pair{2.0f, 1.0f}, {3, 3}}) {
        puppet->m_fGaitSpeed = asked;
        puppet->Play_Animation();
        EXPECT_EQ(puppet->m_fGaitSpeed, left);
    }
}

TEST_F(Puppet, TakesTheScreensScaleHeightAndFacing) {
    puppet->m_iHeight = HEIGHT_TINY;
    puppet->m_fScale = 0.5f;
    puppet->m_fFacing = -1;
    puppet->Play_Animation();
    // HEIGHT_TINY halves the screen's 0.5 to 0.25, and the facing turns only the x scale negative.
    EXPECT_EQ(puppet->m_pRoot->scaleX(), -0.25f);
    EXPECT_EQ(puppet->m_pRoot->scaleY(), 0.25f);
}

TEST_F(Puppet, TheHeavyAndTallStrikeLater) {
    // The type is the same in all three, so the differing results come from the character id.
    EXPECT_EQ(makePuppet(layer, {TYPE_TEAM_1, CHAR_ROSTER_02})->AniFrameControl(), 4);
    EXPECT_EQ(makePuppet(layer, {TYPE_TEAM_1, CHAR_ROSTER_01})->AniFrameControl(), -1);
    EXPECT_EQ(makePuppet(layer, {TYPE_TEAM_1, CHAR_ROSTER_07})->AniFrameControl(), -4);
}

TEST_F(Puppet, ScreenNudgesMoveOnlyTheRobotsPiecesAndTheLongHair) {
    gallery::setResolution(3);
    const struct {
        gallery::Character who;
        std::vector<int> moved;
    } cases[] = {
        {{TYPE_ROBOT, CHAR_ROBOT, 9}, {rig::SLOT_EXTRA_A, rig::SLOT_EXTRA_B, rig::SLOT_EXTRA_C}},
        {{TYPE_MERCENARY_6, CHAR_MERCENARY_6, 9}, {rig::SLOT_CAP}},
        {{TYPE_TEAM_3, CHAR_TEAM_HERO, 9}, {}},
    };
    // Both are multiples of 3, so that divided by 1.5 they come to whole numbers: (-52, -82) for
    // the shift and (-34, -88) for the offset.
    constexpr Point kShift{-78, -123};
    constexpr Point kOffset{-51, -132};
    for (const auto& [who, moved] : cases) {
        SCOPED_TRACE(who.type);
        puppet = makePuppet(layer, who);
        puppet->draw();
        std::array<Point, rig::kSlotCount> before;
        // Positions are recorded after a draw without shifts, so the second draw differs from it
        // by the shifts alone.
        for (int slot = 0; slot < rig::kSlotCount; ++slot) before[slot] = puppet->part(slot).position();

        puppet->m_iDrawShift = kShift;
        puppet->m_ptDrawOffset = kOffset;
        puppet->draw();
        for (int slot = 0; slot < rig::kSlotCount; ++slot) {
            const bool moves = std::ranges::count(moved, slot) > 0;
            // The cap follows the draw offset and the robot's extra pieces follow the draw shift;
            // other parts must not move at all.
            const Point by = moves ? (slot == rig::SLOT_CAP ? kOffset : kShift) * (1 / 1.5f) : Point{};
            EXPECT_EQ(puppet->part(slot).position(), before[slot] + by) << "part " << slot;
        }
        puppet->reset_Hero();
        EXPECT_EQ(puppet->m_iDrawShift, Point{});
        EXPECT_EQ(puppet->m_ptDrawOffset, Point{});
    }
    // The resolution outlives this test, so it is set back to the 1 that other tests expect.
    gallery::setResolution(1);
}

} // namespace
} // namespace mv
