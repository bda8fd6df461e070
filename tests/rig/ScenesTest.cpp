// The scenes, cheers and show-offs of both rigs, played as the match and the screens play them.

#include <gmock/gmock.h>

#include "engine/Assets.h"
#include "engine/Audio.h"
#include "gallery/Cast.h"

namespace mv::rig {
namespace {

using gallery::Character;
using gallery::Rig;
using gallery::Stage;
using testing::ElementsAre;
using testing::Pair;

constexpr Character kPitcher{TYPE_TEAM_2, CHAR_ROSTER_09};
constexpr Character kCatcher{TYPE_TEAM_2, CHAR_ROSTER_10};
constexpr Character kHeadUmpire{TYPE_JUDGE, 1};
constexpr Character kSideUmpire{TYPE_JUDGE, 2};

// The figure has already played a tick and been reset when it gets its group and role, so a test
// starts from one that has been in use.
struct Actor : Stage {
    Actor(Rig rig, const Character& who, int group, int role = ROLE_NONE) : Stage(rig, who) {
        figure->Play_Animation();
        figure->reset_Animation();
        figure->m_iEventGroup = group;
        figure->m_iEventRole = role;
    }

    Figure* operator->() const { return figure.get(); }

    // The target is a frame, not a number of ticks: with m_iFrame at 100, playThrough(219) plays
    // 120 ticks. Calls can follow one another with rising targets, and a target already passed
    // plays nothing. The count is fixed before the first tick, so a routine that goes back to its
    // start cannot keep the loop running.
    void playThrough(int frame) {
        for (int left = frame + 1 - figure->m_iFrame; left > 0; --left) figure->Play_Animation();
    }

    /// The number of steps after which the routine has finished or gone back to its start.
    int stepsToEnd() {
        // The first step is exempt from the frame test because it may leave m_iFrame at 1 or below
        // without anything having ended. A routine that never ends returns 1000, which fails the
        // caller's comparison instead of hanging the test.
        int steps = 0;
        do {
            figure->Play_Animation();
        } while (++steps < 1000 && figure->m_iFinished == 0 && (steps == 1 || figure->m_iFrame > 1));
        return steps;
    }
};

class Scenes : public testing::Test {
protected:
    // Assets found missing before this test are taken and dropped here, so a later check for an
    // empty list speaks for this test alone.
    Scenes() {
        gallery::setResolution(1);
        takeMissingAssets();
    }
};

TEST_F(Scenes, NoRoleShowsAMissingFrameOrLosesAPart) {
    constexpr float kFurthest = 175; // units from a part's rest place; the longest reach is a lunge with a punch
    // An ASSERT inside the lambda leaves only the lambda: a part that flies off ends its own
    // rehearsal, and the others still run.
    const auto rehearse = [&](Rig rig, const Character& who, int group, int role) {
        SCOPED_TRACE(fmt::format("{} of type {}, group {}, role {}", nameOf(rig), who.type, group, role));
        Actor actor(rig, who, group, role);
        for (int step = 0; step < 460; ++step) {
            actor->Play_Animation();
            // Asked after every tick, since a frame shown for one step only would be gone from the
            // figure by the end.
            Sprite::reportMissingFrames(actor.layer);
            for (const int slot : {SLOT_BODY, SLOT_LHAND, SLOT_RHAND, SLOT_LFOOT, SLOT_RFOOT, SLOT_HEAD}) {
                ASSERT_LT(distance(actor->m_ptPose[slot], Point{}), kFurthest) << "slot " << slot << ", step " << step;
            }
        }
    };
    for (const Rig rig : gallery::kBothRigs) {
        for (int group = EVENT_DEFENCE; group <= EVENT_JUD_CAT_PIT; ++group) {
            for (const int type : {TYPE_TEAM_2, TYPE_TEAM_5}) {
                for (const int side : {1, 2}) {
                    rehearse(rig, {type, CHAR_ROSTER_01, 1, side}, group, ROLE_BATTER);
                    rehearse(rig, {type, kPitcher.id, 1, side}, group, ROLE_PITCHER);
                    rehearse(rig, {type, kCatcher.id, 1, side}, group, ROLE_CATCHER);
                }
            }
            rehearse(rig, kHeadUmpire, group, ROLE_UMPIRE);
            rehearse(rig, kSideUmpire, group, ROLE_RIGHT_JUDGE);
            rehearse(rig, kSideUmpire, group, ROLE_LEFT_JUDGE);
        }
    }
    EXPECT_THAT(takeMissingAssets(), testing::IsEmpty());
}

// The pitcher is within 20 degrees of upright at frame 93, tilted by more than 50 at 130, and must
// have the same angle at 300. That last comparison has no tolerance, so even a slow drift on the
// ground fails.
TEST_F(Scenes, WhoeverIsFlooredStaysDown) {
    const struct {
        Character who;
        int group, role, standsAt, liesAt;
    } victims[] = {
        {kPitcher, EVENT_DEFENCE, ROLE_PITCHER, 93, 130},
        {kSideUmpire, EVENT_JUD, ROLE_LEFT_JUDGE, 186, 210},
        {kHeadUmpire, EVENT_JUD_BAT, ROLE_UMPIRE, 119, 130},
        {kHeadUmpire, EVENT_JUD_PIT, ROLE_UMPIRE, 119, 130},
        {kSideUmpire, EVENT_JUD_PIT, ROLE_RIGHT_JUDGE, 139, 175},
        {kSideUmpire, EVENT_JUD_PIT, ROLE_LEFT_JUDGE, 206, 215},
    };
    for (const auto& [who, group, role, standsAt, liesAt] : victims) {
        SCOPED_TRACE(fmt::format("group {}, role {}", group, role));
        Actor actor(Rig::Fighter, who, group, role);
        actor.playThrough(standsAt);
        EXPECT_LT(std::abs(actor->m_fAngle[SLOT_BODY]), 20);
        actor.playThrough(liesAt);
        const float angle = actor->m_fAngle[SLOT_BODY];
        EXPECT_GT(std::abs(angle), 50);
        actor.playThrough(300);
        EXPECT_EQ(actor->m_fAngle[SLOT_BODY], angle);
    }
}

// lastHeld is the last frame with the object in hand: the pitcher of the offence group still shows
// the ball at 66 and no longer holds it one tick later. The distance of more than 30 units rules
// out a weapon that is visible but has stayed at its origin.
TEST_F(Scenes, BatAndBallLeaveTheHandOnCue) {
    const struct {
        int group, role, object, lastHeld;
    } props[] = {{EVENT_OFFENCE, ROLE_PITCHER, OBJ_BALL, 66},
                 {EVENT_DEFENCE, ROLE_PITCHER, OBJ_BALL, 73},
                 {EVENT_OFFENCE, ROLE_BATTER, OBJ_BAT, 166},
                 {EVENT_DEFENCE, ROLE_BATTER, OBJ_BAT, 93},
                 {EVENT_JUD_BAT, ROLE_BATTER, OBJ_BAT, 166}};
    for (const auto& [group, role, object, lastHeld] : props) {
        SCOPED_TRACE(fmt::format("group {}, role {}", group, role));
        Actor actor(Rig::Fighter, {}, group, role);
        actor->getObject(object);
        actor.playThrough(lastHeld);
        EXPECT_TRUE(actor->m_pWeapon->isVisible());
        EXPECT_GT(distance(actor->m_ptPose[SLOT_WEAPON], Point{}), 30);
        actor->Play_Animation();
        EXPECT_FALSE(actor->m_bHolding);
    }
}

TEST_F(Scenes, HiredCharactersActInOnlyTwoOfTheQuarrels) {
    for (int group = EVENT_JUD; group <= EVENT_JUD_CAT_PIT; ++group) {
        Actor actor(Rig::Fighter, {TYPE_MERCENARY_3, CHAR_MERCENARY_3}, group);
        actor->m_iState = ACT_WAIT;
        actor.playThrough(5);
        // The split rests on the order of the group constants: up to EVENT_JUD_BAT the left hand
        // is turned to 95 degrees, in the later groups it stays at 0.
        EXPECT_EQ(actor->m_fAngle[SLOT_LHAND], group <= EVENT_JUD_BAT ? 95 : 0) << "group " << group;
    }
}

TEST_F(Scenes, TheBribeChangesHandsWithoutRestartingTheScene) {
    for (const Rig rig : gallery::kBothRigs) {
        SCOPED_TRACE(nameOf(rig));
        Actor player(rig, {}, EVENT_JUDGE);
        Actor umpire(rig, kHeadUmpire, EVENT_JUDGE);
        // Both figures reach the same frame before either is checked, so the handover has to fall
        // between 219 and 220 on both sides at once.
        for (const auto& [frame, offered, taken] :
             {std::tuple{99, false, false}, {219, true, false}, {220, false, true}}) {
            player.playThrough(frame);
            umpire.playThrough(frame);
            EXPECT_EQ(player->m_pWeapon->isVisible(), offered) << frame;
            EXPECT_EQ(umpire->m_pAltWeapon->isVisible(), taken) << frame;
            EXPECT_FALSE(umpire->m_pWeapon->isVisible());
        }
        // With 220 frames played, 180 more make a scene of 400. A restart at the handover would
        // give another count.
        EXPECT_EQ(player.stepsToEnd(), 180);
        EXPECT_EQ(player->m_iFrame, rig == Rig::Puppet ? 0 : 1); // the screens watch for the 0
    }
}

TEST_F(Scenes, ThePuppetsBribeIsHeard) {
    Actor player(Rig::Puppet, {}, EVENT_JUDGE);
    std::vector<std::pair<int, std::string>> heard;
    SilentAudio ear;
    ear.onEffect = [&](std::string_view name) { heard.emplace_back(player->m_iFrame, name); };
    // Installed after the actor is built, so its first tick is not recorded. The audio holds the
    // address of a local object and has to be taken out before the test returns.
    installAudio(&ear);
    player.playThrough(400);
    installAudio(nullptr);
    EXPECT_THAT(heard, ElementsAre(Pair(100, "bat-swing.mp3"), Pair(220, "bat-swing.mp3"), Pair(240, "bribe1.mp3"),
                                   Pair(240, "bribe1.mp3")));
}

TEST_F(Scenes, TeamMovesAndCheersHoldOnAFighterAndLoopOnAPuppet) {
    const struct {
        int state, attack, steps;
    } moves[] = {{ACT_ATTACK, ATK_DRINK, 90},
                 {ACT_ATTACK, ATK_HURRAY_DANCE, 40},
                 {ACT_ATTACK, ATK_BUFF, 88},
                 {ACT_CHEER, 0, 330}};
    // Both rigs need the same number of steps and differ in the frame they end on: after the 90
    // steps of ATK_DRINK the fighter stands at 91 and the puppet at 1. The hit check works both
    // ways, so a move other than ATK_BUFF must not leave the signal at 1.
    for (const Rig rig : gallery::kBothRigs) {
        for (const auto& [state, attack, steps] : moves) {
            SCOPED_TRACE(fmt::format("{}, attack {}", nameOf(rig), attack));
            Actor actor(rig, {}, EVENT_NONE);
            actor->m_iState = state;
            actor->m_iAttack = attack;
            EXPECT_EQ(actor.stepsToEnd(), steps);
            EXPECT_EQ(actor->m_iFinished, 1);
            EXPECT_EQ(actor->m_iFrame, rig == Rig::Puppet ? 1 : steps + 1);
            EXPECT_EQ(actor->m_iHitNow == 1, attack == ATK_BUFF);
        }
    }
}

TEST_F(Scenes, TheCheerleaderTurnsThreeTimesAndGetsHerHandsBack) {
    Actor actor(Rig::Fighter, {TYPE_CHEERLEADER, 1}, EVENT_NONE);
    actor->m_iState = ACT_CHEER;
    std::vector<int> turns;
    for (int step = 1; step <= 185; ++step) {
        const float before = actor->m_pRoot->scaleX();
        actor->Play_Animation();
        // A negative product means that the root's horizontal scale changed sign within this tick.
        // The six steps expected below are three pairs, there and back, so she ends facing the way
        // she began.
        if (before * actor->m_pRoot->scaleX() < 0) turns.push_back(step);
    }
    EXPECT_THAT(turns, ElementsAre(31, 45, 121, 130, 161, 165));
    EXPECT_EQ(actor->m_iFrame, 1);
    EXPECT_EQ(actor->m_pLeftHand->scaleX(), 1);
    EXPECT_EQ(actor->m_pRightHand->scaleX(), 1);
}

TEST_F(Scenes, OnALargeScreenThePuppetCheerleaderLeansLessInHerFirstPointOnly) {
    for (const Rig rig : gallery::kBothRigs) {
        Actor actor(rig, {TYPE_CHEERLEADER, 1}, EVENT_NONE);
        actor->m_fImageScale = 2;
        actor->m_iState = ACT_CHEER;
        // At image scale 2 the puppet leans half as far as the fighter at frame 90. By 121 both
        // lean by 10, so the division must not spread to the whole routine.
        const float lean = rig == Rig::Puppet ? -5 : -10;
        actor.playThrough(90);
        EXPECT_EQ(actor->m_ptPose[SLOT_BODY].x, lean) << nameOf(rig);
        actor.playThrough(121);
        EXPECT_EQ(actor->m_ptPose[SLOT_BODY].x, -10) << nameOf(rig);
    }
}

} // namespace
} // namespace mv::rig
