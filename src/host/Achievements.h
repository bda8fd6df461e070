#pragma once

#include <cstdint>
#include <string_view>

namespace mv {

/// What the game can unlock in the host's game service, and its one leaderboard.
enum AchievementId : int32_t {
    ACHI_TUTORIAL_START,
    ACHI_TUTORIAL_END,
    ACHI_TEAM_LV10,
    ACHI_FULL_ROSTER_LV10,
    ACHI_ALL_MAX_LEVEL,
    ACHI_WIN_STREAK_5,
    ACHI_WIN_STREAK_20,
    ACHI_LOSE_STREAK_10,
    ACHI_CHAMPION_TROPHY,
    ACHI_LOSER_CUP,
    ACHI_REGULAR_FIRST,
    ACHI_REGULAR_LAST,
    ACHI_FACILITY_LV3,
    ACHI_OWN_2022,
    ACHI_OWN_2024,
    ACHI_OWN_2026,
    ACHI_OWN_2031,
    ACHI_RED_BALL,
    ACHI_EXP_BOOSTER,
    ACHI_MACHINEGUN,
    ACHI_LOAN_TAKEN,
    ACHI_FUND_JOINED,
    ACHI_BET_PLACED,
    ACHI_ALL_IN_WON,
    ACHI_FAN_KID,
    LEAD_TEAM_VALUE,
};

inline constexpr int kAchievementIdCount = LEAD_TEAM_VALUE + 1;

/// The name under which a host's files know the id: "ACHI_TEAM_LV10".
std::string_view achievementKey(AchievementId id);

} // namespace mv
