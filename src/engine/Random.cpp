#include "engine/Random.h"

#include "engine/Clock.h"

namespace mv {

namespace {
constexpr uint64_t kMultiplier = 0x5DEECE66D;
constexpr uint64_t kIncrement = 0xB;
constexpr uint64_t kSeedLowBits = 0x330E;
constexpr uint64_t kStateMask = (uint64_t{1} << 48) - 1;
} // namespace

void Random::seed(int64_t value) {
    m_state = (uint64_t{static_cast<uint32_t>(value)} << 16) | kSeedLowBits;
}

int Random::next() {
    m_state = (m_state * kMultiplier + kIncrement) & kStateMask;
    return static_cast<int>(m_state >> 17);
}

int Random::operator()(int n) {
    const int value = next();
    return n < 1 ? 0 : value % n;
}

Random& gameRandom() {
    static Random generator;
    return generator;
}

void seedRandomFromClock() {
    gameRandom().seed(clockSeconds());
}

} // namespace mv
