/*
 * Checks the money rules of the game: prices, loan offers, interest, defaults, funds and the value
 * of a club. Most tests change the league's `data` directly, call the rule and compare the result
 * with numbers worked out by hand, so rounding and limits are part of what is pinned down. The
 * order of calls within a test matters, because gold, jewels and loan slots carry over from one
 * step to the next.
 */
#include <climits>

#include <gmock/gmock.h>

#include "League.h"
#include "state/Funds.h"
#include "state/Levels.h"
#include "state/Loans.h"
#include "state/Prices.h"
#include "state/TeamValue.h"
#include "state/Wallet.h"

namespace mv {
namespace {

using testing::ElementsAre;

class Bank : public testing::Test, public League {
protected:
    void setMoney(int gold, int jewels) {
        data.MyGold = gold;
        data.MyJewel = jewels;
    }

    // Makes a loan that is due at once, with no gold and a single jewel to meet it, and settles
    // it. The value() call throws if do_Loan finds nothing due.
    Settlement defaultOn(int collateral, int principal, LoanKind kind) {
        setMoney(0, 1);
        Save_Loan(data, 0, collateral, principal, 50, kind);
        return Calc_Loan(data, do_Loan(data).value());
    }
};

TEST_F(Bank, OffersShrinkWithThePlayersHealth) {
    PlayerStrt_ player = Get_Fst_PlayerStrt(CHAR_ROSTER_05);
    EXPECT_EQ(loan_Player_Price(player), (loanStrt_{.offday = 15, .price = 2723, .interest = 15}));
    player.lv = 2;
    player.condition = 58;
    // The offer falls with condition out of 110: 3080 x 58 / 110 gives 1624.
    EXPECT_EQ(loan_Player_Price(player).price, 3080 * 58 / 110);
    player.lv = 1;
    player.condition = 49;
    // The same fraction would give 2723 x 49 / 110 = 1212, but the expected offer is half of 2723,
    // rounded down.
    EXPECT_EQ(loan_Player_Price(player), (loanStrt_{.offday = 15, .price = 1361, .interest = 16}));
    player.season_out = player.leg_wounded = 1;
    // An injury that ends the season takes 1361 x 0.8 x 0.9 down to 979, and 16 % doubled and then
    // half as much again makes 48.
    EXPECT_EQ(loan_Player_Price(player), (loanStrt_{.offday = 15, .price = 979, .interest = 48}));

    player.def.lv = 2;
    EXPECT_EQ(Player_Price(player), 3890 + 205);
    EXPECT_EQ(AutoUp_Price(CHAR_MERCENARY_4, STAT_DEFENCE, 4), 4900);
}

TEST(Prices, FollowTheirTablesAndGiveTheLastRowForAnyOtherKey) {
    const auto fresh = [](int id) { return Get_Fst_PlayerStrt(id); };
    // Keys just outside a table are tried next to its ends: one below TRAIN_SPEED_1 costs the same
    // 5000 as TRAIN_TOTAL_3. In the sums for AutoUp_Price the last part is 100 times the third
    // argument, so 10 adds 1000.
    const struct {
        int price, expected;
    } prices[]{
        {Player_Price(fresh(CHAR_TEAM_HERO)), 100 + 1090},
        {Player_Price(fresh(CHAR_ROSTER_18)), 700 + 1090},
        {Player_Price(fresh(CHAR_ROBOT)), 999999 + 1090},
        {Fan_Price(FAN_ORANGE), 750},
        {Fan_Price(FAN_ORANGE + 1), 1000},
        {Fan_Price(FAN_MODEL), 2000},
        {Fan_Price(FAN_MODEL + 1), 1000},
        {Weapon_Price(OBJ_BALL), 100},
        {Weapon_Price(OBJ_BAT), 100},
        {Weapon_Price(OBJ_MACHINEGUN - 1), 500},
        {Weapon_Price(OBJ_MACHINEGUN), 9999},
        {Weapon_Price(OBJ_MACHINEGUN + 1), 100},
        {MiniGame_Price(TRAIN_SPEED_1), 0},
        {MiniGame_Price(TRAIN_DODGE_1), 100},
        {MiniGame_Price(TRAIN_TOTAL_2), 3500},
        {MiniGame_Price(TRAIN_TOTAL_3), 5000},
        {MiniGame_Price(TRAIN_SPEED_1 - 1), 5000},
        {AutoUp_Price(CHAR_ROSTER_11, STAT_COMBO, 1), 1800 + 50 + 100},
        {AutoUp_Price(CHAR_ROSTER_10, STAT_SPEED, 2), 2600 + 100 + 200},
        {AutoUp_Price(CHAR_TEAM_HERO, STAT_DODGE, 10), 5200 + 100 + 1000},
        {AutoUp_Price(CHAR_ROBOT, 0, 0), 9999},
    };
    for (const auto& [price, expected] : prices) EXPECT_EQ(price, expected);

    PlayerStrt_ wreck = fresh(CHAR_ROSTER_16);
    wreck.season_out = wreck.back_wounded = 1;
    // A healthy player brings 0.7 of the price, as in 1190 x 0.7 = 833 for CHAR_TEAM_HERO. An
    // empty loanStrt_ means that there is no offer.
    const struct {
        loanStrt_ offer, expected;
    } offers[]{
        {loan_Player_Price(fresh(CHAR_TEAM_HERO)), {.offday = 20, .price = 833, .interest = 9}},
        {loan_Player_Price(fresh(CHAR_MERCENARY_5)), {.offday = 20, .price = 11613, .interest = 10}},
        // A junior: (2190 x 0.7) x 0.8 x 0.9, at 18 % twice and then half as much again.
        {loan_Player_Price(wreck), {.offday = 10, .price = 1103, .interest = 54}},
        {loan_Player_Price(fresh(CHAR_NONE)), {}},
        {loan_Mortgage_Price(TRAIN_SPEED_1), {.offday = 25, .price = 2500, .interest = 10}},
        {loan_Mortgage_Price(TRAIN_HEALTH_3), {.offday = 25, .price = 28000, .interest = 10}},
        {loan_Mortgage_Price(TRAIN_TOTAL_2), {.offday = 25, .price = 14800, .interest = 25}},
        {loan_Mortgage_Price(TRAIN_TOTAL_3), {.offday = 25, .price = 25200, .interest = 30}},
        {loan_Trophy_Price(5, BRACKET_CHAMPION), {.offday = 15, .price = 10000, .interest = 10}},
        {loan_Trophy_Price(5, BRACKET_LOSER), {.offday = 15, .price = 5000, .interest = 20}},
        {loan_Credit_Price({.lv = 4}, 3), {.offday = 15, .price = 3600, .interest = 31}},
        {loan_Credit_Price({.lv = 4}, 0), {}},
    };
    for (const auto& [offer, expected] : offers) EXPECT_EQ(offer, expected) << expected.price;
}

TEST_F(Bank, AMaturedLoanKeepsItsSlotUntilItIsSettled) {
    // Ten loans fill every slot, and only the first, with 0 days, is due now.
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(Save_Loan(data, i, i, 100, 1, LOAN_EQUIPMENT));
    const GameData before = data;
    EXPECT_FALSE(Loan_Enable(data));
    EXPECT_FALSE(Save_Loan(data, 5, CHAR_TEAM_HERO, 100, 1, LOAN_PLAYER));
    // A refused loan must leave no trace, such as a player already marked as pledged.
    EXPECT_TRUE(data == before);

    EXPECT_EQ(Calc_Loan(data, do_Loan(data).value()).outcome, Settlement::Repaid);
    // Only the principal of 100 is taken; the interest of 1 is not added at the settlement.
    EXPECT_EQ(data.MyGold, kStartingGold - 100);
    EXPECT_EQ(data.facility_Array[0], EQUIPMENT_FREE);
    EXPECT_TRUE(Loan_Enable(data));
}

TEST_F(Bank, InterestIsPaidFromGoldThenJewelsOrElseGrows) {
    // A jewel counts as 100 gold. Owing 180 with 50 gold takes two jewels and leaves 50 + 200 -
    // 180 = 70. With one jewel the 150 is lost, the whole 180 goes onto the principal and the
    // interest rises by a tenth to 198. An interest of 9 becomes 10, so the rise is not lost to
    // rounding down, and both sums stop at kMaxMoney.
    const struct {
        int gold, jewels, interest;
        std::array<int, 4> after; // gold, jewels, principal, interest
    } cases[]{
        {180, 2, 180, {0, 2, 1000, 180}},
        {50, 3, 180, {70, 1, 1000, 180}},
        {50, 1, 180, {0, 0, 1180, 198}},
        {0, 0, 9, {0, 0, 1009, 10}},
        {0, 0, kMaxMoney - 1, {0, 0, kMaxMoney, kMaxMoney}},
    };
    for (const auto& c : cases) {
        setMoney(c.gold, c.jewels);
        // The cases share `data`, so a warning from an earlier one would otherwise be taken for
        // this one's.
        data.overdueWarning.reset();
        loanStrt_& loan = data.Loan_Array[0] = {.offday = 3, .price = 1000, .interest = c.interest};
        Check_Loan_Stuff(data);
        do_Interest(data);
        EXPECT_EQ((std::array{data.MyGold, data.MyJewel, loan.price, loan.interest}), c.after);
        EXPECT_EQ(data.interestSig, 0) << "the hub would charge it again";
        const bool rose = loan.interest > c.interest;
        EXPECT_EQ(data.overdueWarning, rose ? std::optional(OverdueInterest{c.interest, loan.interest}) : std::nullopt);
    }
}

TEST_F(Bank, ADefaultCostsTheCollateral) {
    EXPECT_EQ(defaultOn(CHAR_TEAM_HERO, 500, LOAN_PLAYER).amount, 833);
    EXPECT_FALSE(data.Do_I_Have_This_Shit(data.MyTeam, CHAR_TEAM_HERO));
    // The jewel's 100 and the collateral's 833 go against the principal of 500, which leaves 433.
    // The interest of 50 is not charged.
    EXPECT_EQ(data.MyGold, 100 + 833 - 500);

    EXPECT_EQ(defaultOn(4, 90000, LOAN_EQUIPMENT).amount, 13000);
    EXPECT_EQ(data.facility_Array[4], EQUIPMENT_SEIZED);
    // 100 + 13000 falls far short of 90000; the rest is written off and the gold stops at 0.
    EXPECT_EQ(data.MyGold, 0);

    std::ranges::copy(std::array{5, 3, 2}, data.Cup_Array.begin());
    EXPECT_EQ(defaultOn(3, 500, LOAN_CUP).amount, 3000);
    // The collateral names the cup by its value and not its index. The later ones move up and -1
    // fills the end.
    EXPECT_THAT(std::vector(data.Cup_Array.begin(), data.Cup_Array.begin() + 3), ElementsAre(5, 2, -1));

    // A credit has no collateral to seize, so the debt stays in its slot as instalments.
    EXPECT_EQ(defaultOn(1, 1000, LOAN_CREDIT).outcome, Settlement::Instalments);
    EXPECT_EQ(data.Loan_Array[0], (loanStrt_{30, 1, 1, 83, 1, LOAN_CREDIT}));
    data.payoffSig = 1;
    EXPECT_FALSE(do_Loan(data));
    EXPECT_EQ(data.payoffSig, 0);
}

TEST_F(Bank, AFundRunsTenDaysAndItsBooksAddUp) {
    fundStrt_& fund = data.my_Fund[0] = {.leftday = kFundDays, .origin_money = 10000, .current_money = 10000};
    for (int day = 0; day < kFundDays; ++day) passDay();
    ASSERT_EQ(data.fundpayment, FUND_MATURED);

    // Rebuilds the value from the daily reports alone: the starting money plus all gains less all
    // investments.
    int value = fund.origin_money;
    for (const FundDay& day : fund.report) {
        for (int i = 0; i < 3; ++i) value += day.get_money[i] - day.invest_money[i];
    }
    // Without this, a fund that never moved would pass the check below.
    EXPECT_NE(value, fund.origin_money);
    EXPECT_EQ(fund.current_money, value);
    payOutFund(data);
    // 13 % is held back and the fraction is cut off: a value of 10000 would pay 8700.
    EXPECT_EQ(data.MyGold, static_cast<int>(kStartingGold + value * 0.87));
}

TEST_F(Bank, FortunesSaturateInPlaceOfWrappingRound) {
    data.CurrentSeason = 3;
    fundStrt_& fund = data.my_Fund[0];
    int most = 0;
    // The outcome is random, so one round proves little. Each starts at the largest int: a sum
    // that wrapped round would be negative and fail the lower bound, and at least one of the 30
    // rounds has to end at the limit.
    for (int round = 0; round < 30; ++round) {
        fund = {.leftday = 5, .current_money = INT_MAX};
        Save_All_Enemies_Game_Result_Two_Team(data, random, 3, 4);
        ASSERT_GT(fund.current_money, INT_MAX / 4);
        most = std::max(most, fund.current_money);
    }
    EXPECT_EQ(most, INT_MAX);

    fund = {};
    // At 100 gold each, these jewels are worth 4,999,999,900, more than an int can hold.
    setMoney(0, 49'999'999);
    EXPECT_EQ(Calc_Account_Price(data), kMaxMoney);
    data.Trophy_Array.fill(9000);
    EXPECT_EQ(Calc_Team_Price(data, data.MyTeam), INT_MAX);
}

TEST_F(Bank, ANewClubsValue) {
    constexpr int kItems = (500 + 504) * 50 + 5 * 1750;
    // Each player counts for four fifths of the price: 1190 x 0.8 = 952 for CHAR_TEAM_HERO.
    constexpr int kPlayers = 952 + 1512 + 3672 + 4472;
    EXPECT_EQ(Calc_Team_Price(data, data.MyTeam), kItems + 1000 + kPlayers + 16000 + 28000);
    Save_Loan(data, 20, CHAR_TEAM_HERO, 800, 10, LOAN_PLAYER);
    EXPECT_EQ(Calc_Debt_Price(data), -820);
    // A pledged player counts for half, and 952 / 2 = 476.
    EXPECT_EQ(Calc_Player_Price(data, data.MyTeam), kPlayers - 476);
}

} // namespace
} // namespace mv
