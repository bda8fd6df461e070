#include "engine/Random.h"

#include <cfloat>
#include <utility>

#include "engine/Clock.h"

namespace mv {

// A seed replays a game on every build only if each float sum is rounded to its type, as SSE2 and ARM do.
static_assert(FLT_EVAL_METHOD == 0, "floats must be computed at their own precision");

namespace {
constexpr uint64_t kMultiplier = 0x5DEECE66D;
constexpr uint64_t kIncrement = 0xB;
constexpr uint64_t kSeedLowBits = 0x330E;
constexpr uint64_t kStateMask = (uint64_t{1} << 48) - 1;

// FNV-1a over the range and the number of every draw, from its usual offset basis (the tally's start).
constexpr uint64_t kHashPrime = 0x100000001B3;

uint64_t mixed(uint64_t hash, uint32_t word) {
    for (int shift = 0; shift < 32; shift += 8) hash = (hash ^ ((word >> shift) & 0xFF)) * kHashPrime;
    return hash;
}
} // namespace

void Random::seed(int64_t value) {
    m_state = (uint64_t{static_cast<uint32_t>(value)} << 16) | kSeedLowBits;
}

int Random::advance() {
    m_state = (m_state * kMultiplier + kIncrement) & kStateMask;
    return static_cast<int>(m_state >> 17);
}

void Random::record(int n, int number, int value, const std::source_location& where) {
    ++m_tally.draws;
    m_tally.hash = mixed(mixed(m_tally.hash, static_cast<uint32_t>(n)), static_cast<uint32_t>(number));
    if (m_trace) m_trace(n, value, where);
}

int Random::next(const std::source_location& where) {
    const int number = advance();
    record(0, number, number, where);
    return number;
}

int Random::operator()(int n, const std::source_location& where) {
    const int number = advance();
    const int value = n < 1 ? 0 : number % n;
    record(n, number, value, where);
    return value;
}

Random& gameRandom() {
    static Random generator;
    return generator;
}

void seedRandomFromClock() {
    gameRandom().seed(clockSeconds());
}

void watchDraws(std::function<void(int range)> watcher) {
    if (!watcher) return gameRandom().trace({});
    gameRandom().trace([watcher = std::move(watcher)](int n, int, const std::source_location&) { watcher(n); });
}

} // namespace mv
