// What it costs to draw a full field, over and above what the graphics driver needs for the same triangles.

#include <algorithm>
#include <chrono>
#include <optional>

#include <SDL.h>

#include "Budget.h"
#include "FullField.h"

namespace {

// One geometry call with its own copies of the arrays, as the caller's buffers need not outlive
// the call. The renderer and texture are only borrowed, so a recording must be replayed while the
// texture still exists.
struct DrawCall {
    SDL_Renderer* renderer;
    SDL_Texture* texture;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

// Holds a value only while record() draws a frame. At other times the wrapper passes calls
// straight on, so timed drawing and replay bear no cost of copying.
std::optional<std::vector<DrawCall>> recording;

} // namespace

// The linker sends the game's calls of SDL_RenderGeometry through here.
extern "C" decltype(SDL_RenderGeometry) __real_SDL_RenderGeometry;
extern "C" int __wrap_SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                                         int vertexCount, const int* indices, int indexCount) {
    if (recording) {
        recording->push_back({renderer, texture, {vertices, vertices + vertexCount}, {indices, indices + indexCount}});
    }
    return __real_SDL_RenderGeometry(renderer, texture, vertices, vertexCount, indices, indexCount);
}

namespace mv::bench {
namespace {

constexpr int kMostDrawCalls = 200;
constexpr double kMostOverBareReplay = 1.25;

constexpr int kFrames = 90;
constexpr int kStepsBetweenFrames = 20;

class DrawnField : public FullField {
public:
    DrawnField() : FullField(kFullField) { platform().openWindow("", {}, false); }

    /// Draws the frame that it has come to.
    std::vector<DrawCall> record() {
        recording.emplace();
        platform().present();
        // Takes the calls out and ends the recording in one step.
        return *std::exchange(recording, std::nullopt);
    }
};

void replay(SDL_Renderer* renderer, const std::vector<DrawCall>& calls) {
    SDL_RenderClear(renderer);
    for (const DrawCall& call : calls) {
        SDL_RenderGeometry(renderer, call.texture, call.vertices.data(), static_cast<int>(call.vertices.size()),
                           call.indices.data(), static_cast<int>(call.indices.size()));
    }
    SDL_RenderPresent(renderer);
}

/// Reading a pixel back makes the driver finish all that it has been given.
void finish(SDL_Renderer* renderer) {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

double secondsToDraw(SDL_Renderer* renderer, const std::function<void()>& draw) {
    // Work still queued from before would otherwise be charged to this draw. The second finish
    // makes the measured time include the driver's share.
    finish(renderer);
    const auto start = std::chrono::steady_clock::now();
    draw();
    finish(renderer);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void drawCalls(benchmark::State& state) {
    DrawnField field;
    size_t most = 0;
    for (auto _ : state) {
        field.wait(kStepsBetweenFrames);
        most = std::max(most, field.record().size());
    }
    // The peak over the frames is judged, not the mean: 200 calls pass, 201 fail.
    reportWithin(state, "most draw calls", static_cast<double>(most), kMostDrawCalls);
}
BENCHMARK(drawCalls)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

void drawnFrame(benchmark::State& state) {
    DrawnField field;
    // front() needs this first frame to hold at least one geometry call.
    SDL_Renderer* renderer = field.record().front().renderer;
    std::vector<double> ratios;
    for (auto _ : state) {
        field.wait(kStepsBetweenFrames);
        const double drawn = secondsToDraw(renderer, [&] { field.platform().present(); });
        // No step is taken after the timed frame, so the recording shows the field in the same
        // state.
        const std::vector<DrawCall> calls = field.record();
        ratios.push_back(drawn / secondsToDraw(renderer, [&] { replay(renderer, calls); }));
        // Reports the game's own drawing alone, without the steps, the recording or the replay.
        state.SetIterationTime(drawn);
    }
    // The median, because a busy machine spoils single frames.
    std::ranges::sort(ratios);
    // With 90 ratios this is index 45, the upper of the two middle ones. A 6 ms frame against a 5
    // ms replay gives 1.2, which is within 1.25.
    reportWithin(state, "times a bare replay", ratios[ratios.size() / 2], kMostOverBareReplay);
}
BENCHMARK(drawnFrame)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace mv::bench
