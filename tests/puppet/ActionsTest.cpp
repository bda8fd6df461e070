/*
 * Plays single actions on one puppet, tick by tick, and checks how long each lasts and what state
 * it leaves behind. A test requests an action code, then calls step() or playThrough(), which
 * drive Play_Animation() and watch the puppet's public fields. The frame counter coming back to 1
 * marks the end of a round, so the measured lengths depend on the build that the fixture sets.
 */
#include <gtest/gtest.h>

#include "engine/Audio.h"
#include "gallery/Cast.h"

namespace mv {
namespace {

class PuppetActions : public testing::Test {
protected:
    PuppetActions() {
        gallery::setResolution(1);
        m_puppet = gallery::makePuppet(m_layer);
        m_puppet->m_iWeight = BUILD_BASIC; // no delay
        m_puppet->m_iHeight = HEIGHT_TALL;
    }

    // The code is written after the reset, so that nothing the reset does to the fields can
    // replace it.
    void request(int code) {
        m_puppet->reset_Animation();
        m_puppet->m_iPrevState = 0;
        m_puppet->m_iAniCode = code;
    }

    void step(int steps = 1) {
        for (int i = 0; i < steps; ++i) m_puppet->Play_Animation();
    }

    /// Steps until the action is about to start over, and says how many that took; 0 if it never does.
    int playThrough() {
        // Gives up after 399 steps, far above the longest action expected here, 80, so an action
        // that holds its last pose cannot hang the test.
        for (int steps = 1; steps < 400; ++steps) {
            step();
            if (m_puppet->m_iFrame == 1) return steps;
        }
        return 0;
    }

    // Declared before the puppet, which is built in it, and therefore destroyed after it.
    Node m_layer;
    std::unique_ptr<aniHero> m_puppet;
};

TEST_F(PuppetActions, RepeatHoldOrHandOverAtTheirEnd) {
    // Both are 0 but belong to different columns: kNever is what playThrough() returns for an
    // action that holds, and kSame says that the requested code is still set at the end.
    constexpr int kSame = 0;
    constexpr int kNever = 0;
    const struct {
        int code, steps, nextCode, finished;
    } cases[] = {
        {ATK_LEFT_JAP, 22, kSame, 1},
        {ATK_LEFT_HKICK, 22, kSame, 1},
        {ATK_RIGHT_LKICK, 22, kSame, 1},
        {ATK_POWER_SWING, 51, kSame, 1},
        {ATK_DIVING, 60, kSame, 1},
        {ACT_ESCAPE, 24, kSame, 1},
        {ACT_GUARD, 21, kSame, 1},
        {ACT_HITTED, 14, kSame, 1},
        {ACT_FAIL_1, 50, kSame, 1},
        {ACT_FAIL_2, 80, kSame, 1},
        {ACT_FAIL_3, 60, kSame, 1},
        {ACT_RESULT_HIT, 35, kSame, 1},
        {ACT_RESULT_ATT, 35, kSame, 1},
        {ANI_JOB, 20, kSame, 1},
        {ANI_LEFT_JAP_MINI, 18, MOVE_RUN, 1},
        {ANI_LEFT_STRGT_MINI, 18, MOVE_RUN, 1},
        {ATK_RIGHT_STRGT, 18, MOVE_RUN, 1},
        {ATK_LEFT_FKICK, 18, MOVE_RUN, 1},
        {ATK_SPIN_DASH, 40, MOVE_RUN, 0},
        {ATK_GUN, 20, ACT_WAIT, 1},
        {ANI_RIGHT_THROW_MINI, 60, ACT_WAIT, 0},
        {ANI_ESCAPE_BACK_1, 24, ACT_WAIT, 0},
        {ATK_RIGHT_THROW, kNever, kSame, 0},
        {ACT_JUMP, kNever, kSame, 0},
        {ACT_DOWN, kNever, kSame, 0},
        {STATUS_LIGHTNING, kNever, kSame, 0},
        {ANI_ESCAPE_BACK_STOP, kNever, kSame, 0},
    };
    for (const auto& [code, steps, nextCode, finished] : cases) {
        SCOPED_TRACE(code);
        request(code);
        EXPECT_EQ(playThrough(), steps);
        EXPECT_EQ(m_puppet->m_iAniCode, nextCode == kSame ? code : nextCode);
        EXPECT_EQ(m_puppet->m_iFinished, finished);
    }
}

TEST_F(PuppetActions, ARunnersPunchIsOutFromItsFirstTickToItsLast) {
    request(ANI_LEFT_JAP_MINI);
    // The punch lasts 18 ticks, as in the table above: it hits on ticks 1 to 17, and the 18th ends
    // it.
    for (int i = 1; i < 18; ++i) {
        step();
        EXPECT_EQ(m_puppet->m_iHitNow, 1);
        EXPECT_EQ(m_puppet->m_iPunchPhase, 2);
    }
    step();
    EXPECT_EQ(m_puppet->m_iHitNow, -1);
    EXPECT_EQ(m_puppet->m_iPunchPhase, 6);
}

TEST_F(PuppetActions, TheDemoComboOpensWithTheUppercutAndGoesRound) {
    request(ANI_DEMO_COMBO);
    std::vector<int> lengths;
    // Nothing is requested between the calls, so each one measures the next move of the same
    // combo.
    for (int move = 0; move < 11; ++move) lengths.push_back(playThrough());
    EXPECT_EQ(lengths, (std::vector{24, 24, 22, 22, 14, 22, 22, 22, 22, 22, 24}));
}

TEST_F(PuppetActions, TheRampageTakesAllThreePassesEveryTime) {
    m_puppet->m_iAttack = ATK_CRAZY_PUNCH;
    request(ACT_ATTACK);
    EXPECT_EQ(playThrough(), 46);
    // Again without a reset: a pass count left over from the first round would show as a different
    // length.
    EXPECT_EQ(playThrough(), 46);
}

TEST_F(PuppetActions, ABatterKeepsHisBatAndSwapsAnythingElseForOne) {
    // Each pair is what he holds before the swing and what he must hold after one step of it.
    for (const auto& [held, swung] : {std::pair{OBJ_STEEL_BAT, OBJ_STEEL_BAT}, {OBJ_TIRE, OBJ_BAT}}) {
        request(ATK_POWER_SWING);
        m_puppet->skillObject(held);
        step();
        EXPECT_EQ(m_puppet->m_iHeldObject, swung);
    }
}

TEST_F(PuppetActions, TheWinnersStampIsHeardOnceARound) {
    SilentAudio speaker;
    int heard = 0;
    speaker.onEffect = [&](std::string_view) { ++heard; };
    installAudio(&speaker);
    request(ACT_RESULT_ATT);
    // One round takes 35 ticks, so 105 ticks are three rounds. The handler counts effects of every
    // name, so a second sound in a round would fail too.
    step(3 * 35);
    // The speaker is a local, so it must be uninstalled before it goes out of scope.
    installAudio(nullptr);
    EXPECT_EQ(heard, 3);
}

} // namespace
} // namespace mv
