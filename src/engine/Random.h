#pragma once

#include <cstdint>
#include <functional>
#include <source_location>

namespace mv {

/// The source of all chance. It gives the sequence of lrand48, but on every platform and without hidden state.
class Random {
public:
    /// Every number taken so far, so that two runs of one game can be told apart cheaply.
    struct Tally {
        int64_t draws = 0;
        uint64_t hash = 0xCBF29CE484222325;
        bool operator==(const Tally&) const = default;
    };
    /// Sees each number as it is taken: its range (0 for a whole number), the result and who took it.
    using Trace = std::function<void(int n, int value, const std::source_location& where)>;

    explicit Random(int64_t value = 0) { seed(value); }

    void seed(int64_t value);

    /// The next number in 0 .. 2^31 - 1.
    int next(const std::source_location& where = std::source_location::current());

    /// A number in 0 .. n - 1; 0 when n is less than 1. Always takes one number from the sequence.
    int operator()(int n, const std::source_location& where = std::source_location::current());

    const Tally& tally() const { return m_tally; }
    /// Null stops it.
    void trace(Trace trace) { m_trace = std::move(trace); }

private:
    int advance();
    void record(int n, int number, int value, const std::source_location& where);

    uint64_t m_state = 0;
    Tally m_tally;
    Trace m_trace;
};

/// The generator of the running game. Screens hand it to the rules, which take a `Random&`.
Random& gameRandom();

inline int random(int n, const std::source_location& where = std::source_location::current()) {
    return gameRandom()(n, where);
}

/// Restarts the game's generator from the clock, as most screens do when they open.
void seedRandomFromClock();

/// Hears of every number that the game's generator hands out: its range, or 0 for a whole number. For checking the
/// order in which the rules draw; null stops it.
void watchDraws(std::function<void(int range)> watcher);

} // namespace mv
