#pragma once

#include <algorithm>

namespace mv {

/// Hands out a gain a little each frame, so that a number can be seen to grow: `shown += gold.take()`.
class CountUp {
public:
    CountUp() = default;
    /// Takes about a second and a half; small gains go faster.
    explicit CountUp(int gain) : CountUp(gain, std::max(2, gain / 90)) {}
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
