#pragma once

#include "state/GameData.h"

namespace mv {

/// The events that are not played against a team of the league.
constexpr bool isEventWithoutOpponent(int matchCode) {
    return matchCode == MATCH_HERO_BATTLE || matchCode == MATCH_MERCENARY_BATTLE ||
           matchCode == MATCH_HERO_AND_MERCENARY || matchCode == MATCH_MERCENARY_AND_HERO ||
           matchCode == MATCH_ROYAL_RUMBLE;
}

/// Whether the side of a pairing holds an event in place of a team.
constexpr bool isEvent(int side) {
    return side == MATCH_BAT_DAY || (side >= MATCH_HERO_BATTLE && side <= MATCH_SKILL_DAY);
}

/// The entry of a day as it is stored.
vsStrt_& scheduleEntry(GameData& data, int seasonType, int week, int day);
const vsStrt_& scheduleEntry(const GameData& data, int seasonType, int week, int day);

/// Works out who plays on a day, stores that and gives it with the results. It also cancels needless series games.
vsStrt_ Get_Game_Schedule(GameData& data, int seasonType, int week, int day);
/// Get_Game_Schedule for the current day.
vsStrt_ todaysGames(GameData& data);
/// The stored entry, after the upper bracket's cancellations.
vsStrt_ Get_Game_Score(GameData& data, int seasonType, int week, int day);
/// Stores the results of today's game 1 or 2.
void Save_Game_Score(GameData& data, int gameNo, int resultA, int resultB);
/// Marks every game of every phase as not played.
void Reset_Season_Score(GameData& data);

/// Cancels the games that the bracket's series of that week no longer needs.
void Check_Cancel_PostGame(GameData& data, int week, int bracket);
/// Moves the winners of decided series up the ladders, and names the champion of my bracket.
void Calc_Post_Result(GameData& data);

} // namespace mv
