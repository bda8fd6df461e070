/*
 * Ends a day and moves the date through weeks, phases and seasons. advanceDay redraws the computer
 * line-ups, steps the day and runs the daily tick; on a week's first day beginWeek counts the week
 * and, once it passes the phase's last one, moves from regular season to post-season, to training
 * and to the next season. The whole date lives in GameData, and each phase change sets its new
 * values there before calling the helpers that read them.
 */
#include "state/Calendar.h"

#include "state/Growth.h"
#include "state/Lineups.h"
#include "state/Schedule.h"
#include "state/Standings.h"
#include "state/Wallet.h"

namespace mv {

namespace {

constexpr int kTransferWeek = 3;
constexpr int kPreseasonWeek = 2;

/// The established computer teams each exchange a mercenary.
void renewMercenaries(GameData& data, Random& random) {
    for (const int team : kTeams) {
        const teamStrt_& record = data.TeamData[team];
        // Level 6 alone is not enough: level 6 with Xp 0 is left out, while level 6 with Xp 1 and
        // level 7 with Xp 0 both count.
        const bool established = record.lv > 6 || (record.lv == 6 && record.Xp > 0);
        if (team != data.MyTeam && established) Save_MercenForEnemy(data, random, team, REPLACE_ONE);
    }
}

void beginPostSeason(GameData& data, Host& host) {
    // On every way into the post-season, whether the last day was played, watched or given up: the standings
    // earned them.
    const int myRank = regularRank(data, data.MyTeam);
    if (myRank == 1) host.showachi(ACHI_REGULAR_FIRST);
    if (myRank == kTeamCount) host.showachi(ACHI_REGULAR_LAST);

    // The week number is not reset here, unlike in the other two phases: post-season weeks carry
    // on the regular count.
    data.CurrentSeasonType = SEASON_POST;
    Get_My_Prize(data);
    // Last season's later rounds.
    for (int week = data.CurrentWeek + 1; week <= kLastPostWeek; ++week) data.RegularPostGameInfoArray[week] = {};
    exChange_Regular_To_Post(data);
}

void beginTrainingPhase(GameData& data) {
    data.CurrentSeasonType = SEASON_TRAINING;
    data.CurrentWeek = 1;
    Get_My_Prize(data);
    exChange_Regular_To_Start(data);
    reset_GameDate(data);
}

void beginSeason(GameData& data) {
    data.CurrentSeasonType = SEASON_REGULAR;
    data.CurrentWeek = 1;
    ++data.CurrentSeason;
    // Has to come after the phase is set, since reset_GameDate clears win counts and post-season
    // ranks only when it finds SEASON_REGULAR.
    reset_GameDate(data);
}

/// True when the hub has something to announce.
bool beginWeek(GameData& data, Random& random, Host& host) {
    const int week = ++data.CurrentWeek;
    const int phase = data.CurrentSeasonType;
    if (week == kTransferWeek) renewMercenaries(data, random);

    if (phase == SEASON_REGULAR && week > kLastRegularWeek) {
        beginPostSeason(data, host);
    } else if (phase == SEASON_POST && week > kLastPostWeek) {
        beginTrainingPhase(data);
    } else if (phase == SEASON_TRAINING && week > kLastTrainingWeek) {
        beginSeason(data);
    } else {
        // No phase ended, so only the second training week is worth a notice.
        return phase == SEASON_TRAINING && week == kPreseasonWeek;
    }
    renewMercenaries(data, random);
    return true;
}

} // namespace

DayChange advanceDay(GameData& data, Random& random, Host& host) {
    for (const int team : kTeams) {
        if (team != data.MyTeam) Save_Enemy_Sequence(data, random, team);
    }
    // The week turns on kFirstDay and not here, so the rest day still belongs to the week that it
    // follows.
    data.CurrentDay = data.CurrentDay == kLastDay ? kRestDay : data.CurrentDay + 1;
    // Owed until the notice pays it, even when days pass before it can be shown.
    if (data.CurrentDay == kRestDay) data.salarySig = 1;
    Refresh_All_Time_Stuff(data, random, host);
    if (data.CurrentDay != kFirstDay) return {};

    const bool notice = beginWeek(data, random, host);
    if (notice) data.seasonStartSig = 1;
    return {.newWeek = true, .seasonNotice = notice};
}

void reset_GameDate(GameData& data) {
    const bool newSeason = data.CurrentSeasonType == SEASON_REGULAR;
    data.TrainCnt = 0;
    data.StrghtWin = 0;
    for (const int team : kTeams) {
        for (PlayerStrt_& player : data.TeamPlayer[team]) player.season_out = 0;
        teamStrt_& record = data.TeamData[team];
        if (newSeason) record.WinCnt = record.GameCnt = record.LoseCnt = 0;
    }
    Reset_Season_Score(data);
    if (newSeason) data.PostRankingArray.fill(GAME_NOT_PLAYED);
}

int paySalary(GameData& data) {
    // One jewel for each team level, so level 4 pays 4. Nothing here looks at salarySig, so each
    // call pays; the caller has to check it first.
    const int jewels = data.myTeamData().lv;
    creditJewels(data, jewels);
    data.salarySig = 0;
    return jewels;
}

} // namespace mv
