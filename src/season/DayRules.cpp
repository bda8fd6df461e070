/*
 * Answers questions about the calendar of the current season phase from the game data, and fills
 * in the match fields before a game. Dates become running day numbers for comparison, while
 * schedule and score lookups are narrowed to one pairing by the game number of my bracket. The
 * classification of that pairing then decides whether stars count as mine. The two prepare
 * functions write the same match fields for today, so the later call wins.
 */
#include "season/DayRules.h"

#include <algorithm>

#include "state/Prices.h"
#include "state/Schedule.h"
#include "state/Standings.h"

namespace mv::season {
namespace {

constexpr int kDailyTrainings = 5;

/// When a day names more than one, the first of these is the day's kind of match.
constexpr int kEventsByPrecedence[] = {
    MATCH_HERO_BATTLE,
    MATCH_MERCENARY_BATTLE,
    MATCH_WEAPON_DAY,
    MATCH_BALL_DAY,
    MATCH_MACHINEGUN_DAY,
    MATCH_SPARE_EVENT,
    MATCH_SKILL_DAY,
    MATCH_BAT_DAY,
    MATCH_1VS5,
    MATCH_1VS10,
    MATCH_1VS20,
    MATCH_HERO_AND_MERCENARY,
    MATCH_MERCENARY_AND_HERO,
    MATCH_ROYAL_RUMBLE,
};

/// The event that any side of either game of the day stands for, or a league game.
int kindOfDay(GameData& data, Date date) {
    const vsStrt_& day = Get_Game_Schedule(data, data.CurrentSeasonType, date.week, date.day);
    const int sides[] = {day.Game1A, day.Game1B, day.Game2A, day.Game2B};
    // The kinds form the outer loop, so their order decides and not the side on which they stand:
    // with MATCH_1VS5 in Game1A and MATCH_HERO_BATTLE in Game2A, the day is a hero battle.
    for (const int kind : kEventsByPrecedence) {
        if (std::ranges::find(sides, kind) != std::end(sides)) return kind;
    }
    return MATCH_LEAGUE;
}

// Game 2 exists for me only in the post-season outside the champion bracket; everything else is
// read from game 1.
int myGameNo(const GameData& data) {
    return data.CurrentSeasonType == SEASON_POST && data.WhichPostSeason != BRACKET_CHAMPION ? 2 : 1;
}

bool canStartTraining(const GameData& data) {
    const auto isFit = [](const PlayerStrt_& player) { return player.exists() && player.season_out < 1; };
    if (std::ranges::none_of(data.TeamPlayer[data.MyTeam], isFit)) return false;
    for (int index = 0; index < kEquipmentCount; ++index) {
        const int code = TRAIN_SPEED_1 + index;
        // The sessions of a facility lie next to each other, so the remainder is the session's
        // place within it: at level 2, places 0 and 1 of every facility are open.
        const bool unlocked = index % kSessionsPerFacility < data.FacilityLv;
        // The first speed training passes without a look at the gold, and so does every other one
        // once tutorialStage is above 0.
        const bool affordable = code == TRAIN_SPEED_1 || data.tutorialStage > 0 || data.MyGold >= MiniGame_Price(code);
        if (unlocked && affordable && data.facility_Array[index] != EQUIPMENT_SEIZED) return true;
    }
    return false;
}

} // namespace

WeekRange weeksOfPhase(int seasonType) {
    if (seasonType == SEASON_POST) return {kLastRegularWeek + 1, kLastPostWeek};
    return {1, seasonType == SEASON_REGULAR ? kLastRegularWeek : kLastTrainingWeek};
}

int dayInColumn(int column) {
    return kFirstDay + column > kLastDay ? kRestDay : kFirstDay + column;
}

// The rest day closes its week although its code precedes the other days: with seven days, the
// third day of week 2 is 7 + 3 = 10 and its rest day 14.
int dayNumber(Date date) {
    return (date.week - 1) * kDaysPerWeek + (date.day == kRestDay ? kDaysPerWeek : date.day - kRestDay);
}

Date today(const GameData& data) {
    return {data.CurrentWeek, data.CurrentDay};
}

bool isPast(const GameData& data, Date date) {
    return dayNumber(date) < dayNumber(today(data));
}

Pairing gameOfTheDay(GameData& data, Date date) {
    return Get_Game_Schedule(data, data.CurrentSeasonType, date.week, date.day).pairing(myGameNo(data));
}

int get_star(GameData& data, Date date) {
    const Pairing pairing = Get_Game_Score(data, data.CurrentSeasonType, date.week, date.day).pairing(myGameNo(data));
    if (whoes_game(pairing, data.MyTeam) != DayKind::MyGame) return 0;
    // A negative result counts as no stars. On an event day that does not name my team as side B,
    // side A's result is mine.
    return std::max(pairing.sideB == data.MyTeam ? pairing.resultB : pairing.resultA, 0);
}

DayKind whoes_game(const Pairing& pairing, int myTeam) {
    // An event is mine even when neither side names my team.
    if (pairing.has(myTeam) || isEvent(pairing.sideA)) return DayKind::MyGame;
    return isTeam(pairing.sideA) ? DayKind::OtherTeams : DayKind::NoGame;
}

bool isCancelled(const Pairing& pairing) {
    return pairing.resultA == GAME_CANCELLED || pairing.resultB == GAME_CANCELLED;
}

bool mustTrainFirst(const GameData& data) {
    return data.TrainCnt == kDailyTrainings && data.CurrentSeasonType != SEASON_POST && data.CurrentDay != kRestDay &&
           canStartTraining(data);
}

void prepareMyGame(GameData& data) {
    data.GameKind = kindOfDay(data, today(data));
    const bool isEventDay = data.GameKind != MATCH_LEAGUE;
    data.GameNo = isEventDay ? 1 : myGameNo(data);
    const Pairing pairing =
        Get_Game_Schedule(data, data.CurrentSeasonType, data.CurrentWeek, data.CurrentDay).pairing(data.GameNo);
    const bool onSideB = !isEventDay && pairing.sideB == data.MyTeam;
    data.watchSig = 0;
    data.MySide = onSideB ? 2 : 1;
    data.CurrentEnemy = onSideB ? pairing.sideA : pairing.sideB;
    data.eventSkill = SKILL_NONE;
    data.NextScene = SCENE_MATCH;
    if (data.CurrentSeasonType == SEASON_REGULAR) Save_Regular_Rank(data);
}

void prepareWatchedGame(GameData& data) {
    const Pairing pairing = gameOfTheDay(data, today(data));
    data.watchSig = 1;
    data.GameKind = MATCH_LEAGUE;
    data.GameNo = myGameNo(data);
    data.MySide = 1;
    data.WatchTeam = pairing.sideA;
    data.CurrentEnemy = pairing.sideB;
    data.NextScene = SCENE_MATCH;
}

} // namespace mv::season
