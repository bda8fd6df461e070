#pragma once

#include <cstdint>
#include <functional>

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
    int advance();

    uint64_t m_state = 0;
};

/// The generator of the running game. Screens hand it to the rules, which take a `Random&`.
Random& gameRandom();

inline int random(int n) {
    return gameRandom()(n);
}

/// Restarts the game's generator from the clock, as most screens do when they open.
void seedRandomFromClock();

/// Hears of every number that the game's generator hands out: its range, or 0 for a whole number. For checking the
/// order in which the rules draw; null stops it.
void watchDraws(std::function<void(int range)> watcher);

} // namespace mv
