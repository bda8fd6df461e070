/*
 * Holds one listener for the whole process and hands it the time that each TimedWork scope took.
 */
#include "engine/WorkLog.h"

#include <array>

namespace mv {

namespace {

WorkListener& listener() {
    static WorkListener instance;
    return instance;
}

} // namespace

std::string_view nameOf(Work work) {
    // Indexed by the enum's value, so the order must match Work.
    static constexpr std::array kNames{"decode", "upload", "sheet swap", "save step", "sound", "music", "letters"};
    return kNames.at(static_cast<size_t>(work));
}

void listenToWork(WorkListener listener) {
    mv::listener() = std::move(listener);
}

bool isWorkHeard() {
    return static_cast<bool>(listener());
}

TimedWork::TimedWork(Work work, std::string_view what) : m_work(work), m_heard(isWorkHeard()) {
    if (!m_heard) return;
    m_what = what;
    m_start = std::chrono::steady_clock::now();
}

TimedWork::~TimedWork() {
    // Checked again because the listener may have been removed meanwhile; one that was set midway
    // hears nothing, as no start was taken.
    if (m_heard && listener()) listener()(m_work, m_what, std::chrono::steady_clock::now() - m_start);
}

} // namespace mv
