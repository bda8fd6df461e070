#pragma once

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "engine/WorkLog.h"

namespace mv::drive {

/// The time that each frame took to play and draw, and the heavy work done in it, for a report on the slow ones.
class FrameRecorder {
public:
    using Milliseconds = std::chrono::duration<double, std::milli>;

    /// A frame is slow above one refresh at 60 Hz, and a hitch above two.
    static constexpr Milliseconds kSlow{1000.0 / 60};
    static constexpr Milliseconds kHitch{2000.0 / 60};

    struct Chore {
        int times = 0;
        Milliseconds took{};
        std::string first; ///< what the first of them worked on
    };

    struct Frame {
        int64_t number = 0;
        Milliseconds logic{};
        Milliseconds drawing{};
        std::string screen;
        bool opensScreen = false; ///< the screen's first picture, drawn behind a shut door or at a cut
        std::map<Work, Chore> chores;
        long megabytes = 0; ///< the process's resident memory after it

        Milliseconds took() const { return logic + drawing; }
    };

    struct Summary {
        size_t frames = 0;
        Milliseconds median{};
        Milliseconds percentile99{};
        Milliseconds most{};
        int slow = 0;
        int hitches = 0;
        int hitchesOnFirstFrames = 0;
    };

    FrameRecorder();
    ~FrameRecorder();
    FrameRecorder(const FrameRecorder&) = delete;
    FrameRecorder& operator=(const FrameRecorder&) = delete;

    /// Adds the frame with the work that was heard since the last.
    void add(Frame frame);
    const std::vector<Frame>& frames() const { return m_frames; }

    static Summary summarise(const std::vector<Frame>& frames);
    /// The summary, each slow frame with its work, and the peak of the process's memory.
    std::string report() const;

private:
    std::vector<Frame> m_frames;
    std::map<Work, Chore> m_heard;
};

} // namespace mv::drive
