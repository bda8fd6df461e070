#pragma once

#include <string_view>

#include <fmt/core.h>

namespace mv {

/// Debug lines are dropped unless MORVANTLE_LOG is in the environment.
bool isLogVerbose();

void writeLogLine(std::string_view line);

template <typename... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
    if (isLogVerbose()) writeLogLine(fmt::format(format, std::forward<Args>(args)...));
}

/// For what a player or a packager can mend: a broken file, a failed write. Always reaches standard error.
template <typename... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    writeLogLine(fmt::format(format, std::forward<Args>(args)...));
}

} // namespace mv
