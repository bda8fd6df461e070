#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace mv {

/// The kinds of work that can hold up a frame.
enum class Work { Decode, Upload, SheetSwap, Save, Sound, Music, Letters };

std::string_view nameOf(Work work);

/// Told of each piece of heavy work as it ends, with what it worked on and how long it took. Null stops listening.
using WorkListener = std::function<void(Work work, std::string_view what, std::chrono::steady_clock::duration took)>;
void listenToWork(WorkListener listener);
bool isWorkHeard();

/// Times the work from here to the end of its scope, for the listener if there is one. Costs nothing otherwise.
class TimedWork {
public:
    TimedWork(Work work, std::string_view what);
    TimedWork(const TimedWork&) = delete;
    TimedWork& operator=(const TimedWork&) = delete;
    ~TimedWork();

private:
    Work m_work;
    std::string m_what; ///< copied only when heard
    std::chrono::steady_clock::time_point m_start;
    bool m_heard;
};

} // namespace mv
