// From nothing to the first frame: fonts, window, sound card, the application and its first scene.

#include <optional>

#include "Budget.h"
#include "drive/Session.h"
#include "engine/FrameCache.h"

namespace mv::bench {
namespace {

void startUp(benchmark::State& state) {
    for (auto _ : state) {
        std::optional<drive::Session> session(std::in_place);
        session->platform().openWindow("", {}, false);
        session->platform().openAudio();
        session->wait(1);
        session->platform().present();

        state.PauseTiming();
        session.reset();
        frames().unloadAll();
        state.ResumeTiming();
    }
}
BENCHMARK(startUp)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace mv::bench
