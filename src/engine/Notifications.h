#pragma once

#include <functional>
#include <string_view>

namespace mv {

/// The graphics context is back after the application was away.
inline constexpr std::string_view kCameToForeground = "event_come_to_foreground";
/// The process is about to end: finish what must not be left half done.
inline constexpr std::string_view kWillQuit = "event_will_quit";

/// Calls back on every notification of one name, for as long as it lives.
class Observer {
public:
    Observer(std::string_view name, std::function<void()> callback);
    Observer(const Observer&) = delete;
    Observer& operator=(const Observer&) = delete;
    ~Observer();

private:
    friend void postNotification(std::string_view name);

    std::string_view m_name;
    std::function<void()> m_callback;
};

void postNotification(std::string_view name);

} // namespace mv
