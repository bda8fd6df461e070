#pragma once

#include <algorithm>

namespace mv {

/// How much of a gain is handed out each frame.
using CountPace = int (*)(int gain);

/// A ninetieth of the gain each frame, and never less than 2.
constexpr int atLeastTwoAFrame(int gain) {
    return std::max(2, gain / 90);
}

/// A ninetieth of the gain each frame; only a gain too small for that goes by 2.
constexpr int aNinetiethAFrame(int gain) {
    const int step = gain / 90;
    return step > 0 ? step : 2;
}

/// Hands out a gain a little each frame, so that a number can be seen to grow: `shown += gold.take()`.
class CountUp {
public:
    CountUp() = default;
    CountUp(int gain, CountPace pace) : CountUp(gain, pace(gain)) {}
    CountUp(int gain, int step) : m_left(std::max(0, gain)), m_step(step) {}

    /// This frame's share; 0 when all is handed out.
    int take() {
        const int share = std::min(m_left, m_step);
        m_left -= share;
        return share;
    }

    bool isDone() const { return m_left == 0; }

private:
    int m_left = 0;
    int m_step = 0;
};

} // namespace mv
