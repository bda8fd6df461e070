#pragma once

#include <cstddef>

namespace mv::bench {

/// How often this thread has called `operator new` so far.
size_t allocationCount();

} // namespace mv::bench
