#pragma once

#include <gtest/gtest.h>

#include "host/ScriptedHost.h"
#include "state/Booking.h"
#include "state/NewGame.h"
#include "state/Schedule.h"
#include "state/Simulation.h"

namespace mv {

/// A new league with its own chance and host, and a manager who can get through a day without any screen.
struct League {
    explicit League(int team = 3, int seed = 1) : random(seed) {
        Init_GameData(data);
        Set_Fst_Data(data, random, team);
    }

    void goTo(SeasonType phase, int week, int day) {
        data.CurrentSeasonType = phase;
        data.CurrentWeek = week;
        data.CurrentDay = day;
    }

    /// 0 when I have none today.
    int myGameNo() {
        const vsStrt_ today = todaysGames(data);
        for (const int gameNo : {1, 2}) {
            const Pairing pairing = today.pairing(gameNo);
            if (pairing.resultA != GAME_CANCELLED && (pairing.has(data.MyTeam) || isEvent(pairing.sideA)))
                return gameNo;
        }
        return 0;
    }

    /// Leaves in the record what a match would, and books it. No stars is a loss.
    DayChange play(int stars) {
        data.GameNo = myGameNo();
        const Pairing pairing = todaysGames(data).pairing(data.GameNo);
        data.MySide = pairing.sideB == data.MyTeam ? 2 : 1;
        data.CurrentEnemy = data.MySide == 2 ? pairing.sideA : pairing.sideB;
        data.GameKind = isTeam(data.CurrentEnemy) ? int{MATCH_LEAGUE} : data.CurrentEnemy;
        data.GameResult = stars;
        data.myTeamData().XpAdd += 4;
        countGame(data, data.MyTeam, stars > 0);
        if (isTeam(data.CurrentEnemy)) countGame(data, data.CurrentEnemy, stars == 0);
        return bookPlayedMatch(data, random, host);
    }

    DayChange watch(int gameNo, bool leftWins) {
        const Pairing pairing = todaysGames(data).pairing(gameNo);
        data.GameNo = gameNo;
        data.WatchTeam = pairing.sideA;
        data.CurrentEnemy = pairing.sideB;
        return bookWatchedMatch(data, random, host, leftWins);
    }

    DayChange skip() { return skipDay(data, random, host); }
    DayChange drop() { return dropDay(data, random, host); }

    /// Plays, drops, watches or skips, as chance has it.
    DayChange passDay() {
        if (myGameNo() != 0) return random(6) == 0 ? drop() : play(random(4));
        const int gameNo = 1 + random(2);
        const Pairing pairing = todaysGames(data).pairing(gameNo);
        const bool worthWatching = isTeam(pairing.sideA) && pairing.resultA != GAME_CANCELLED;
        return worthWatching ? watch(gameNo, random(2) == 0) : skip();
    }

    GameData data;
    Random random;
    ScriptedHost host;
};

} // namespace mv
