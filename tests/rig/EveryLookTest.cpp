// What must hold for every look, on the baked sheets.

#include <set>
#include <string>
#include <tuple>

#include <gmock/gmock.h>

#include "engine/Assets.h"
#include "gallery/Cast.h"

namespace mv::rig {
namespace {

using gallery::Character;
using gallery::Rig;
using gallery::Stage;

// Only characters are tried in every grade up to kMaxLevel; all others are looked at in grade 1
// alone.
int topGrade(const Character& who) {
    return isCharacter(who.id) ? kMaxLevel : 1;
}

std::string describe(Rig rig, const Character& who) {
    return fmt::format("{} of type {}, id {}, grade {}", nameOf(rig), who.type, who.id, who.grade);
}

// Missing frames are gathered in a list shared by the whole program. The constructor empties it,
// so that a test's final check reports only what that test has shown.
class EveryLook : public testing::Test {
protected:
    EveryLook() {
        gallery::setResolution(1);
        takeMissingAssets();
    }
    ~EveryLook() override { gallery::setResolution(1); }
};

/// Plays a state to its end, noting the frames that are shown and in no sheet.
void play(Stage& stage, int state) {
    // Bounds the routines that hold their last pose and neither finish nor start over.
    constexpr int kLongestRoutine = 340;
    Figure& figure = *stage.figure;
    figure.m_iState = state;
    figure.reset_Animation();
    for (int step = 1; step <= kLongestRoutine; ++step) {
        figure.Play_Animation();
        Sprite::reportMissingFrames(stage.layer);
        // A routine ends by setting m_iFinished or by returning to frame 1. The first step is
        // excepted, so that the start is not taken for the end.
        if (step > 1 && (figure.m_iFinished != 0 || figure.m_iFrame <= 1)) break;
    }
}

void playAllStates(Stage& stage) {
    Figure& figure = *stage.figure;
    // Without any movement a hero would stop walking at once and his walking frames would go
    // unseen.
    figure.m_ptMoveDelta = {1, 0};
    for (const int mode : {MOVE_RUN, MOVE_WALK}) {
        figure.m_iMoveMode = mode;
        for (const int state : std::initializer_list<int>{ACT_WAIT, ACT_WANDER, MOVE_RUN}) play(stage, state);
    }
    // To the right, to the left and along y, so that the escape is played for each kind of
    // direction.
    for (const Point velocity : {Point{1, 0}, Point{-1, 0}, Point{0, 1}}) {
        figure.m_ptVelocity = velocity;
        play(stage, ACT_ESCAPE);
    }
    for (const int state :
         std::initializer_list<int>{ACT_HITTED, ACT_DOWN, ACT_FLY, ACT_GUARD, STATUS_LIGHTNING, ACT_CHEER, ACT_FAIL_1,
                                    ACT_FAIL_2, ACT_FAIL_3, ACT_RESULT_HIT, ACT_RESULT_ATT, ACT_DASH_ATTACK}) {
        play(stage, state);
    }
    // Marks the variant as already drawn. Otherwise the figure would pick one at random over the
    // value that the loop sets.
    figure.m_bIdleChosen = true;
    for (figure.m_iIdleVariant = 0; figure.m_iIdleVariant < 3; ++figure.m_iIdleVariant) play(stage, ACT_IDLE_EVENT);
}

/// Players can learn any skill; umpires and fans have their chain, and throw what they pick up.
void playAllAttacks(Stage& stage, const Character& who) {
    Figure& figure = *stage.figure;
    // A set, because the chain may hold codes that are added again below, and playing one twice
    // would show nothing new.
    std::set<int> attacks(figure.m_iComboChain.begin(), figure.m_iComboChain.end());
    attacks.insert({ATK_RIGHT_THROW, ATK_THROW, ATK_RIGHT_SWING});
    // The condition also tests the id, so for umpires and fans the loop ends before its first
    // round.
    for (int code = ATK_LEFT_JAP; isCharacter(who.id) && code <= ATK_THROW_ROSIN; ++code) attacks.insert(code);
    for (const int code : attacks) {
        figure.m_iAttack = code;
        play(stage, ACT_ATTACK);
    }
    if (isCharacter(who.id)) play(stage, ANI_RIGHT_THROW_MINI);
    if (who.id == CHAR_MERCENARY_3) play(stage, ANI_JOB);
}

TEST_F(EveryLook, HasItsFramesAtRestInEveryGradeSideAndTeam) {
    for (const Rig rig : gallery::kBothRigs) {
        for (Character who : gallery::everyLook()) {
            for (who.grade = 1; who.grade <= topGrade(who); ++who.grade) {
                // A mercenary goes through teams 1 to 8 with the side alternating: turn 0 is team
                // 1 on side 1, turn 7 is team 8 on side 2. The others need only the two sides.
                for (int turn = 0; turn < (isMercenary(who.id) ? 8 : 2); ++turn) {
                    who.side = 1 + turn % 2;
                    if (isMercenary(who.id)) who.team = 1 + turn;
                    Stage stage(rig, who);
                    if (auto* fighter = dynamic_cast<myHero*>(stage.figure.get())) {
                        // The selection and the target mark are switched on because only shown
                        // sprites are checked for their frames.
                        fighter->SelectCharacter(true);
                        fighter->m_pCamTarget->show();
                    }
                    Sprite::reportMissingFrames(stage.layer);
                }
            }
        }
    }
    EXPECT_THAT(takeMissingAssets(), testing::IsEmpty());
}

TEST_F(EveryLook, HasEveryFrameThatARoutineOrAnObjectShows) {
    for (const Rig rig : gallery::kBothRigs) {
        // Declared inside the loop over the rigs, so each rig plays every outfit anew.
        std::set<std::tuple<int, int, int, int, int, bool>> outfits;
        for (Character who : gallery::everyLook()) {
            // Routines never change the head or the cap, so one wearer of each outfit will do.
            const CharStrt_ look = checkType(who.id, who.type);
            const bool isHero = who.id == CHAR_TEAM_HERO;
            // emplace() reports false for a combination already seen, and that look is skipped. A
            // new field that changes the routines' frames has to join this key, or looks that
            // differ in it would be left out.
            if (!outfits.emplace(who.type, look.body, look.body_pose, look.body2, look.lhand_pose, isHero).second) {
                continue;
            }
            // The umpires are on nobody's side.
            for (who.side = 1; who.side <= (who.type == TYPE_JUDGE ? 1 : 2); ++who.side) {
                Stage stage(rig, who);
                playAllStates(stage);
                playAllAttacks(stage, who);
                for (int kind = OBJ_BALL; kind <= OBJ_BARBELL; ++kind) {
                    stage.figure->m_iState = ANI_EVENT_TROPHY; // under which a puppet keeps what it takes
                    stage.figure->getObject(kind);
                    Sprite::reportMissingFrames(stage.layer);
                }
                // Comes last, as it replaces the figure with a tombstone; one step is enough to
                // show that.
                stage.figure->m_iState = ACT_DEAD;
                stage.figure->Play_Animation();
                Sprite::reportMissingFrames(stage.layer);
            }
        }
    }
    EXPECT_THAT(takeMissingAssets(), testing::IsEmpty());
}

/// The box around what a sprite paints, in units.
Rect paintedBox(const Figure& figure, const Sprite& sprite) {
    const float toUnits = 1 / figure.m_fUnit;
    // The sprite must have a frame. Its painted area is used rather than its full box, so
    // transparent borders do not count as touching.
    return (Transform{toUnits, 0, 0, toUnits} * sprite.toWorld()).apply(sprite.frame()->painted);
}

/// Every shown part touches what it hangs on; hands and feet float, but close to the body.
void expectConnected(const Figure& figure) {
    constexpr float kLooseLimbGap = 24;
    // Starts after the body, which is what the loose parts are measured against.
    for (int slot = SLOT_BODY_LAYER; slot < kSlotCount; ++slot) {
        const Sprite& part = figure.part(slot);
        if (!part.isShown()) continue;
        // Must come before paintedBox(), which reads through the frame pointer.
        ASSERT_TRUE(part.frame()) << "slot " << slot;

        // Hands and feet hang directly on the root; any other part hangs on a sprite, which the
        // cast below relies on.
        const bool isLoose = part.parent() == figure.m_pRoot;
        const Rect holder = paintedBox(figure, isLoose ? *figure.m_pBody : *static_cast<Sprite*>(part.parent()));
        const float gap = isLoose ? kLooseLimbGap : 0;
        // The gap is added on both sides: a body 60 units wide reaches 60 + 2 * 24 = 108 for a
        // loose limb. Attached parts get no allowance.
        const Rect reach = Rect::around(holder.centre(), {holder.width + 2 * gap, holder.height + 2 * gap});
        EXPECT_TRUE(reach.intersects(paintedBox(figure, part))) << part.frameName();
    }
}

/// The centres of the shown parts, in units, as they would be when facing right.
std::vector<Point> partCentres(const Figure& figure) {
    std::vector<Point> centres;
    for (int slot = SLOT_BODY; slot < kSlotCount; ++slot) {
        if (!figure.part(slot).isShown()) continue;
        const Point centre = figure.part(slot).worldBox().centre() / figure.m_fUnit;
        // Multiplying by the facing mirrors x about 0, so a left-facing figure can be compared
        // directly with a right-facing one.
        centres.push_back({centre.x * figure.m_fFacing, centre.y});
    }
    return centres;
}

TEST_F(EveryLook, IsOneFigureAndTheSameFigureAtEveryResolutionAndFacing) {
    constexpr float kTolerance = 5; // units; the robot's head pieces rise by points, not by units
    std::vector<std::vector<Point>> atFactorOne;
    // The pair (1, 1) has to stay first: its pass records the centres that all later passes are
    // compared with.
    for (const auto& [factor, facing] : {std::pair{1.0f, 1.0f}, {1, -1}, {2, 1}, {2, -1}, {3, 1}, {3, -1}}) {
        gallery::setResolution(factor);
        size_t index = 0;
        for (const Rig rig : gallery::kBothRigs) {
            for (Character who : gallery::everyLook()) {
                // The index advances with every grade. It finds the matching record only because
                // each pass visits rigs, looks and grades in the same order.
                for (who.grade = 1; who.grade <= topGrade(who); ++who.grade, ++index) {
                    SCOPED_TRACE(describe(rig, who) + fmt::format(", factor {}, facing {}", factor, facing));
                    Stage stage(rig, who);
                    stage.figure->m_fFacing = facing;
                    stage.figure->Play_Animation();
                    // A fatal failure inside the helper only leaves the helper, so it is caught
                    // here to stop the test as well.
                    ASSERT_NO_FATAL_FAILURE(expectConnected(*stage.figure));

                    const std::vector<Point> centres = partCentres(*stage.figure);
                    // True only in the first pass, when the list is still growing; later the index
                    // stays below its size.
                    if (index == atFactorOne.size()) atFactorOne.push_back(centres);
                    // Hidden parts are left out of the list, so a part that shows at only one
                    // factor or facing is caught here, before the centres are compared in pairs.
                    ASSERT_EQ(centres.size(), atFactorOne[index].size());
                    for (size_t i = 0; i < centres.size(); ++i) {
                        ASSERT_LT(distance(centres[i], atFactorOne[index][i]), kTolerance);
                    }
                }
            }
        }
    }
}

TEST_F(EveryLook, HoldsEveryObjectInItsHand) {
    for (const float factor : {1, 2, 3}) {
        gallery::setResolution(factor);
        for (const Rig rig : gallery::kBothRigs) {
            for (const int kind : {OBJ_BALL, OBJ_HEAVY_BALL, OBJ_BAT, OBJ_NEEDLE_BAT, OBJ_SOJU_BOTTLE, OBJ_TRASHCAN,
                                   OBJ_TIRE, OBJ_MACHINEGUN, OBJ_FIRE_BOTTLE}) {
                SCOPED_TRACE(fmt::format("{} with {} at factor {}", nameOf(rig), kind, factor));
                Stage stage(rig);
                Figure& figure = *stage.figure;
                // Set before getObject(), as a puppet holds on to an object only under a state
                // that uses one.
                figure.m_iState = ANI_EVENT_TROPHY;
                figure.getObject(kind);
                // Moves the sprites to the current pose before their boxes are measured.
                figure.draw();
                ASSERT_TRUE(figure.m_pWeapon->isShown());
                EXPECT_TRUE(paintedBox(figure, *figure.m_pWeapon).intersects(paintedBox(figure, *figure.m_pRightHand)));
            }
        }
    }
}

} // namespace
} // namespace mv::rig
