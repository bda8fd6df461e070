#pragma once

#include <string>

#include <benchmark/benchmark.h>

namespace mv::bench {

/// Shows a figure beside the benchmark's times. One that is over its limit makes the program fail.
void reportWithin(benchmark::State& state, const std::string& name, double figure, double limit);

} // namespace mv::bench
