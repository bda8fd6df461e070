/*
 * Draws a strategy for each side at random, then overrides the draw to suit the match: the right
 * side falls back to sys_Normal early in a regular season and in a royal rumble, and the left side
 * does so whenever the match is not a watched one.
 */
#include "match/Strategies.h"

#include <array>

namespace mv::match {

namespace {

constexpr std::array kAnyStrategy{
    sys_All_In, sys_Normal, sys_1st, sys_Soso, sys_Counter, sys_1st_last, sys_last, sys_1plus1, sys_1st_fan_last_all};

/// The side that a regular has bet on never goes all in.
constexpr std::array kBackedStrategy{sys_1plus1, sys_Normal, sys_1st, sys_Soso, sys_last, sys_Counter, sys_1st_last};

constexpr int kBeginnersBets = 2;

} // namespace

Strategies drawStrategies(const GameData& data, Random& random) {
    Strategy right = kAnyStrategy[random(kAnyStrategy.size())];
    Strategy left = kAnyStrategy[random(kAnyStrategy.size())];

    const bool firstWeek = data.CurrentSeasonType == SEASON_REGULAR && data.CurrentWeek < 2;
    if (firstWeek || data.GameKind == MATCH_ROYAL_RUMBLE) right = sys_Normal;

    if (data.watchSig < 1) return {sys_Normal, right};
    if (data.betCnt > kBeginnersBets) {
        // From the third bet on, the backed side is drawn anew, which also replaces a sys_Normal
        // forced above. One time in ten it gets sys_1st_fan_last_all instead.
        Strategy& backed = data.betSig == BET_LEFT ? left : right;
        backed = kBackedStrategy[random(kBackedStrategy.size())];
        if (random(10) == 0) backed = sys_1st_fan_last_all;
    }
    return {left, right};
}

} // namespace mv::match
