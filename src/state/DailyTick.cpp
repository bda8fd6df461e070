/*
 * Takes one day off everything in GameData that runs for a number of days, and draws what the new
 * day offers. Refresh_All_Time_Stuff calls the steps in an order that matters: the market is
 * refreshed while TodaySpecial still holds yesterday's character, and only then is the next one
 * chosen. The robot's challenge is drawn early and withdrawn at the end if the robot turns out to
 * be featured.
 */
#include <algorithm>

#include "state/Calendar.h"
#include "state/Characters.h"
#include "state/EventRosters.h"
#include "state/Growth.h"
#include "state/Market.h"

namespace mv {

namespace {

constexpr int kFullTrainingDay = 5;
constexpr int kShortTrainingDay = 4;

bool hasFreeEquipment(const GameData& data) {
    // Pledged equipment still counts as usable.
    return std::ranges::any_of(data.facility_Array,
                               [](int state) { return state == EQUIPMENT_FREE || state == EQUIPMENT_PLEDGED; });
}

bool paidTrainingRuns(const GameData& data) {
    return std::ranges::any_of(data.TeamPlayer[data.MyTeam], [](const PlayerStrt_& player) {
        return player.exists() && std::ranges::any_of(kStats, [&](int stat) { return player.stat(stat).time > 0; });
    });
}

bool robotChallengesToday(const GameData& data, Random& random) {
    // On a first day the tick still sees the old week, so this is the day that opens week 2. The
    // third day of week 1 always brings the challenge; other days do so two times in three.
    if (data.CurrentWeek == 1 && data.CurrentDay == kFirstDay) return false;
    if (data.CurrentWeek == 1 && data.CurrentDay == kFirstDay + 2) return true;
    return random(3) != 0;
}

void countDownLoans(GameData& data) {
    for (loanStrt_& loan : data.Loan_Array) {
        if (loan.offday > 0) --loan.offday;
    }
}

void countDownFunds(GameData& data) {
    for (fundStrt_& fund : data.my_Fund) {
        // The day is taken off first: 3 left becomes 2 and a report is due, 1 left becomes 0 and
        // the fund has matured.
        if (fund.isRunning()) data.fundpayment = --fund.leftday > 0 ? FUND_REPORT_DUE : FUND_MATURED;
    }
}

void countDownBooster(GameData& data) {
    if (data.xp2x_time > 0) --data.xp2x_time;
    // The factor follows from the days left after the count: 2 days become 1 and experience stays
    // doubled, 1 day becomes 0 and it drops back to 1.
    data.xp2x = data.xp2x_time > 0 ? 2 : 1;
}

/// Between seasons expired offers are replaced at once, led by yesterday's featured character.
void countDownMarket(GameData& data, Random& random) {
    // Only the step from 1 to 0 goes on. A count already at 0 means that nothing is waiting to
    // expire, so the market is left alone.
    if (data.Market_Refresh <= 0 || --data.Market_Refresh > 0) return;
    Format_Market(data);
    if (data.CurrentSeasonType != SEASON_TRAINING) return;

    if (isMercenary(data.TodaySpecial)) {
        Refresh_Must_Have_Market(data, random, data.TodaySpecial);
        // Cleared once used, which also lets featureCharacter choose somebody today.
        data.TodaySpecial = 0;
    } else {
        Refresh_Market(data, random);
    }
}

/// 0 for nobody.
int characterToFeature(const GameData& data, Random& random) {
    const int season = data.CurrentSeason;
    if (data.CurrentSeasonType == SEASON_REGULAR && data.CurrentDay <= 18) {
        if (season <= 2 && data.CurrentWeek == 2) return CHAR_MERCENARY_1;
        if ((season == 4 || season == 5) && data.CurrentWeek == 4) return CHAR_MERCENARY_9;
    }
    if (data.CurrentDay != kRestDay) return 0;
    // During a season the rest day features one of 2023 to 2026, but not in week 1.
    if (data.CurrentSeasonType != SEASON_TRAINING) return data.CurrentWeek > 1 ? CHAR_MERCENARY_2 + random(4) : 0;

    // The choice widens with the team level: level 3 draws from 2023 to 2025, and only from level
    // 9 on can it pass CHAR_MERCENARY_9. Such a draw gives the robot one time in ten, otherwise
    // one of 2023 to 2028.
    const int id = CHAR_MERCENARY_2 + random(data.myTeamData().lv);
    if (id <= CHAR_MERCENARY_9) return id;
    return random(10) == 0 ? int{CHAR_ROBOT} : CHAR_MERCENARY_2 + random(6);
}

/// Never on two days in a row, and nobody whom the market leads with anyway.
void featureCharacter(GameData& data, Random& random) {
    const int id = characterToFeature(data, random);
    data.TodaySpecial = data.TodaySpecial == 0 && data.Market_Sell_Player[0].name != id ? id : 0;
}

void finishFacilityUpgrade(GameData& data) {
    // A positive time marks an upgrade under way; this tick completes it whatever the number is.
    if (data.FacilityTime <= 0) return;
    data.FacilityTime = 0;
    if (data.FacilityLv < kMaxFacilityLevel) ++data.FacilityLv;
}

/// Computer teams never run out of players.
void patchUpComputerTeams(GameData& data) {
    for (const int team : kTeams) {
        if (team == data.MyTeam) continue;
        for (PlayerStrt_& player : data.TeamPlayer[team]) {
            if (!player.exists()) continue;
            player.season_out = 0;
            player.condition = std::max(player.condition, 1);
        }
    }
}

} // namespace

void Refresh_All_Time_Stuff(GameData& data, Random& random, Host& host) {
    data.TrainCnt = kShortTrainingDay;
    data.R2B2Sig = robotChallengesToday(data, random);
    if (hasFreeEquipment(data)) data.TrainCnt = kFullTrainingDay;
    Reset_Event_Values(data, random);

    Condition_Up_All_Player(data);
    countDownLoans(data);
    countDownBooster(data);
    for (const int team : kTeams) Condition_Up_Sequence(data, team);
    countDownFunds(data);
    // Overrides the fifth training that free equipment gave: while any stat of my players has
    // training time left, the day has four.
    if (paidTrainingRuns(data)) data.TrainCnt = kShortTrainingDay;

    countDownMarket(data, random);
    data.Recuirt_Time = 0;
    featureCharacter(data, random);
    finishFacilityUpgrade(data);
    patchUpComputerTeams(data);

    if (isEveryoneAtTheTop(data)) host.showachi(ACHI_ALL_MAX_LEVEL);
    if (data.TodaySpecial == CHAR_ROBOT) data.R2B2Sig = 0; // it cannot be for sale and in the ring
}

} // namespace mv
