/*
 * Runs the benchmarks and turns figures over their limits into a failing exit code: reportWithin
 * collects a message for each while they run, and main prints them afterwards.
 */
#include <cstdlib>
#include <vector>

#include <fmt/core.h>

#include "Budget.h"

namespace {
std::vector<std::string> overruns;
}

void mv::bench::reportWithin(benchmark::State& state, const std::string& name, double figure, double limit) {
    state.counters[name] = figure;
    // Negated so that NaN, for which the comparison is false, counts as over the limit.
    if (!(figure <= limit)) overruns.push_back(fmt::format("{} is {:.3g}, over its budget of {}", name, figure, limit));
}

int main(int argc, char** argv) {
    // Without a display nothing waits for the screen's refresh.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    const size_t ran = benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    for (const std::string& overrun : overruns) fmt::print(stderr, "{}\n", overrun);
    // A run in which no benchmark took part fails too.
    return ran > 0 && overruns.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
