/*
 * Plays one round of a card duel frame by frame. pick() and keep() only record the player's
 * choices; step() notices a finished choice, has the computer answer it and begins the next stage,
 * which restarts the frame count. The order matters, because each of the computer's answers reads
 * player cards that must already be set.
 */
#include "minigames/DuelModel.h"

#include <algorithm>

#include "engine/FrameTime.h"

namespace mv::minigames {

namespace {

constexpr int kSecondsToChoose = 3;
constexpr int kRevealFrames = 30;
constexpr int kPeeksOneIn = 10;
constexpr int kBlundersOneIn = 4;

// The kinds form a circle in which each loses to the one before it: 0 to 2, 1 to 0 and 2 to 1.
int kindThatBeats(int kind) {
    return (kind + DuelModel::kKinds - 1) % DuelModel::kKinds;
}

} // namespace

int DuelModel::compare(int kind, int other) {
    if (kind == other) return 0;
    return kind == kindThatBeats(other) ? 1 : -1;
}

void DuelModel::pick(int group, int kind) {
    if (m_stage == Stage::ChooseTwo && !m_mine.picks[group]) m_mine.picks[group] = kind;
}

void DuelModel::keep(int group) {
    if (m_stage == Stage::ChooseOne && !m_mine.keptGroup) m_mine.keptGroup = group;
}

bool DuelModel::step(Random& random) {
    if (m_isTimedOut) return false;
    ++m_stageFrame;
    switch (m_stage) {
        case Stage::ChooseTwo:
            if (!m_mine.picks[0] || !m_mine.picks[1]) break;
            Choose_your_Round1_Card(random);
            return begin(Stage::ChooseOne);
        case Stage::ChooseOne:
            if (!m_mine.keptGroup) break;
            Choose_your_Round2_Card(random);
            return begin(Stage::Reveal);
        case Stage::Reveal: return m_stageFrame >= kRevealFrames && begin(Stage::Decided);
        case Stage::Decided:
        case Stage::TimedOut: return false;
    }
    // Reached only while a choice is unfinished, so one completed in the last frame still beats
    // the clock.
    m_isTimedOut = secondsLeft() == 0;
    return m_isTimedOut;
}

bool DuelModel::begin(Stage stage) {
    m_stage = stage;
    m_stageFrame = 0;
    return true;
}

int DuelModel::secondsLeft() const {
    return m_isTimedOut ? 0 : kSecondsToChoose - m_stageFrame / kFramesPerSecond;
}

int DuelModel::outcome() const {
    // A time-out loses without reading the cards, which may not have been chosen.
    return m_isTimedOut ? -1 : compare(m_mine.keptKind(), m_computers.keptKind());
}

void DuelModel::Choose_your_Round1_Card(Random& random) {
    // One draw decides for both cards. If the player picked 0 and 1, a peeking computer takes 2 or
    // 0 for each, drawn separately.
    const bool peeks = random(kPeeksOneIn) == 0;
    for (auto& pick : m_computers.picks) {
        if (!peeks) {
            pick = random(kKinds);
            continue;
        }
        // One card beats each of mine; between two, the lower kind unless the draw is odd.
        const int one = kindThatBeats(*m_mine.picks[0]);
        const int other = kindThatBeats(*m_mine.picks[1]);
        pick = one == other ? one : random(kGroups) == 0 ? std::min(one, other) : std::max(one, other);
    }
}

void DuelModel::Choose_your_Round2_Card(Random& random) {
    const int left = compare(*m_computers.picks[0], m_mine.keptKind());
    const int right = compare(*m_computers.picks[1], m_mine.keptKind());
    // Equal results mean two cards of the same kind, so either will do.
    if (left == right) {
        m_computers.keptGroup = random(kGroups) == 1 ? 0 : 1;
        return;
    }
    const int better = left > right ? 0 : 1;
    m_computers.keptGroup = random(kBlundersOneIn) == 0 ? 1 - better : better;
}

} // namespace mv::minigames
