#include "engine/Random.h"

#include <utility>

#include "engine/Clock.h"

namespace mv {

namespace {
constexpr uint64_t kMultiplier = 0x5DEECE66D;
constexpr uint64_t kIncrement = 0xB;
constexpr uint64_t kSeedLowBits = 0x330E;
constexpr uint64_t kStateMask = (uint64_t{1} << 48) - 1;

std::function<void(int)> drawWatcher;

void heard(const Random& random, int range) {
    if (drawWatcher && &random == &gameRandom()) drawWatcher(range);
}
} // namespace

void Random::seed(int64_t value) {
    m_state = (uint64_t{static_cast<uint32_t>(value)} << 16) | kSeedLowBits;
}

int Random::advance() {
    m_state = (m_state * kMultiplier + kIncrement) & kStateMask;
    return static_cast<int>(m_state >> 17);
}

int Random::next() {
    heard(*this, 0);
    return advance();
}

int Random::operator()(int n) {
    heard(*this, n);
    const int value = advance();
    return n < 1 ? 0 : value % n;
}

Random& gameRandom() {
    static Random generator;
    return generator;
}

void seedRandomFromClock() {
    gameRandom().seed(clockSeconds());
}

void watchDraws(std::function<void(int range)> watcher) {
    drawWatcher = std::move(watcher);
}

} // namespace mv
