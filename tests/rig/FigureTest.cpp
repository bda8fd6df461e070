/*
 * Checks the rules of appearance and stepping that the fighter and the puppet share, and the few
 * frames in which they differ. The skin tests build a figure for each table row and compare the
 * frame that one slot shows. The others run once per rig through the BothRigs fixture, drive one
 * figure with Play_Animation() or draw(), and read its fields and sprites. Several compare against
 * a second figure or random generator instead of fixed values.
 */
#include <gtest/gtest.h>

#include "engine/Random.h"
#include "gallery/Cast.h"

namespace mv::rig {
namespace {

using gallery::Character;
using gallery::Rig;
using gallery::Stage;

/// The frame that a sprite was last told to show, whether or not a sheet has it; empty while it is hidden.
std::string_view shown(const Sprite& sprite) {
    // A hidden sprite may still carry a frame name from before, so visibility is asked first.
    if (!sprite.isVisible()) return {};
    return sprite.missingFrame().empty() ? sprite.frameName() : sprite.missingFrame();
}

TEST(Skin, FollowsClassGradeAndSide) {
    struct Case {
        Character who;
        int slot;
        std::string_view onFighter;
        // A row that names one frame expects it on both rigs; only rows with two names describe a
        // difference.
        std::string_view onPuppet = onFighter;
    };
    // An empty name means that the slot is hidden. SLOT_EXTRA_A of CHAR_ROSTER_03, for one, is
    // hidden in grade 1, shows cap5-6.png in grade 7 and cap7-7.png in grade 8, and is hidden
    // again in grade 10.
    const Case cases[] = {
        {{TYPE_TEAM_3, CHAR_ROSTER_03}, SLOT_CAP, "cap7-1-1.png", "cap7-2-1.png"},
        {{TYPE_TEAM_3, CHAR_ROSTER_03, 1, 2}, SLOT_CAP, "cap7-2-1.png"},
        {{TYPE_TEAM_3, CHAR_ROSTER_10, 9, 2}, SLOT_CAP, "cap7-3-0.png"},
        {{TYPE_TEAM_3, CHAR_ROSTER_10, 10}, SLOT_CAP, "cap7-9.png"},
        {{TYPE_TEAM_3, CHAR_TEAM_HERO, 6, 2}, SLOT_CAP, "cap5-1-6.png"},
        {{TYPE_TEAM_3, CHAR_TEAM_HERO, 10, 2}, SLOT_CAP, "cap5-2-10.png", "cap5-1-10.png"},
        {{TYPE_TEAM_1, CHAR_TEAM_HERO, 6}, SLOT_CAP_LAYER, "cap5-3-6.png"},
        {{TYPE_TEAM_3, CHAR_ROSTER_03, 1}, SLOT_EXTRA_A, ""},
        {{TYPE_TEAM_3, CHAR_ROSTER_03, 7}, SLOT_EXTRA_A, "cap5-6.png"},
        {{TYPE_TEAM_3, CHAR_ROSTER_03, 8}, SLOT_EXTRA_A, "cap7-7.png"},
        {{TYPE_TEAM_3, CHAR_ROSTER_03, 10}, SLOT_EXTRA_A, ""},
        {{TYPE_TEAM_3, CHAR_TEAM_HERO, 2}, SLOT_EXTRA_B, "cap5-1-2.png"},
        {{TYPE_MERCENARY_3, CHAR_MERCENARY_3, 5}, SLOT_EXTRA_A, "cap13-4.png"},
        {{TYPE_MERCENARY_3, CHAR_MERCENARY_3, 9, 1, 4}, SLOT_EXTRA_A, "cap16-8.png", "cap24-8.png"},
        {{TYPE_MERCENARY_7, CHAR_MERCENARY_7, 9, 1, 4}, SLOT_EXTRA_A, "cap16-8.png", "cap21-8.png"},
        {{TYPE_MERCENARY_3, CHAR_MERCENARY_3}, SLOT_CAP, ""},
        {{TYPE_ROBOT, CHAR_ROBOT, 1}, SLOT_CAP, ""},
        {{TYPE_ROBOT, CHAR_ROBOT, 5}, SLOT_HEAD, "head33-2.png"},
        {{TYPE_ROBOT, CHAR_ROBOT, 6}, SLOT_EXTRA_C, ""},
        {{TYPE_ROBOT, CHAR_ROBOT, 7}, SLOT_EXTRA_C, "head33-1-4.png"},
        {{TYPE_DEMO, 1}, SLOT_BODY, "body14-4-1.png"},
        // The opponents wear red gloves, but there is only one mitt.
        {{TYPE_TEAM_3, CHAR_ROSTER_03, 1, 2}, SLOT_LHAND, "lhands5-2-1.png"},
        {{TYPE_TEAM_3, CHAR_ROSTER_09, 1, 2}, SLOT_LHAND, "lhands5-1-10.png"},
        {{TYPE_TEAM_3, CHAR_ROSTER_09, 1, 2}, SLOT_RHAND, "rhands5-2-1.png"},
        {{TYPE_JUDGE, 1, 1, 2}, SLOT_RHAND, "rhands13-2-1.png", "rhands13-1-1.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("type {}, id {}, grade {}, slot {}", c.who.type, c.who.id, c.who.grade, c.slot));
        // The stage is a temporary that lives until the comparison is done. Keep both in one
        // expression, since the name returned is only a view.
        EXPECT_EQ(shown(Stage(Rig::Fighter, c.who).figure->part(c.slot)), c.onFighter);
        EXPECT_EQ(shown(Stage(Rig::Puppet, c.who).figure->part(c.slot)), c.onPuppet);
    }
}

TEST(Skin, CharactersWithFewDrawingsShowTheirOwn) {
    struct Case {
        Character who;
        int state;
        int slot;
        std::string_view onFighter;
        std::string_view onPuppet = onFighter;
    };
    // Where a row expects asked.png the request goes through; in the others the character's own
    // drawing takes its place, for the butcher even depending on the state.
    const Case cases[] = {
        {{}, ACT_ATTACK, SLOT_LHAND, "asked.png"},
        {{TYPE_DRUNKEN, 1}, ACT_ATTACK, SLOT_BODY, "body16-2-1.png"},
        {{TYPE_CHEERLEADER, 1}, ACT_ATTACK, SLOT_LFOOT, "rfoot14-1.png"},
        {{TYPE_BUTCHER, 1}, ACT_WAIT, SLOT_LHAND, "rhands14-1-1.png"},
        {{TYPE_BUTCHER, 1}, ACT_ATTACK, SLOT_LHAND, "lhands14-1-1.png"},
        {{TYPE_MERCENARY_1, CHAR_MERCENARY_1}, ACT_FOLLOW, SLOT_RHAND, "rhands20-1-7.png"},
        {{TYPE_MERCENARY_2, CHAR_MERCENARY_2}, MOVE_RUN, SLOT_RHAND, "rhands20-1-1.png", "lhands20-1-2.png"},
        {{TYPE_MERCENARY_8, CHAR_MERCENARY_8}, ACT_ATTACK, SLOT_LHAND, "asked.png"},
    };
    for (const Case& c : cases) {
        for (const Rig rig : gallery::kBothRigs) {
            Stage stage(rig, c.who);
            stage.figure->m_iState = c.state;
            stage.figure->change_sprite("asked.png", c.slot);
            EXPECT_EQ(shown(stage.figure->part(c.slot)), rig == Rig::Fighter ? c.onFighter : c.onPuppet)
                << nameOf(rig) << " of type " << c.who.type;
        }
    }
}

class BothRigs : public testing::TestWithParam<Rig> {
protected:
    Stage stage{GetParam(), {TYPE_TEAM_1, CHAR_ROSTER_10}};
    // Refers to the figure owned by the stage, which is therefore declared first.
    Figure& figure = *stage.figure;
};

INSTANTIATE_TEST_SUITE_P(Figure, BothRigs, testing::ValuesIn(gallery::kBothRigs),
                         [](const auto& info) { return nameOf(info.param); });

TEST_P(BothRigs, TheCounterRestartsOnANewStateOrMovementModeOnly) {
    for (int step = 0; step < 5; ++step) figure.Play_Animation();
    // The counter starts at 1 and each step adds one, so five steps lead to 6.
    EXPECT_EQ(figure.m_iFrame, 6);

    figure.m_iMoveMode = MOVE_RUN;
    figure.Play_Animation();
    // Restarted at 1 and then advanced by the same step, hence 2 and not 7.
    EXPECT_EQ(figure.m_iFrame, 2);

    // Moves the counter on to 3, so that the 2 expected below can only come from another restart.
    figure.Play_Animation();
    figure.m_iState = ACT_DEAD;
    figure.Play_Animation();
    EXPECT_EQ(figure.m_iFrame, 2);
}

TEST_P(BothRigs, AResetLeavesNothingOfAnInterruptedAttack) {
    figure.showBody(2);
    figure.restack(SLOT_HEAD, -2);
    figure.m_pCap->setFlipX(true);
    figure.m_pLeftFoot->setScale(2);
    figure.Move(SLOT_LHAND, 5, 5, 90);
    figure.EffectON(ATK_CRAZY_PUNCH, 25);
    figure.m_bEffectOn = true;
    figure.m_iAfterImage = AFTERIMAGE_ALL;
    figure.m_iCrazyPunchPass = 2;
    figure.m_bQuakeLanded = true;
    figure.draw();
    // Makes sure that the attack has really left its marks; otherwise the checks after the reset
    // would prove nothing.
    ASSERT_EQ(shown(*figure.m_pBodyOverlay), "body5-2-4.png");
    ASSERT_TRUE(figure.m_pEffect.back()->isVisible());

    figure.reset_Animation();
    // The reset puts the pose back, and the sprites take it over with this draw.
    figure.draw();
    EXPECT_EQ(shown(*figure.m_pBody), "body5-2-1.png");
    EXPECT_EQ(shown(*figure.m_pBodyOverlay), "body5-2-3.png");
    EXPECT_EQ(figure.m_pHead->z(), 2);
    EXPECT_FALSE(figure.m_pCap->isFlippedX());
    EXPECT_EQ(figure.m_pLeftFoot->scale(), 1);
    EXPECT_EQ(figure.m_pLeftHand->position(), (Point{40, 51}));
    EXPECT_EQ(figure.m_pLeftHand->rotation(), -115);
    EXPECT_FALSE(figure.m_pEffect.back()->isVisible());
    EXPECT_FALSE(figure.m_pSpare[SPARE_RHAND_2]->isVisible());
    EXPECT_EQ(figure.m_iCrazyPunchPass, 0);
    EXPECT_FALSE(figure.m_bQuakeLanded);
}

TEST_P(BothRigs, ATurnHoldsAgainstTheFacingUntilTheReset) {
    figure.Play_Animation();
    figure.AniFlipX();
    // The second call must not undo the first: AniFlipX() sets the turn and does not toggle it.
    figure.AniFlipX();
    figure.Play_Animation();
    EXPECT_LT(figure.m_pRoot->scaleX(), 0);

    figure.reset_Animation();
    figure.Play_Animation();
    EXPECT_GT(figure.m_pRoot->scaleX(), 0);
}

TEST_P(BothRigs, TheShowOffIsDrawnOnceInALife) {
    // Seeded after the fixture has built its stage, so random numbers drawn while building do not
    // matter.
    gameRandom().seed(3);
    for (const int state : {ACT_IDLE_EVENT, ACT_WAIT, ACT_IDLE_EVENT}) {
        figure.m_iState = state;
        figure.Play_Animation();
    }
    Random twin(3);
    // The 3 of the constructor is the seed, and the 3 of this call is the number of variants to
    // draw from.
    EXPECT_EQ(figure.m_iIdleVariant, twin(3));
    // Both generators give the same next number only if the three steps drew exactly once,
    // although the show-off was entered twice.
    EXPECT_EQ(gameRandom().next(), twin.next());
}

TEST_P(BothRigs, ChildrenAndModelsNeverAttack) {
    for (const int type : {TYPE_CHILDREN, TYPE_MODEL, TYPE_WRESTLER}) {
        for (const int state : {ACT_ATTACK, ACT_SPECIAL_ATTACK, ACT_DASH_ATTACK}) {
            Stage fan(GetParam(), {type, 1});
            fan.figure->m_iState = state;
            fan.figure->Play_Animation();
            // The fixture's figure was never stepped, so its pose serves as the resting one. The
            // wrestler is the counterexample: his pose must differ, which shows that one step is
            // enough to see an attack.
            EXPECT_EQ(fan.figure->m_ptPose == figure.m_ptPose, type != TYPE_WRESTLER) << type << " in " << state;
        }
    }
}

TEST_P(BothRigs, TheFlameGoesWithTheFireBottle) {
    // A puppet takes objects only under certain states, and this is one of them.
    figure.m_iState = ANI_CARRY_RUN;
    figure.getObject(OBJ_FIRE_BOTTLE);
    EXPECT_TRUE(figure.m_pBottleFlame->isShown());

    figure.MissObj();
    figure.getObject(OBJ_BAT);
    EXPECT_EQ(shown(*figure.m_pWeapon), "weapon5-2-1.png");
    EXPECT_FALSE(figure.m_pBottleFlame->isShown());

    // A skill's weapon takes the bottle's place without its being dropped.
    figure.getObject(OBJ_FIRE_BOTTLE);
    figure.skillObject(OBJ_NEEDLE_BAT);
    EXPECT_FALSE(figure.m_pBottleFlame->isShown());
}

TEST_P(BothRigs, OnlyATombstoneIsLeftOfTheKnockedOut) {
    figure.Play_Animation();
    const float shadowScale = figure.m_pShadow->scale();
    figure.m_iState = ACT_DEAD;
    figure.Play_Animation();

    EXPECT_EQ(shown(*figure.m_pShadow), "tombstone5.png");
    EXPECT_FLOAT_EQ(figure.m_pShadow->scale(), shadowScale / 2);
    // The shown nodes under the root must be the root alone. The tombstone is not among them, as
    // it is the shadow sprite and hangs elsewhere.
    figure.m_pRoot->walk(Node::Walk::Shown, [&](Node& node) { EXPECT_EQ(&node, figure.m_pRoot); });
}

TEST_P(BothRigs, ATombstoneReadsTheSameWhicheverWayItsFigureFaced) {
    figure.m_iState = ACT_DEAD;
    // Turns there and back, so that a flip left over from the previous facing would be noticed.
    for (const float facing : {-1.0f, 1.0f, -1.0f}) {
        SCOPED_TRACE(facing);
        figure.m_fFacing = facing;
        figure.Play_Animation();
        const Sprite& stone = *figure.m_pShadow;
        // Its box turns with the figure, and its picture within the box turns back.
        EXPECT_EQ(stone.scaleX() < 0, facing < 0);
        EXPECT_EQ(stone.isFlippedX(), facing < 0);
    }
    figure.m_iState = ACT_WAIT;
    figure.Play_Animation();
    // The same sprite is the shadow again, so the flip made for the stone must be gone.
    EXPECT_FALSE(figure.m_pShadow->isFlippedX());
}

} // namespace
} // namespace mv::rig
