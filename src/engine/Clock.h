#pragma once

#include <cstdint>
#include <functional>

namespace mv {

/// Seconds since the epoch. The game reads the time only here, and only to seed its generator.
int64_t clockSeconds();

/// Replaces the system's clock, so that a run can be replayed exactly. An empty function brings it back.
void setClock(std::function<int64_t()> clock);

} // namespace mv
