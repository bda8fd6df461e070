/*
 * Puts a price in gold on my club. Calc_Team_Price adds up seven amounts, debts being the negative
 * one, and each can be asked for alone, since the functions only read the game data. Sums run in
 * 64 bits and are limited to int at the end. Factors work in single precision and cut fractions,
 * so the order of the steps can change the result.
 */
#include "state/TeamValue.h"

#include <algorithm>

#include "state/Characters.h"
#include "state/Levels.h"
#include "state/Prices.h"
#include "state/Wallet.h"

namespace mv {

namespace {

constexpr int kTrophyValue = 4500; // times its season, like the cup
constexpr int kCupValue = 1500;
constexpr int kRedBallPrice = 3500;
constexpr int kFacilityStepPrice = 20000;
constexpr int kMostJewelsCounted = 49'999'999;
constexpr int kMostGoldCounted = 99'999'999;

/// Adds in single precision and cuts to a whole number.
int64_t plus(int64_t value, float amount) {
    // Above 2^24 a float cannot hold every whole number: 16,777,217 becomes 16,777,216 even when 0
    // is added.
    return static_cast<int64_t>(static_cast<float>(value) + amount);
}

int64_t titlesValue(const TitleList& seasons, int64_t perSeason) {
    int64_t value = 0;
    for (const int season : seasons) {
        // Entries below 1 are skipped. A trophy from season 3 is worth 4500 * 3 = 13500.
        if (season >= 1) value += perSeason * season;
    }
    return value;
}

int resaleValue(const PlayerStrt_& player) {
    const float price = static_cast<float>(Player_Price(player));
    // Without any condition left, a player still fetches a thousandth of the price. Multiplying by
    // the float price first keeps the division from cutting to whole numbers.
    const float worn = player.condition > 0 ? price * player.condition / MAX_CONDITION(player.lv) : price * 0.001f;
    int value = saturate(static_cast<int64_t>(worn));
    if (player.arm_wounded > 0) value = scaled(value, 0.8f);
    if (player.leg_wounded > 0) value = scaled(value, 0.75f);
    if (player.back_wounded > 0) value = scaled(value, 0.7f);
    // This fifth comes off for wounded and healthy players alike. A price of 10000 at half
    // condition with a wounded arm falls to 5000, 4000 and 3200, and to 1600 when pawned.
    value = scaled(value, 0.8f);
    return player.BankPawn > 0 ? scaled(value, 0.5f) : value;
}

} // namespace

int Calc_Team_Price(const GameData& data, int team) {
    return saturate(int64_t{Calc_Trophy_Price(data)} + Calc_WeaponItem_Price(data) + Calc_TeamLv_Price(data) +
                    Calc_Player_Price(data, team) + Calc_Facility_Price(data) + Calc_Debt_Price(data) +
                    Calc_Account_Price(data));
}

int Calc_Trophy_Price(const GameData& data) {
    return saturate(titlesValue(data.Trophy_Array, kTrophyValue) + titlesValue(data.Cup_Array, kCupValue));
}

int Calc_WeaponItem_Price(const GameData& data) {
    int64_t value = 0;
    for (int kind = OBJ_BALL; kind <= OBJ_MACHINEGUN; ++kind) {
        const int count = data.Market_Sell_Weapon[kind - OBJ_BALL];
        if (count > 0) value = plus(value, Weapon_Price(kind) * 0.5f * count);
    }
    return saturate(plus(value, int64_t{data.MyHeal} * kRedBallPrice * 0.5f));
}

int Calc_TeamLv_Price(const GameData& data) {
    const teamStrt_& team = data.myTeamData();
    return saturate(int64_t{1000} * team.lv + team.Xp + team.XpAdd);
}

int Calc_Player_Price(const GameData& data, int team) {
    int64_t value = 0;
    for (const PlayerStrt_& player : data.TeamPlayer[team]) {
        if (isCharacter(player.name)) value += resaleValue(player);
    }
    return saturate(value);
}

int Calc_Facility_Price(const GameData& data) {
    int64_t value = 0;
    // The levels add up: level 3 gives 16000 + 32000 + 48000 = 96000.
    for (int level = 1; level <= data.FacilityLv; ++level) value = plus(value, kFacilityStepPrice * level * 0.8f);
    return saturate(value);
}

int Calc_Debt_Price(const GameData& data) {
    int64_t value = 0;
    for (const loanStrt_& loan : data.Loan_Array) {
        // The whole-number division drops a part week, so interest counts for full weeks; the
        // loan's price is subtracted in full.
        if (loan.loantype > 0) value -= int64_t{loan.offday / kDaysPerWeek} * loan.interest + loan.price;
    }
    return saturate(value);
}

int Calc_Account_Price(const GameData& data) {
    const int64_t jewels =
        data.MyJewel > kMostJewelsCounted ? kMostJewelsCounted : int64_t{data.MyJewel} * kGoldPerJewel;
    const int cash = scaled(jewels + std::min(data.MyGold, kMostGoldCounted), 0.8f);
    // With 1000 gold, no jewels and 1000 in the fund this gives 800 + 870 = 1670.
    return saturate(std::min<int64_t>(plus(cash, data.my_Fund[0].current_money * 0.87f), kMaxMoney));
}

} // namespace mv
