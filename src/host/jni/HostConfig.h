#pragma once

#include <array>
#include <string>
#include <string_view>

#include "host/Achievements.h"

namespace mv {

/// What differs from one Java host to the next. Whatever the file leaves out keeps its default.
struct HostConfig {
    /// With slashes, as JNI wants it.
    std::string hostClass = "org/morvantle/HostActivity";
    /// The game service's text for each AchievementId; by default the id's own name.
    std::array<std::string, kAchievementIdCount> identifiers;

    /// From JSON: {"class": "org.example.Main", "identifiers": {"ACHI_TEAM_LV10": "…"}}.
    static HostConfig parse(std::string_view text);
};

} // namespace mv
