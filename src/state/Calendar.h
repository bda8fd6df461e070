#pragma once

#include "engine/Random.h"
#include "host/Host.h"
#include "state/GameData.h"

namespace mv {

/// What began with the new day.
struct DayChange {
    bool newWeek = false;
    bool seasonNotice = false; ///< a new phase, or the pre-season games: the hub has to announce it
};

/// The end of every day, however it was spent: new computer line-ups, the next date, the daily tick, and after the
/// rest day the next week or phase with its prizes.
DayChange advanceDay(GameData& data, Random& random, Host& host);

/// The daily tick: everything that counts days counts one. It sees the new day with the old week.
void Refresh_All_Time_Stuff(GameData& data, Random& random, Host& host);

/// Wipes what the last phase left behind, on entering the training phase and a new season.
void reset_GameDate(GameData& data);

/// Pays the week's salary and clears `salarySig`. Gives the jewels paid.
int paySalary(GameData& data);

} // namespace mv
