#include "minigames/DeadBallModel.h"

#include <algorithm>
#include <cmath>

namespace mv::minigames {

namespace {

constexpr float kSweepGain = 0.08f;
constexpr float kSweepLimit = 6;
/// Stands in for a resolution factor below 1, which would slow the marker down.
constexpr float kCoarseWindowFactor = 1.4f;

} // namespace

bool DeadBallModel::isInZone() const {
    return std::abs(m_marker) <= m_sizes.zoneWidth / 2;
}

DeadBallModel::Event DeadBallModel::step() {
    if (m_batter == Batter::Down) return Event::None;
    const Event event = sweep();
    // Turning at the left end, the marker sets off to the right within the same frame.
    if (event != Event::Turn || m_iDir < 0) return event;
    const Event onwards = sweep();
    return onwards == Event::None ? event : onwards;
}

DeadBallModel::Event DeadBallModel::sweep() {
    m_marker += m_iDir * m_fSweep;
    if (m_batter == Batter::Doomed) {
        m_batter = Batter::Down;
        return Event::Hit;
    }
    const float pastMiddle = m_iDir * m_marker;
    if (m_batter == Batter::Waiting && pastMiddle >= m_sizes.zoneWidth / 2) {
        m_batter = Batter::Late;
        return Event::Pitch;
    }
    return pastMiddle >= m_sizes.barWidth / 2 ? turn() : Event::None;
}

DeadBallModel::Event DeadBallModel::turn() {
    if (m_iDir > 0) {
        // The factor compounds, so that a fine window reaches the top speed within a few round trips.
        const float factor = m_sizes.resolutionFactor < 1 ? kCoarseWindowFactor : m_sizes.resolutionFactor;
        m_fSweep = std::min(m_fSweep + kSweepGain, kSweepLimit) * factor;
    }
    m_iDir = -m_iDir;
    // The pitch that went by untouched strikes at the marker's next step.
    m_batter = m_batter == Batter::Late ? Batter::Doomed : Batter::Waiting;
    return Event::Turn;
}

DeadBallModel::Event DeadBallModel::tap() {
    if (m_batter != Batter::Waiting && m_batter != Batter::Late) return Event::None;
    if (!isInZone()) {
        m_batter = Batter::Doomed;
        return Event::Pitch;
    }
    m_batter = Batter::Dodged;
    ++m_iScore;
    return Event::Dodge;
}

} // namespace mv::minigames
