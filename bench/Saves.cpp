// Every file of a saved game, written for real and waited for.

#include "Budget.h"
#include "engine/Files.h"
#include "match/MatchTest.h"
#include "state/Saving.h"

namespace mv::bench {
namespace {

/// A league in which every team has all its players.
struct GrownLeague : match::Ballpark {
    GrownLeague() : Ballpark(MATCH_LEAGUE, kMaxLevel) { setDiskSync(true); }

    static void save() {
        if (!saveGame(mv::saveFolder(), game())) throw drive::Failure("the game was not saved");
    }

    static void load() {
        if (!LoadJob(mv::saveFolder()).finish(game())) throw drive::Failure("the game was not loaded");
    }
};

void fullSave(benchmark::State& state) {
    const GrownLeague league;
    for (auto _ : state) league.save();
}
BENCHMARK(fullSave)->UseRealTime()->Unit(benchmark::kMillisecond);

void fullLoad(benchmark::State& state) {
    const GrownLeague league;
    league.save();
    for (auto _ : state) league.load();
}
BENCHMARK(fullLoad)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace mv::bench
