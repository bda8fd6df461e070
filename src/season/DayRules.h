#pragma once

#include "state/GameData.h"

// What the schedule shows and offers for a day of the current phase.

namespace mv::season {

struct Date {
    int week = 0;
    int day = 0;

    bool operator==(const Date&) const = default;
};

struct WeekRange {
    int first;
    int last;
};

WeekRange weeksOfPhase(int seasonType);

/// The day in column 0 to 6 of a week; the rest day comes last.
int dayInColumn(int column);
/// Counted from 1, through all weeks.
int dayNumber(Date date);
Date today(const GameData& data);
bool isPast(const GameData& data, Date date);

/// The day's game that concerns me: in the post-season that of my bracket, whoever plays in it.
Pairing gameOfTheDay(GameData& data, Date date);
/// The stars that I earned on a day.
int get_star(GameData& data, Date date);

enum class DayKind { MyGame, NoGame, OtherTeams };
DayKind whoes_game(const Pairing& pairing, int myTeam);
bool isCancelled(const Pairing& pairing);

/// Whether the day may not be ended yet, because no training was joined although one could be.
bool mustTrainFirst(const GameData& data);

/// Hands today's game to the screens before the match.
void prepareMyGame(GameData& data);
/// The same for a game of two other teams.
void prepareWatchedGame(GameData& data);

} // namespace mv::season
