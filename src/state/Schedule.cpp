/*
 * Works out who plays on a given day and keeps the results. Get_Game_Schedule derives the sides
 * from the fixture tables, the start ranking and, for the post season, the ladder in
 * PostRankingArray, and writes them into the stored schedule. Save_Game_Score adds the results,
 * from which the series count their wins; Calc_Post_Result then moves the winners up the ladder,
 * which decides the sides of the next round.
 */
#include "state/Schedule.h"

#include <algorithm>
#include <span>
#include <utility>

namespace mv {

namespace {

/// My game of a day. The opponent is named by its place in the start ranking.
struct Fixture {
    int opponent = 0; ///< 0 for none
    int event = 0;    ///< a MatchCode, which stands in for my team
    bool away = false;
};

// Columns of the fixture tables. The rest day has none, whereas the stored schedule does keep an
// entry for it.
constexpr int kGameDays = kLastDay - kFirstDay + 1;

constexpr Fixture home(int opponent) {
    return {.opponent = opponent};
}

constexpr Fixture away(int opponent) {
    return {.opponent = opponent, .away = true};
}

constexpr Fixture event(MatchCode code, int opponent = 0) {
    return {.opponent = opponent, .event = code};
}

// The row is the week less 1, the column the day less kFirstDay. Opponents are places in the start
// ranking, not team numbers.
constexpr Fixture kRegularFixtures[kLastRegularWeek][kGameDays]{
    {home(4), home(4), event(MATCH_BAT_DAY, 3), home(3), home(5), home(5)},
    {home(6), event(MATCH_MERCENARY_AND_HERO), home(6), home(7), event(MATCH_MERCENARY_BATTLE), home(7)},
    {home(8), home(8), event(MATCH_1VS10, 2), home(2), home(3), home(3)},
    {home(7), home(7), home(5), home(5), home(4), event(MATCH_BALL_DAY, 4)},
    {home(6), home(7), home(8), home(5), home(4), event(MATCH_HERO_AND_MERCENARY)},
};

/// Even seasons replace one event a week.
constexpr struct {
    // A day of the calendar, not a column of the table above.
    int day;
    Fixture fixture;
} kEvenSeasonEvents[kLastRegularWeek]{
    {17, event(MATCH_1VS5, 3)},      {19, event(MATCH_HERO_BATTLE)},
    {17, event(MATCH_ROYAL_RUMBLE)}, {20, event(MATCH_MERCENARY_AND_HERO)},
    {20, event(MATCH_1VS20, 3)},
};

// An empty fixture is a day without a game.
constexpr Fixture kTrainingFixtures[kLastTrainingWeek][kGameDays]{
    {{}, {}, {}, event(MATCH_MACHINEGUN_DAY, 4), event(MATCH_SKILL_DAY, 3), event(MATCH_WEAPON_DAY, 2)},
    {home(4), home(5), home(6), home(7), home(8), away(2)},
    {away(3), away(4), away(5), away(6), away(7), away(8)},
};

struct Date {
    int week = 0;
    int day = 0;

    bool operator==(const Date&) const = default;
};

/// One rung of a ladder. A bracket's number is also that of its game of the day.
struct Series {
    int bracket;
    int slotA; ///< in `PostRankingArray`, like the next two
    int slotB;
    int winnerSlot;
    int winsNeeded;
    std::array<Date, 7> dates;

    // Whoever needs n wins has them after at most 2n - 1 games: 5 games for 3 wins, 7 for 4. The
    // shorter series leave the last two dates unset, and this cuts them off.
    std::span<const Date> games() const { return std::span(dates).first(2 * winsNeeded - 1); }
    bool isPlayedOn(Date date) const { return std::ranges::find(games(), date) != games().end(); }
    /// The games that a sweep makes needless.
    std::span<const Date> spareGames() const { return games().subspan(winsNeeded); }
};

constexpr int kChampionSlot = 0;

// Earlier rounds must come first, because Calc_Post_Result goes through the list once and each
// round fills a slot that the next one reads. In the champion bracket the winner of slots 5 and 6
// moves to 4 and meets 3, that winner moves to 2 and meets 1. Both finals fill slot 0.
constexpr Series kSeries[]{
    {BRACKET_CHAMPION, 5, 6, 4, 3, {{{6, 15}, {6, 16}, {6, 17}, {6, 19}, {6, 20}}}},
    {BRACKET_LOSER, 11, 12, 10, 3, {{{6, 15}, {6, 16}, {6, 18}, {6, 19}, {6, 20}}}},
    {BRACKET_CHAMPION, 3, 4, 2, 3, {{{7, 15}, {7, 16}, {7, 18}, {7, 19}, {7, 20}}}},
    {BRACKET_LOSER, 9, 10, 8, 3, {{{7, 15}, {7, 16}, {7, 17}, {7, 19}, {7, 20}}}},
    {BRACKET_CHAMPION, 1, 2, kChampionSlot, 4, {{{8, 18}, {8, 19}, {8, 20}, {9, 16}, {9, 17}, {9, 18}, {9, 20}}}},
    {BRACKET_LOSER, 7, 8, kChampionSlot, 4, {{{8, 17}, {8, 18}, {8, 19}, {9, 15}, {9, 16}, {9, 17}, {9, 19}}}},
};

Fixture fixtureOf(const GameData& data, int seasonType, Date date) {
    if (date.day == kRestDay || date.week < 1) return {};
    const int column = date.day - kFirstDay;
    if (seasonType == SEASON_TRAINING) return kTrainingFixtures[date.week - 1][column];
    // Post-season weeks end here with no fixture; their sides come from the series instead.
    if (date.week > kLastRegularWeek) return {};

    const auto& replacement = kEvenSeasonEvents[date.week - 1];
    if (data.CurrentSeason % 2 == 0 && replacement.day == date.day) return replacement.fixture;
    return kRegularFixtures[date.week - 1][column];
}

std::pair<int, int> sidesOf(const GameData& data, const Fixture& fixture) {
    // An event's code takes the place of my team, and fills both sides if there is no opponent.
    // With MyTeam 2 and team 7 in fourth place, home(4) gives 2 against 7 and away(4) gives 7
    // against 2.
    const int mine = fixture.event ? fixture.event : data.MyTeam;
    if (fixture.opponent == 0) {
        return fixture.event ? std::pair(mine, mine) : std::pair<int, int>(GAME_NOT_PLAYED, GAME_NOT_PLAYED);
    }
    const int opponent = data.StartRankingArray[fixture.opponent];
    return fixture.away ? std::pair(opponent, mine) : std::pair(mine, opponent);
}

/// The slot of the side that has won the series within these games; -1 while it is open.
int winningSlot(const GameData& data, const Series& series, std::span<const Date> games) {
    int winsA = 0;
    int winsB = 0;
    for (const Date date : games) {
        const Pairing pairing = scheduleEntry(data, SEASON_POST, date.week, date.day).pairing(series.bracket);
        // Only a positive result counts as a win.
        winsA += pairing.resultA > 0;
        winsB += pairing.resultB > 0;
    }
    if (winsA >= series.winsNeeded) return series.slotA;
    return winsB >= series.winsNeeded ? series.slotB : -1;
}

void cancelNeedlessGames(GameData& data, const Series& series) {
    const std::span<const Date> games = series.games();
    // Nobody can have won before winsNeeded games, so the check starts there and looks at the
    // games before each one. With 3 wins needed, a sweep cancels the fourth and fifth game; at 2
    // to 1 the fourth stays, and winning it cancels the fifth.
    for (size_t next = series.winsNeeded; next < games.size(); ++next) {
        if (winningSlot(data, series, games.first(next)) < 0) continue;
        vsStrt_& entry = scheduleEntry(data, SEASON_POST, games[next].week, games[next].day);
        entry.setResults(series.bracket, GAME_CANCELLED, GAME_CANCELLED);
    }
}

void enterSeriesGame(GameData& data, const Series& series, Date date) {
    vsStrt_& entry = scheduleEntry(data, SEASON_POST, date.week, date.day);
    // Before the post season the ladder does not yet tell who will play, so the sides are marked
    // cancelled.
    if (data.CurrentSeasonType != SEASON_POST) {
        entry.setSides(series.bracket, GAME_CANCELLED, GAME_CANCELLED);
        return;
    }
    entry.setSides(series.bracket, data.PostRankingArray[series.slotA], data.PostRankingArray[series.slotB]);
    if (std::ranges::count(series.spareGames(), date) > 0) cancelNeedlessGames(data, series);
}

void clearResults(std::span<ScheduleWeek> weeks) {
    for (ScheduleWeek& week : weeks) {
        for (vsStrt_& entry : week) entry.Game1AR = entry.Game1BR = entry.Game2AR = entry.Game2BR = GAME_NOT_PLAYED;
    }
}

} // namespace

const vsStrt_& scheduleEntry(const GameData& data, int seasonType, int week, int day) {
    const bool training = seasonType == SEASON_TRAINING;
    // Weeks index the table directly, while days count from the rest day. The regular and the post
    // season share one table.
    return (training ? data.TrainGameInfoArray[week] : data.RegularPostGameInfoArray[week])[day - kRestDay];
}

vsStrt_& scheduleEntry(GameData& data, int seasonType, int week, int day) {
    // Casting const away is sound because the record passed in is not const.
    return const_cast<vsStrt_&>(scheduleEntry(std::as_const(data), seasonType, week, day));
}

vsStrt_ Get_Game_Schedule(GameData& data, int seasonType, int week, int day) {
    vsStrt_& entry = scheduleEntry(data, seasonType, week, day);
    const auto [sideA, sideB] = sidesOf(data, fixtureOf(data, seasonType, {week, day}));
    entry.setSides(1, sideA, sideB);
    entry.setSides(2, GAME_NOT_PLAYED, GAME_NOT_PLAYED);
    for (const Series& series : kSeries) {
        // Runs after both games have been set, since a series overwrites the game with its
        // bracket's number.
        if (series.isPlayedOn({week, day})) enterSeriesGame(data, series, {week, day});
    }
    return entry;
}

vsStrt_ todaysGames(GameData& data) {
    return Get_Game_Schedule(data, data.CurrentSeasonType, data.CurrentWeek, data.CurrentDay);
}

vsStrt_ Get_Game_Score(GameData& data, int seasonType, int week, int day) {
    if (seasonType != SEASON_TRAINING && data.CurrentSeasonType == SEASON_POST) {
        Check_Cancel_PostGame(data, week, BRACKET_CHAMPION);
    }
    return scheduleEntry(data, seasonType, week, day);
}

void Save_Game_Score(GameData& data, int gameNo, int resultA, int resultB) {
    // Goes to the entry of the current day, so it must be called before the calendar moves on.
    scheduleEntry(data, data.CurrentSeasonType, data.CurrentWeek, data.CurrentDay).setResults(gameNo, resultA, resultB);
}

void Reset_Season_Score(GameData& data) {
    // Only results are cleared. The sides are worked out anew whenever a day's schedule is asked
    // for.
    clearResults(data.TrainGameInfoArray);
    clearResults(data.RegularPostGameInfoArray);
}

void Check_Cancel_PostGame(GameData& data, int week, int bracket) {
    for (const Series& series : kSeries) {
        // A series belongs to the week of its last game: the champion final, played in weeks 8 and
        // 9, is found under week 9 only.
        if (series.bracket == bracket && series.games().back().week == week) cancelNeedlessGames(data, series);
    }
}

void Calc_Post_Result(GameData& data) {
    for (const Series& series : kSeries) {
        // Both finals write the same slot, so only the one of the bracket in WhichPostSeason may
        // do so.
        if (series.winnerSlot == kChampionSlot && series.bracket != data.WhichPostSeason) continue;
        const int slot = winningSlot(data, series, series.games());
        // An undecided series leaves its slot alone. The slots of the losers are not cleared, so a
        // repeated call gives the same ladder.
        if (slot >= 0) data.PostRankingArray[series.winnerSlot] = data.PostRankingArray[slot];
    }
}

} // namespace mv
