#pragma once

#include <cstdint>

namespace mv {

/// The source of all chance. It gives the sequence of lrand48, but on every platform and without hidden state.
class Random {
public:
    explicit Random(int64_t value = 0) { seed(value); }

    void seed(int64_t value);

    /// The next number in 0 .. 2^31 - 1.
    int next();

    /// A number in 0 .. n - 1; 0 when n is less than 1. Always takes one number from the sequence.
    int operator()(int n);

private:
    uint64_t m_state = 0;
};

/// The generator of the running game. Screens hand it to the rules, which take a `Random&`.
Random& gameRandom();

inline int random(int n) {
    return gameRandom()(n);
}

/// Restarts the game's generator from the clock, as most screens do when they open.
void seedRandomFromClock();

} // namespace mv
