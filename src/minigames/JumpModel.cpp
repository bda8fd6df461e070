/*
 * Moves a jumper along a row of tiles that grows with him. jump() fixes the landing tile and lays
 * as many new tiles as the hop is long, which keeps the row 18 tiles ahead; step() then slides him
 * over in three frames, scores, and checks the landing.
 */
#include "minigames/JumpModel.h"

namespace mv::minigames {

namespace {

constexpr int kFirstCacti[] = {3, 4, 7, 9, 12, 13, 15, 17, 18};
constexpr int kSlideFrames = 3;

} // namespace

JumpModel::JumpModel(Random& random) : m_random(random), m_arrHasCactus(kStartTile + kTilesAhead + 1) {
    for (int tile : kFirstCacti) m_arrHasCactus[tile] = true;
}

void JumpModel::Jumplevel() {
    m_iJumpLevel = (m_iJumpLevel + 1) % kLongestHop;
}

bool JumpModel::jump() {
    if (m_hit || m_slideFramesLeft > 0) return false;
    m_takeOffTile = m_tile;
    m_tile += hopLength();
    m_slideFramesLeft = kSlideFrames;
    for (int i = 0; i < hopLength(); ++i) layTile();
    return true;
}

/// Never a third cactus in a row: the longest hop clears two.
void JumpModel::layTile() {
    const bool afterTwo = m_arrHasCactus.rbegin()[0] && m_arrHasCactus.rbegin()[1];
    m_arrHasCactus.push_back(m_random(2) == 1 && !afterTwo);
}

bool JumpModel::step() {
    if (m_slideFramesLeft == 0) return false;
    --m_slideFramesLeft;
    // Only tiles strictly behind him count, once each; the one he lands on waits for the next hop.
    for (; m_tilesPassed < position(); ++m_tilesPassed) m_iScore += hasCactus(m_tilesPassed);
    m_hit = m_slideFramesLeft == 0 && hasCactus(m_tile);
    return m_hit;
}

float JumpModel::position() const {
    // A hop from 1 to 4 gives 1, 2, 3 and 4 as the frames left fall from 3 to 0.
    return m_tile - static_cast<float>((m_tile - m_takeOffTile) * m_slideFramesLeft) / kSlideFrames;
}

} // namespace mv::minigames
