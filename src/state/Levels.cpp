/*
 * Holds the tables for squad size, condition and experience, and the loop in gainXp that turns
 * experience into levels. Callers choose a curve, directly or through xpCurve, and pass level and
 * experience by reference to be updated in place.
 */
#include "state/Levels.h"

#include <algorithm>
#include <utility>

#include "state/Wallet.h"

namespace mv {

namespace {

using ByLevel = std::array<int, kMaxLevel>;

constexpr ByLevel kSquadSize{2, 3, 4, 5, 7, 9, 11, 14, 17, 20};

constexpr ByLevel kLevelXp{18, 45, 90, 135, 180, 270, 450, 720, 900, 1080};
constexpr ByLevel kSpeedAndDefenceXp{18, 36, 99, 126, 153, 193, 243, 301, 360, 450};
constexpr ByLevel kPowerAndDodgeXp{22, 45, 99, 144, 189, 234, 270, 324, 405, 540};
constexpr ByLevel kComboXp{9, 18, 45, 54, 63, 90, 108, 135, 162, 216};

int atLevel(const ByLevel& row, int level) {
    // Levels outside 1 to 10 use the nearest end of the row, so 0 reads the first entry.
    return row[std::clamp(level, 1, kMaxLevel) - 1];
}

} // namespace

PlayerStrt_ Get_Fst_PlayerStrt(int id) {
    constexpr PlayerStrt_::History kNoGames{0, -1, -1, -1, -1, -1, -1};
    PlayerStrt_ player{.name = id, .lv = 1, .condition = MAX_CONDITION(1)};
    for (const int stat : kStats) player.stat(stat) = {.lv = 1, .time = -1};
    player.game_cnt = player.hit_cnt = player.kill_cnt = player.rhit_cnt = player.rkill_cnt = kNoGames;
    return player;
}

int MAX_CONDITION(int playerLevel) {
    // The integer division is 0 below the top level and 1 at it: level 9 gives 180, level 10 gives
    // 200.
    return 90 + 10 * playerLevel + 10 * (playerLevel / kMaxLevel);
}

int MAX_SLOT_CNT(int teamLevel) {
    // A level below 1 gives the full 20 places, not the 2 that clamping would.
    return teamLevel < 1 ? kSquadSize.back() : atLevel(kSquadSize, teamLevel);
}

int MAX_XP_TEAM(int level) {
    return atLevel(kLevelXp, level);
}

int MAX_XP_PLAYER(int level) {
    return atLevel(kLevelXp, level);
}

int MAX_XP_SPEED(int level) {
    return atLevel(kSpeedAndDefenceXp, level);
}

int MAX_XP_POWER(int level) {
    return atLevel(kPowerAndDodgeXp, level);
}

int MAX_XP_DEFFN(int level) {
    return atLevel(kSpeedAndDefenceXp, level);
}

int MAX_XP_DODGE(int level) {
    return atLevel(kPowerAndDodgeXp, level);
}

int MAX_XP_COMBO(int level) {
    return atLevel(kComboXp, level);
}

XpCurve xpCurve(int stat) {
    // The order must follow StatCode, with defence before dodge.
    constexpr std::array kCurves{MAX_XP_SPEED, MAX_XP_POWER, MAX_XP_DEFFN, MAX_XP_DODGE, MAX_XP_COMBO};
    return kCurves[stat - STAT_SPEED];
}

int gainXp(int& level, int& xp, int gain, XpCurve needed, LevelRule rule) {
    const bool bought = rule == LevelRule::Bought;
    const int levelBefore = level;
    xp = saturate(int64_t{xp} + gain);
    // With exactly 18 xp at player level 1, the earned rule moves to level 2 with 0 left, while
    // the bought rule stays put. At the top, bought experience stops being spent.
    while (bought ? level < kMaxLevel && xp > needed(level) : xp >= needed(level)) {
        xp -= needed(level);
        level = std::min(level + 1, kMaxLevel);
        if (level == kMaxLevel && !bought) xp = 0;
    }
    return level - levelBefore;
}

int applyPendingXp(PlayerStrt_& player) {
    return gainXp(player.lv, player.lv_xp, std::exchange(player.lv_xp_add, 0), MAX_XP_PLAYER);
}

} // namespace mv
