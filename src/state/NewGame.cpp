/*
 * Puts a GameData into a known state, either the bare one for the title or a whole new league.
 * Set_Fst_Data stores MyTeam first, because the opponent draw, the founding of the teams and the
 * ranking depend on it, and clears the club before enrol writes my players into it. One Random
 * serves the drawing steps in turn, so moving a step changes what the later ones draw.
 */
#include "state/NewGame.h"

#include <utility>

#include "state/Levels.h"
#include "state/Lineups.h"
#include "state/Schedule.h"
#include "state/Standings.h"

namespace mv {

namespace {

constexpr int kStartingRedBalls = 5;
constexpr int kStartingBalls = 500;
constexpr int kStartingBats = 504;

// In slot order: the hero takes slot 0 and three juniors take slots 1 to 3.
constexpr std::array kMyFirstPlayers{CHAR_TEAM_HERO, CHAR_ROSTER_19, CHAR_ROSTER_20, CHAR_ROSTER_21};

void resetMoney(GameData& data) {
    data.MyGold = kStartingGold;
    data.MyJewel = kStartingJewels;
    data.xp2x = 1;
    data.xp2x_time = 0;
}

void resetClub(GameData& data) {
    resetMoney(data);
    data.MyHeal = kStartingRedBalls;
    data.Market_Sell_Weapon = {};
    // The stock is indexed by object kind counted from OBJ_BALL, so balls are entry 0.
    data.Market_Sell_Weapon[OBJ_BALL - OBJ_BALL] = kStartingBalls;
    data.Market_Sell_Weapon[OBJ_BAT - OBJ_BALL] = kStartingBats;
    data.My_Players.fill(Get_Fst_PlayerStrt(CHAR_NONE));
    data.Trophy_Array.fill(-1);
    data.Cup_Array.fill(-1);
    data.MyBest = data.miniBest = data.StrghtWin = data.loseCnt = data.JudgeBuySig = 0;

    data.FacilityLv = 1;
    data.FacilityTime = data.TrainCnt = 0;
    data.facility_Array.fill(EQUIPMENT_FREE);
}

void resetBankAndMarket(GameData& data) {
    data.Loan_Array = {};
    // A leftday of 0 would mean a finished fund; -1 marks one that was never used.
    data.my_Fund.fill({.leftday = -1});
    data.interestSig = data.payoffSig = data.fundpayment = data.salarySig = data.accountSig = 0;
    data.overdueWarning.reset();
    data.betSig = data.betOdd = data.betMoney = data.betTag = 0;

    // The name alone decides whether an offer exists, so the other fields may keep their old
    // values.
    for (PlayerStrt_& offer : data.Market_Sell_Player) offer.name = CHAR_NONE;
    data.Market_Refresh = data.MarketNew = data.Recuirt_Time = data.TodaySpecial = data.R2B2Sig = 0;
}

void resetCalendar(GameData& data) {
    data.CurrentSeason = 1;
    data.CurrentSeasonType = SEASON_REGULAR;
    data.CurrentWeek = 1;
    data.CurrentDay = kFirstDay;
    data.seasonStartSig = 1;
    data.TrainGameInfoArray = {};
    data.RegularPostGameInfoArray = {};
    data.PostRankingArray.fill(GAME_NOT_PLAYED);

    data.NextScene = data.PrevScene = SCENE_MAIN_MENU;
    data.GameResult = data.MyScore = data.MyExtraGold = data.MyExtraJewel = data.MyExtraScore = 0;
}

// Team tables go by slot, My_Players by id. My own players are stored in both, as separate copies,
// so MyTeam must be set before this runs.
void enrol(GameData& data, int team, int slot, int id) {
    data.TeamHavePlayer[team][slot] = id;
    data.TeamPlayer[team][slot] = Get_Fst_PlayerStrt(id);
    if (team == data.MyTeam) data.My_Players[id - CHAR_ROSTER_00] = data.TeamPlayer[team][slot];
}

void foundTeam(GameData& data, Random& random, int team) {
    data.FormatAllArrayData(team);
    data.TeamData[team] = {.lv = 1, .Time = -1};
    if (team == data.MyTeam) {
        for (int slot = 0; slot < std::ssize(kMyFirstPlayers); ++slot) enrol(data, team, slot, kMyFirstPlayers[slot]);
        return;
    }
    // Only computer teams get here. They start with a random part of less than half of
    // MAX_XP_PLAYER(1), while mine starts at 0.
    data.TeamData[team].Xp = random(MAX_XP_PLAYER(1) / 2);
    enrol(data, team, 0, CHAR_TEAM_HERO);
    // The hero holds slot 0, so ids lag one behind: slot 1 gets CHAR_ROSTER_00.
    for (int slot = 1; slot < kRosterSize; ++slot) enrol(data, team, slot, CHAR_ROSTER_00 + slot - 1);
    Save_Enemy_Sequence(data, random, team);
}

/// The teams in their order from a random one on, with mine swapped to the top.
void drawRanking(GameData& data, Random& random) {
    // A start of 5 gives the order 6, 7, 8, 1, 2, 3, 4, 5. If my team is 2, it then changes places
    // with 6.
    const int start = random(kTeamCount);
    for (int rank = 1; rank <= kTeamCount; ++rank)
        data.RegularRankingArray[rank] = kTeams[(start + rank - 1) % kTeamCount];
    std::swap(data.RegularRankingArray[1], data.RegularRankingArray[regularRank(data, data.MyTeam)]);
    exChange_Regular_To_Start(data);
}

} // namespace

void Init_GameData(GameData& data) {
    for (int team = 0; team <= kTeamCount; ++team) data.FormatAllArrayData(team);
    Reset_Post_Season_Array(data);
    Reset_Season_Score(data);
    resetMoney(data);
    data.brawlSig = data.pauseSig = data.R2B2Sig = data.loadedSig = 0;
}

void Set_Fst_Data(GameData& data, Random& random, int team) {
    data.MyTeam = team;
    resetClub(data);
    resetBankAndMarket(data);
    resetCalendar(data);
    // Draws again until the opponent is not my own team, so the number of draws varies.
    do {
        data.CurrentEnemy = kTeams[random(kTeamCount)];
    } while (data.CurrentEnemy == team);

    for (const int founded : kTeams) foundTeam(data, random, founded);
    drawRanking(data, random);
}

} // namespace mv
