#pragma once

#include <array>
#include <optional>
#include <string>

#include "state/Records.h"

namespace mv {

inline constexpr int kRosterSize = 23;     ///< characters that a team can own, and places in its line-up
inline constexpr int kMercenarySlots = 2;  ///< on top of those
inline constexpr int kPlayerRecords = 25;  ///< one for each of both
inline constexpr int kMaxSquadSize = 20;   ///< the most who play in a match
inline constexpr int kCharacterCount = 33; ///< CHAR_ROSTER_00 to CHAR_TEAM_HERO
inline constexpr int kEquipmentCount = 18;
inline constexpr int kSessionsPerFacility = 3;
inline constexpr int kMaxFacilityLevel = 4;

// A week is played in the order 15, 16 ... 20, 14.
inline constexpr int kRestDay = 14;
inline constexpr int kFirstDay = 15;
inline constexpr int kLastDay = 20;
inline constexpr int kDaysPerWeek = 7;

inline constexpr int kLastRegularWeek = 5;
inline constexpr int kLastPostWeek = 9;
inline constexpr int kLastTrainingWeek = 3;

inline constexpr int kStartingGold = 5000;
inline constexpr int kStartingJewels = 300;

template <typename Row>
using ByTeam = std::array<Row, kTeamCount + 1>;
/// Indexed by day - kRestDay.
using ScheduleWeek = std::array<vsStrt_, kDaysPerWeek>;
using Lineup = std::array<int, kRosterSize>;
using EventRoster = std::array<eventStrt_, kMaxSquadSize>;
/// The seasons in which a title was won, newest first; -1 for the rest.
using TitleList = std::array<int, 50>;

/// The total daily interest before and after a day on which it could not be paid.
struct OverdueInterest {
    int before = 0;
    int after = 0;

    bool operator==(const OverdueInterest&) const = default;
};

/// Everything that a game remembers. It is plain data: nothing is clamped or computed on access.
/// The rules that work on it are free functions, by topic, in the headers beside this one.
struct GameData {
    /// The record of the running game.
    static GameData& shareMyGameData() { return my_GameData; }

    // ---- Saved ----

    int MyTeam = 0;
    int MyGold = 0; ///< change it, and the jewels, through Wallet.h
    int MyJewel = 0;
    int MyHeal = 0; ///< red balls
    int MyBest = 0;
    int miniBest = 0;
    int StrghtWin = 0;   ///< wins in a row
    int loseCnt = 0;     ///< losses in a row
    int JudgeBuySig = 0; ///< games for which the umpire stays bribed
    int xp2x = 1;        ///< experience multiplier
    int xp2x_time = 0;   ///< days left of the booster
    TitleList Trophy_Array{};
    TitleList Cup_Array{};

    // Calendar and league.
    int CurrentSeason = 0;
    int CurrentSeasonType = 0; ///< a SeasonType
    int CurrentWeek = 0;
    int CurrentDay = 0;
    int WhichPostSeason = 0;                ///< my PostBracket
    ByTeam<int> RegularRankingArray{};      ///< the team at each rank
    ByTeam<int> StartRankingArray{};        ///< the order that the schedule is made from, my team first
    std::array<int, 13> PostRankingArray{}; ///< 0 my bracket's champion, 1 to 6 the upper ladder, 7 to 12 the lower
    std::array<ScheduleWeek, kLastTrainingWeek + 1> TrainGameInfoArray{};
    std::array<ScheduleWeek, kLastPostWeek + 1> RegularPostGameInfoArray{};

    // Teams. CHAR_NONE marks an empty place.
    ByTeam<teamStrt_> TeamData{};
    ByTeam<std::array<int, kRosterSize>> TeamHavePlayer{};
    ByTeam<std::array<int, kMercenarySlots>> TeamHaveMercen{};
    ByTeam<Lineup> TeamSequenceArray{};
    ByTeam<std::array<PlayerStrt_, kPlayerRecords>> TeamPlayer{}; ///< in no particular order
    std::array<PlayerStrt_, kCharacterCount> My_Players{};        ///< the latest record of everyone I ever owned

    // Training.
    int TrainCnt = 0; ///< sessions left today
    int FacilityLv = 0;
    int FacilityTime = 0;                              ///< days left of an upgrade
    std::array<int, kEquipmentCount> facility_Array{}; ///< an EquipmentState for each session

    // Markets, bank and bets.
    std::array<PlayerStrt_, 5> Market_Sell_Player{};
    std::array<int, 15> Market_Sell_Weapon{}; ///< how many I own of OBJ_BALL and the kinds after it
    int Market_Refresh = 0;                   ///< days until the offers expire
    int Recuirt_Time = 0;
    std::array<loanStrt_, 10> Loan_Array{};
    std::array<fundStrt_, 2> my_Fund{};
    int betSig = BET_NONE;
    int betMoney = 0;
    int betOdd = 0; ///< in hundredths
    int betCnt = 0;

    // Notices that wait to be shown.
    int seasonStartSig = 0; ///< a new phase: 1 waiting, 0 shown, -1 once a match has started
    int salarySig = 0;
    int fundpayment = FUND_QUIET;
    int interestSig = 0; ///< today's interest is still to be charged
    int payoffSig = 0;   ///< a loan has matured
    int accountSig = 0;  ///< the team's value

    // ---- Not saved ----

    // Set at start-up.
    float resolutionFactor = 1;
    float uiScale = 1;
    int textLanguage = LANG_ENGLISH;

    // Today's offers.
    int TodaySpecial = 0; ///< the featured character, or 0
    int R2B2Sig = 0;      ///< the robot challenge is open
    int MarketNew = 0;    ///< the market has offers that I have not seen

    // Handed from screen to screen.
    int NextScene = 0; ///< a SceneCode; on the way to a training its FacilityCode, then its TrainingCode
    int PrevScene = 0;
    int tutorialStage = TUTORIAL_OFF;
    int loadedSig = 0; ///< the save has been read in this run
    int TrainPlayerId = 0;
    int miniScore = 0;
    int betTag = 0; ///< the chosen stake button
    int LoanTab = 0;
    bool LoanAdShown = false;
    std::optional<OverdueInterest> overdueWarning; ///< until the warning is acknowledged
    int requestedJewels = 0;                       ///< the package that the store was last asked for; 0 for none
    std::string damagedSaveFile;                   ///< why loading failed, until the title has said so

    // The coming or running match.
    int GameKind = 0;     ///< a MatchCode
    int GameNo = 0;       ///< game 1 or 2 of the day
    int MySide = 0;       ///< 1 for side A of the pairing, 2 for side B
    int CurrentEnemy = 0; ///< a team; the MatchCode when the event has no team to play against
    int watchSig = 0;
    int WatchTeam = 0; ///< side A of a watched game
    int postGameSig = 0;
    int brawlSig = 0;
    int pauseSig = 0;
    int eventSkill = SKILL_NONE;
    int enemy_lv = 0;
    EventRoster MyEvent_Array{};
    EventRoster EnemyEvent_Array{};

    // The last match.
    int GameResult = 0; ///< -1 while it runs, 0 lost, else the stars; after a mini-game its grade
    int ResultStar = 0;
    int MyScore = 0;
    int MyExtraGold = 0;
    int MyExtraJewel = 0;
    int MyExtraScore = 0;

    // ---- Rosters ----

    teamStrt_& myTeamData() { return TeamData[MyTeam]; }
    const teamStrt_& myTeamData() const { return TeamData[MyTeam]; }

    /// The team's record of that character, or null.
    PlayerStrt_* findPlayer(int team, int id);
    const PlayerStrt_* findPlayer(int team, int id) const;

    /// A copy of that record. For a character that the team lacks it is the team's last record, so test `name`.
    PlayerStrt_ GetPlayerInfo(int team, int id) const;
    /// The player at a place of the line-up; an empty place, or one outside the line-up, gives CHAR_NONE as `name`.
    PlayerStrt_ GetPlayerInfoInSequenceArray(int team, int slot) const;
    /// The same for a place in the list of owned characters.
    PlayerStrt_ GetPlayerInfoWhomIHave(int team, int slot) const;

    /// Whether the team owns the character, as a player or as a mercenary.
    bool Do_I_Have_This_Shit(int team, int id) const;
    /// Whether the character is among the first kMaxSquadSize of the line-up.
    bool Do_I_Use_This_Fat_Ass_At_SequenceArray(int team, int id) const;

    /// Writes a changed copy back, and for my team into my collection too. An unknown id changes nothing.
    void ReplacePlayerOrMercenInfo(const PlayerStrt_& player, int team);
    /// Takes the character out of the team, its records and its line-up.
    void DismissPlayerOrMercenFromMyTeamArray(int id, int team);
    /// Empties the team and zeroes its record.
    void FormatAllArrayData(int team);

    bool operator==(const GameData&) const = default;

private:
    static GameData my_GameData;
};

/// The short way to the record of the running game.
inline GameData& game() {
    return GameData::shareMyGameData();
}

} // namespace mv
