#pragma once

#include "state/Calendar.h"

namespace mv {

// The four ways in which a day ends. Each books the day's games and then advances the day.

/// After a match of my own, from what the match left in the record: `GameResult`, the extras and each `XpAdd`.
/// My players' pending experience stays for the screen that counts it up.
DayChange bookPlayedMatch(GameData& data, Random& random, Host& host);

/// What my bet brings in if it wins, the stake included.
int betPayout(const GameData& data);

/// After a watched match of `WatchTeam` against `CurrentEnemy`; it also pays a winning bet.
DayChange bookWatchedMatch(GameData& data, Random& random, Host& host, bool watchTeamWon);

/// A day on which my team has no game.
DayChange skipDay(GameData& data, Random& random, Host& host);

/// Forfeits my game of today.
DayChange dropDay(GameData& data, Random& random, Host& host);

} // namespace mv
