/*
 * Tests the values of a career against the ranges and codes that the rest of the game works with.
 * Each public check covers one part of the data, builds on small predicates for ids, levels, weeks
 * and loans, and gives a plain yes or no without changing anything. Empty places, unused funds and
 * free loan slots count as sound.
 */
#include "state/SaveChecks.h"

#include <algorithm>

#include "state/Characters.h"
#include "state/Schedule.h"

namespace mv {

namespace {

using std::ranges::all_of;

bool within(int value, int least, int most) {
    return value >= least && value <= most;
}

bool isLevel(int level) {
    return within(level, 1, kMaxLevel);
}

bool isPlace(int id) {
    return id == CHAR_NONE || isCharacter(id);
}

/// 0 stands in the files that older saves lack.
bool isTeamOrNobody(int side) {
    return within(side, GAME_NOT_PLAYED, kTeamCount) || side == GAME_CANCELLED;
}

bool isRanking(const ByTeam<int>& ranking) {
    // Entry 0 is the unused row and is left out. Being a permutation rules out both a missing team
    // and one that is ranked twice.
    return std::ranges::is_permutation(std::span(ranking).subspan(1), kTeams);
}

// Post-season weeks go on from the regular ones, while training starts again at 1, so a week can
// be judged only together with its phase.
bool isWeekOfPhase(int week, int phase) {
    switch (phase) {
        case SEASON_REGULAR: return within(week, 1, kLastRegularWeek);
        case SEASON_POST: return within(week, kLastRegularWeek + 1, kLastPostWeek);
        case SEASON_TRAINING: return within(week, 1, kLastTrainingWeek);
        default: return false;
    }
}

bool isLoanSound(const loanStrt_& loan) {
    switch (loan.loantype) {
        // Type 0 marks a free slot, so it must not carry remaining days or a debt.
        case 0: return loan.isFree();
        case LOAN_PLAYER: return isCharacter(loan.collateral);
        case LOAN_EQUIPMENT: return loan.collateral >= 0;
        default: return within(loan.loantype, LOAN_CREDIT, LOAN_CUP);
    }
}

bool isFundSound(const fundStrt_& fund) {
    // today() reads report[kFundDays - leftday]: 10 days left is entry 0 and 1 day is entry 9, but
    // 11 would point before the array.
    return within(fund.leftday, -1, kFundDays) &&
           all_of(fund.report, [](const FundDay& day) { return all_of(day.invest_team, isTeamOrNobody); });
}

} // namespace

bool isCareerSound(const GameData& data) {
    const auto hasSoundRoster = [&](int team) {
        return all_of(data.TeamHavePlayer[team], isPlace) && all_of(data.TeamHaveMercen[team], isPlace) &&
               all_of(data.TeamSequenceArray[team], isPlace);
    };
    const bool calendar = data.CurrentSeason >= 1 && isWeekOfPhase(data.CurrentWeek, data.CurrentSeasonType) &&
                          within(data.CurrentDay, kRestDay, kLastDay);
    const bool league = isRanking(data.RegularRankingArray) && isRanking(data.StartRankingArray) &&
                        all_of(data.PostRankingArray, isTeamOrNobody) && within(data.WhichPostSeason, 0, BRACKET_LOSER);
    return calendar && league && isTeam(data.MyTeam) && within(data.FacilityLv, 1, kMaxFacilityLevel) &&
           all_of(kTeams, hasSoundRoster);
}

bool areTeamsAndMarketSound(const GameData& data) {
    return all_of(kTeams, [&](int team) { return isLevel(data.TeamData[team].lv); }) &&
           arePlayersSound(data.Market_Sell_Player) && arePlayersSound(data.My_Players);
}

bool isScheduleSound(std::span<const ScheduleWeek> weeks) {
    // A side may also be an event code, which the post-season ranking does not accept.
    const auto isSide = [](int side) { return isTeamOrNobody(side) || isEvent(side); };
    const auto isDay = [&](const vsStrt_& day) {
        return all_of(std::array{day.Game1A, day.Game1B, day.Game2A, day.Game2B}, isSide);
    };
    return all_of(weeks, [&](const ScheduleWeek& week) { return all_of(week, isDay); });
}

bool isBankSound(const GameData& data) {
    return all_of(data.Loan_Array, isLoanSound) && all_of(data.my_Fund, isFundSound);
}

bool arePlayersSound(std::span<const PlayerStrt_> players) {
    return all_of(players, [](const PlayerStrt_& player) {
        // A free record passes whatever its other fields hold.
        if (!player.exists()) return true;
        return isCharacter(player.name) && isLevel(player.lv) &&
               all_of(kStats, [&](int stat) { return isLevel(player.stat(stat).lv); });
    });
}

} // namespace mv
