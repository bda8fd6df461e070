// A whole step of a match: the fight, the figures, the stadium, the controls and every running action.

#include "Allocations.h"
#include "Budget.h"
#include "FullField.h"

namespace mv::bench {
namespace {

constexpr int kSteps = 1800;

/// `bench/instructions` counts what happens in here, by this name, which GCC must neither clone nor fold.
#ifdef __clang__
[[gnu::noinline]]
#else
[[gnu::noipa]]
#endif
void countedStep() {
    director().step();
}

void logicStep(benchmark::State& state) {
    const FullField field(static_cast<int>(state.range(0)));
    for (auto _ : state) countedStep();
}
BENCHMARK(logicStep)->Arg(kFullField / 2)->Arg(kFullField)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

/// Actions are numbered in a row, so a gap between two of our own shows that the game has started one.
uint64_t nextActionNumber() {
    Node probe;
    return static_cast<uint64_t>(probe.run(act::delay(1)));
}

void stepAllocations(benchmark::State& state) {
    const FullField field(kFullField);
    int startingActions = 0;
    int allocatingBesides = 0;
    for (auto _ : state) {
        const uint64_t action = nextActionNumber();
        const size_t before = allocationCount();
        director().step();
        const bool allocated = allocationCount() != before;
        if (nextActionNumber() != action + 1) {
            ++startingActions;
        } else if (allocated) {
            ++allocatingBesides;
        }
    }
    state.counters["steps that start actions"] = startingActions;
    reportWithin(state, "other steps that allocate", allocatingBesides, 0);
}
BENCHMARK(stepAllocations)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace mv::bench
