/*
 * Collects the cost of each frame and turns it into a text report. A listener set by the
 * constructor gathers the heavy work in `m_heard` as it happens, and `add` moves that into the
 * frame it is given, together with the memory in use. `summarise` counts and sorts the times, and
 * `report` adds a line for each slow frame. Call `add` once after each frame, or the work of
 * several is charged to one.
 */
#include "drive/FrameRecorder.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <utility>

#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

namespace mv::drive {

namespace {

/// The value under which that share of the sorted values lies.
FrameRecorder::Milliseconds atShare(const std::vector<FrameRecorder::Milliseconds>& sorted, double share) {
    if (sorted.empty()) return {};
    // Rounds to the nearest index: of 100 values the 0.99 share gives 0.99 * 99 + 0.5 = 98.51, so
    // index 98, the second largest.
    const auto index = static_cast<size_t>(share * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(index, sorted.size() - 1)];
}

std::string describe(const FrameRecorder::Frame& frame) {
    std::string line =
        fmt::format("  frame {:6} {:6.1f} ms (logic {:.1f}, drawing {:.1f}) {}{}", frame.number, frame.took().count(),
                    frame.logic.count(), frame.drawing.count(), frame.screen, frame.opensScreen ? ", its first" : "");
    for (const auto& [work, chore] : frame.chores) {
        const std::string what = std::filesystem::path(chore.first).filename().string();
        // Only the first item has its name kept, so three loads read as "a.png and more, 3 in
        // all".
        line += fmt::format("; {} {}{}{} {:.1f} ms", nameOf(work), what, chore.times > 1 ? " and more, " : "",
                            chore.times > 1 ? fmt::format("{} in all", chore.times) : "", chore.took.count());
    }
    return line;
}

long peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this in kilobytes.
    return usage.ru_maxrss / 1024;
}

long residentMegabytes() {
    long pages = 0;
    long resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    // The second number in statm counts pages: 51200 pages of 4096 bytes are 51200 * 4 / 1024 =
    // 200 MB. An unreadable file gives 0.
    return resident * (sysconf(_SC_PAGESIZE) / 1024) / 1024;
}

} // namespace

FrameRecorder::FrameRecorder() {
    // The listener holds `this`, hence the deleted copies and the destructor that takes it away.
    listenToWork([this](Work work, std::string_view what, std::chrono::steady_clock::duration took) {
        Chore& chore = m_heard[work];
        if (chore.times++ == 0) chore.first = what;
        chore.took += took;
    });
}

FrameRecorder::~FrameRecorder() {
    listenToWork(nullptr);
}

void FrameRecorder::add(Frame frame) {
    // Leaves `m_heard` empty for the next frame; whatever the caller put in `chores` is lost.
    frame.chores = std::exchange(m_heard, {});
    frame.megabytes = residentMegabytes();
    m_frames.push_back(std::move(frame));
}

FrameRecorder::Summary FrameRecorder::summarise(const std::vector<Frame>& frames) {
    std::vector<Milliseconds> times;
    Summary summary{.frames = frames.size()};
    for (const Frame& frame : frames) {
        times.push_back(frame.took());
        summary.slow += frame.took() > kSlow;
        // A hitch is slow too: 40 ms counts in both.
        summary.hitches += frame.took() > kHitch;
        summary.hitchesOnFirstFrames += frame.took() > kHitch && frame.opensScreen;
    }
    std::ranges::sort(times);
    summary.median = atShare(times, 0.5);
    summary.percentile99 = atShare(times, 0.99);
    summary.most = times.empty() ? Milliseconds{} : times.back();
    return summary;
}

std::string FrameRecorder::report() const {
    const Summary summary = summarise(m_frames);
    std::string text = fmt::format(
        "{} frames: median {:.1f} ms, 99th percentile {:.1f} ms, most {:.1f} ms\n"
        "over {:.1f} ms: {} frames; over {:.1f} ms: {}, of which {} a screen's first\n",
        summary.frames, summary.median.count(), summary.percentile99.count(), summary.most.count(), kSlow.count(),
        summary.slow, kHitch.count(), summary.hitches, summary.hitchesOnFirstFrames);
    for (const Frame& frame : m_frames) {
        if (frame.took() > kSlow) text += describe(frame) + "\n";
    }
    const auto fullest = std::ranges::max_element(m_frames, {}, &Frame::megabytes);
    if (fullest != m_frames.end()) {
        text += fmt::format("most memory after a frame: {} MB, after frame {} ({})\n", fullest->megabytes,
                            fullest->number, fullest->screen);
    }
    text += fmt::format("peak memory {} MB\n", peakMegabytes());
    return text;
}

} // namespace mv::drive
