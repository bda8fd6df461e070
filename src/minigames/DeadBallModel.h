#pragma once

namespace mv::minigames {

/// A marker that sweeps along a bar, ever faster. Every sweep is a pitch, dodged by a tap while the marker is in the
/// zone. Measures are in points from the bar's middle.
class DeadBallModel {
public:
    struct Sizes {
        float barWidth;
        float zoneWidth;
        float resolutionFactor;
    };

    enum class Event {
        None,
        Turn,  ///< a new sweep begins
        Pitch, ///< the ball is on its way, and will hit
        Dodge,
        Hit,
    };

    explicit DeadBallModel(const Sizes& sizes) : m_sizes(sizes), m_marker(sizes.barWidth / 2) {}

    Event step();
    /// Only the first of a sweep counts.
    Event tap();

    float marker() const { return m_marker; }
    bool isInZone() const;
    float sweepStep() const { return m_fSweep; }
    int score() const { return m_iScore; }

private:
    enum class Batter {
        Waiting,
        Dodged,
        Late,   ///< let the zone go by: hit at the marker's first step after the turn
        Doomed, ///< hit at the marker's next step
        Down,
    };

    /// One move of the marker along its way.
    Event sweep();
    Event turn();

    Sizes m_sizes;
    float m_marker;
    float m_fSweep = 2;
    int m_iDir = -1;
    Batter m_batter = Batter::Waiting;
    int m_iScore = 0;
};

} // namespace mv::minigames
