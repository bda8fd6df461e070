#include "match/Settlement.h"

#include <algorithm>

#include "state/Booking.h"
#include "state/Loans.h"
#include "state/Schedule.h"

namespace mv::match {

namespace {

constexpr int kMaxStars = 3;
constexpr int kWinsToTakeFinal = 4;

/// A final is the best of seven: three games in the last week but one, three in the last, and a decider.
struct Final {
    int gameNo;
    int firstDay;  ///< of the first three games
    int secondDay; ///< of the next three
    int decidingDay;
};

constexpr Final kChampionsFinal{1, 18, 16, 20};
constexpr Final kLosersFinal{2, 17, 15, 19};

/// Whether winning today, which is not on the schedule yet, wins my bracket's final.
bool winTakesTitle(const GameData& data) {
    const Final& final = data.WhichPostSeason == BRACKET_CHAMPION ? kChampionsFinal : kLosersFinal;
    if (data.postGameSig != 1 || data.CurrentWeek != kLastPostWeek || data.CurrentDay < final.secondDay) return false;

    const auto gameOn = [&](int week, int day) {
        return scheduleEntry(data, SEASON_POST, week, day).pairing(final.gameNo);
    };
    const bool onSideA = gameOn(kLastPostWeek - 1, final.firstDay).sideA == data.MyTeam;
    int wins = 1;
    for (int game = 0; game < 3; ++game) {
        for (const Pairing& played :
             {gameOn(kLastPostWeek - 1, final.firstDay + game), gameOn(kLastPostWeek, final.secondDay + game)}) {
            if ((onSideA ? played.resultA : played.resultB) > 0) ++wins;
        }
    }
    return wins >= kWinsToTakeFinal || data.CurrentDay == final.decidingDay;
}

void bookTeam(const GameData& data, teamStrt_& team, bool won, int experience) {
    if (data.CurrentSeasonType == SEASON_REGULAR) {
        ++team.GameCnt;
        ++(won ? team.WinCnt : team.LoseCnt);
    }
    team.XpAdd += experience;
    if (team.lv >= kMaxLevel) team.Xp = team.XpAdd = 0;
}

void bookStreak(GameData& data, Host& host, bool won) {
    data.StrghtWin = won ? data.StrghtWin + 1 : 0;
    data.loseCnt = won ? 0 : data.loseCnt + 1;
    if (data.loseCnt >= 10) host.showachi(ACHI_LOSE_STREAK_10);
}

void writeBack(GameData& data, PlayerStrt_ player, int team) {
    if (player.lv >= kMaxLevel) player.lv_xp = player.lv_xp_add = 0;
    data.ReplacePlayerOrMercenInfo(player, team);
}

/// In these events only my own hero's record is mine to keep.
bool countsOnlyMyHero(int kind) {
    return kind == MATCH_HERO_BATTLE || kind == MATCH_HERO_AND_MERCENARY || kind == MATCH_ROYAL_RUMBLE;
}

bool isMyHeroStanding(const GameData& data, const Participant& player) {
    return player.isHero() && player.team == data.MyTeam && !player.gone;
}

void bookPlayers(GameData& data, const Outcome& outcome, int kind, int team) {
    if (kind == MATCH_MERCENARY_BATTLE || kind == MATCH_MERCENARY_AND_HERO) return;
    for (Participant player : outcome.left) {
        if (countsOnlyMyHero(kind) && !isMyHeroStanding(data, player)) continue;
        if (!outcome.won) player.record.lv_xp_add /= 3;
        writeBack(data, player.record, team);
    }
    if (kind != MATCH_LEAGUE) return;
    for (const Participant& player : outcome.right) writeBack(data, player.record, data.CurrentEnemy);
}

int rateStars(const GameData& data, const Outcome& outcome, int kind) {
    const auto mine = [&](auto&& test) {
        return std::ranges::count_if(outcome.left, [&](const Participant& p) { return p.onMySide && test(p); });
    };
    const auto squad = mine([](const Participant&) { return true; });
    const auto alive = mine([](const Participant& p) { return p.alive; });
    const bool heroAlive = mine([](const Participant& p) { return p.alive && p.isHero(); }) > 0;
    const bool anyUnhurt = mine([](const Participant& p) { return p.alive && p.unhurt; }) > 0;
    const bool myHeroStands = mine([&](const Participant& p) { return isMyHeroStanding(data, p); }) > 0;

    const std::array merits{
        outcome.won,
        outcome.won && countsOnlyMyHero(kind) && myHeroStands,
        outcome.m_iMatchScore > data.MyBest,
        anyUnhurt,
        alive >= squad / 4,
        data.StrghtWin > 3,
    };
    int stars = std::min(static_cast<int>(std::ranges::count(merits, true)), kMaxStars);
    for (const bool flaw : {alive == 0, !heroAlive}) {
        if (flaw && stars > 1) --stars;
    }
    return stars;
}

/// Leaves them for the result screen to count up.
void bookEarnings(GameData& data, const Outcome& outcome, int stars) {
    data.MyGold = outcome.m_iGold;
    data.MyExtraGold = outcome.m_iMatchGold;
    data.MyExtraJewel = data.MyExtraScore = data.GameResult = 0;
    data.ResultStar = stars;
    if (!outcome.won) return;

    data.GameResult = stars;
    data.MyExtraGold += 20 * data.CurrentSeason + data.CurrentWeek + 10 * stars + data.StrghtWin;
    data.MyExtraJewel = data.StrghtWin / 10;
    data.MyExtraScore = outcome.m_iMatchScore + 5 * stars + data.StrghtWin;
}

SceneCode R2B2_End_Ctrl(GameData& data, const Outcome& outcome) {
    if (outcome.won) data.TodaySpecial = CHAR_ROBOT;
    for (Participant player : outcome.left) {
        player.record.lv_xp_add = 0;
        data.ReplacePlayerOrMercenInfo(player.record, data.MyTeam);
    }
    return SCENE_MAIN_MENU;
}

} // namespace

SceneCode settleMatch(GameData& data, Random& random, Host& host, Outcome outcome) {
    const int kind = data.GameKind;
    if (kind == MATCH_R2B2) return R2B2_End_Ctrl(data, outcome);

    Check_Loan_Stuff(data);
    data.accountSig = 1;

    const bool watched = data.watchSig > 0;
    const int team = watched ? data.WatchTeam : data.MyTeam;
    bookTeam(data, data.TeamData[team], outcome.won, ((outcome.won ? 4 : 1) + (watched ? 3 : 0)) * data.xp2x);
    if (!isEventWithoutOpponent(kind)) {
        // Whatever was thrown in, a game against a team counts for the league.
        data.GameKind = MATCH_LEAGUE;
        bookTeam(data, data.TeamData[data.CurrentEnemy], !outcome.won, outcome.won ? 2 : 9);
    }
    bookPlayers(data, outcome, kind, team);

    if (watched) {
        data.watchSig = 0;
        bookWatchedMatch(data, random, host, outcome.won);
        return SCENE_MAIN_MENU;
    }

    bookStreak(data, host, outcome.won);
    outcome.m_iMatchScore = outcome.won ? outcome.m_iMatchScore + 100 * data.CurrentSeason : 0;
    bookEarnings(data, outcome, rateStars(data, outcome, kind));
    if (data.JudgeBuySig > 0) --data.JudgeBuySig;
    return outcome.won && winTakesTitle(data) ? SCENE_POST_RESULT : SCENE_RESULT;
}

} // namespace mv::match
