#pragma once

#include <array>

#include "state/Codes.h"

namespace mv {

/// Teams are numbered from 1; row 0 of every table by team stays unused.
inline constexpr int kTeamCount = 8;
inline constexpr std::array<int, kTeamCount> kTeams{1, 2, 3, 4, 5, 6, 7, 8};

constexpr bool isTeam(int number) {
    return number >= 1 && number <= kTeamCount;
}

/// Of teams, players and stats alike.
inline constexpr int kMaxLevel = 10;
inline constexpr int kHistoryLength = 7;
inline constexpr int kFundDays = 10;

inline constexpr std::array<StatCode, 5> kStats{STAT_SPEED, STAT_POWER, STAT_DEFENCE, STAT_DODGE, STAT_COMBO};

/// How far a player has come in one stat.
struct StatProgress {
    int lv = 0;
    int xp = 0;
    int time = 0;   ///< days left of a paid training; -1 for none
    int xp_add = 0; ///< earned and not yet applied

    bool operator==(const StatProgress&) const = default;
};

/// One player. Within a team an id occurs once at most.
struct PlayerStrt_ {
    using History = std::array<int, kHistoryLength>;

    int name = 0; ///< a CharacterId; CHAR_NONE marks a free record
    int lv = 0;
    int lv_xp = 0;
    int lv_xp_add = 0; ///< earned and not yet applied
    int condition = 0;
    int arm_wounded = 0; ///< days left, like the other two injuries
    int leg_wounded = 0;
    int back_wounded = 0;
    int season_out = 0;
    StatProgress speed, pwr, dodge, def, combo;

    // The last games, oldest first; a `game_cnt` of -1 marks an unused slot.
    History game_cnt{}, hit_cnt{}, kill_cnt{}; ///< running totals
    History rhit_cnt{}, rkill_cnt{};           ///< of that game alone

    int total_game_cnt = 0;
    int BankPawn = 0; ///< 1 while pledged for a loan

    bool exists() const { return name != CHAR_NONE; }
    bool isInjured() const { return arm_wounded > 0 || leg_wounded > 0 || back_wounded > 0; }

    /// The stat with that StatCode.
    StatProgress& stat(int code);
    const StatProgress& stat(int code) const;

    /// The history slot for a new game. When all are in use the oldest game is dropped.
    int openHistorySlot();
    /// Enters a game in that slot, and in the career count.
    void recordGame(int slot, int hits, int kills);

    bool operator==(const PlayerStrt_&) const = default;
};

struct teamStrt_ {
    int lv = 0;
    int Xp = 0;
    int Time = 0;   ///< only carried through the save files
    int XpAdd = 0;  ///< earned and not yet applied
    int WinCnt = 0; ///< the counts are of the regular season
    int GameCnt = 0;
    int LoseCnt = 0;
    int DrawCnt = 0;

    bool operator==(const teamStrt_&) const = default;
};

/// One game. A side is a team, a MatchCode or a GameMark; a result is a GameMark, 0 for a loss or more for a win.
struct Pairing {
    int sideA = GAME_NOT_PLAYED;
    int sideB = GAME_NOT_PLAYED;
    int resultA = GAME_NOT_PLAYED;
    int resultB = GAME_NOT_PLAYED;

    bool has(int team) const { return sideA == team || sideB == team; }
};

/// One day of the schedule with its two games; see Pairing.
struct vsStrt_ {
    int Game1A = GAME_NOT_PLAYED;
    int Game1B = GAME_NOT_PLAYED;
    int Game1AR = GAME_NOT_PLAYED;
    int Game1BR = GAME_NOT_PLAYED;
    int Game2A = GAME_NOT_PLAYED;
    int Game2B = GAME_NOT_PLAYED;
    int Game2AR = GAME_NOT_PLAYED;
    int Game2BR = GAME_NOT_PLAYED;

    /// Game 1 or 2.
    Pairing pairing(int gameNo) const {
        return gameNo == 1 ? Pairing{Game1A, Game1B, Game1AR, Game1BR} : Pairing{Game2A, Game2B, Game2AR, Game2BR};
    }
    void setSides(int gameNo, int sideA, int sideB);
    void setResults(int gameNo, int resultA, int resultB);

    bool operator==(const vsStrt_&) const = default;
};

/// One fighter of an event match.
struct eventStrt_ {
    int name = CHAR_NONE;
    int team = -1; ///< whose character it is; kMercenaryTeam for a free mercenary
    int lv = 0;
    int condition = 0;
    int speed_lv = 0;
    int pwr_lv = 0;
    int dodge_lv = 0;
    int def_lv = 0;
    int combo_lv = 0;

    /// Takes over the player's level and five stat levels.
    void takeLevels(const PlayerStrt_& player);

    bool operator==(const eventStrt_&) const = default;
};

inline constexpr int kMercenaryTeam = 40;

/// A loan, or the offer of one. In an offer `interest` is the rate in per cent over the whole term.
struct loanStrt_ {
    int offday = 0;     ///< days left
    int collateral = 0; ///< see LoanKind
    int price = 0;      ///< the principal
    int interest = 0;   ///< gold a day
    int interestday = 0;
    int loantype = 0; ///< a LoanKind; 0 in a free slot

    bool isRunning() const { return offday > 0 && price > 0; }
    bool isMatured() const { return offday <= 0 && price > 0; }
    /// A matured loan keeps its slot until it is settled: a new loan written over it would wipe out its debt.
    bool isFree() const { return offday <= 0 && price <= 0; }

    bool operator==(const loanStrt_&) const = default;
};

/// What a fund did with the three computer games of one day.
struct FundDay {
    std::array<int, 3> invest_team{};
    std::array<int, 3> invest_money{};
    std::array<int, 3> get_money{};

    bool operator==(const FundDay&) const = default;
};

struct fundStrt_ {
    int leftday = 0; ///< -1 never used, 0 finished
    int origin_money = 0;
    int current_money = 0;
    std::array<FundDay, kFundDays> report{};

    bool isRunning() const { return leftday > 0; }
    /// The record of the day being played; only while the fund runs.
    FundDay& today() { return report[kFundDays - leftday]; }

    bool operator==(const fundStrt_&) const = default;
};

} // namespace mv
