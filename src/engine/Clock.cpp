/*
 * Asks the injected function for the time when one is set, and the system otherwise.
 */
#include "engine/Clock.h"

#include <ctime>
#include <utility>

namespace mv {

namespace {
std::function<int64_t()> injectedClock;
}

int64_t clockSeconds() {
    return injectedClock ? injectedClock() : std::time(nullptr);
}

void setClock(std::function<int64_t()> clock) {
    injectedClock = std::move(clock);
}

} // namespace mv
