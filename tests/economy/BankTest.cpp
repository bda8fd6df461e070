/*
 * Plays the bank as a player would, through scripted taps, and checks the gold, jewels, fund
 * record, sounds and layout that result. The fixture starts a new game, and the tests write the
 * gold and date they need straight into the shared game state before they open a desk. To prove
 * that a refusal changes nothing, a test copies that state, provokes the refusal and compares the
 * whole copy. The last two tests open no screen: they call the rules for the fund's sale dates and
 * for the exchange directly, at their limits.
 */
#include <map>
#include <span>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "drive/Session.h"
#include "drive/Sight.h"
#include "economy/Exchange.h"
#include "economy/FundSale.h"
#include "economy/WindowSizes.h"
#include "notices/NoticeQueue.h"
#include "state/Booking.h"
#include "state/Wallet.h"

namespace mv::economy {
namespace {

class Bank : public testing::Test, protected drive::Session {
protected:
    Bank() { newGame(3); }

    void enterDesk(std::string_view picture) {
        run(fmt::format("open MarketBankScene; wait 2; tap \"{}\"; wait 20", picture));
    }
    /// Each step of a visit, and the sounds that it makes and no others.
    struct Heard {
        const char* step;
        std::map<std::string, int> sounds;
    };
    // Counts are taken just before and after a step, so sounds made during the setup don't matter.
    // A kind that the step's map leaves out must not play at all, while a sound outside the five
    // kinds goes unnoticed.
    void hear(std::span<const Heard> steps) {
        const std::string kinds[] = {"button.mp3", "buy-item.mp3", "buy-fail.mp3", "touch-start.mp3",
                                     "back-button.mp3"};
        for (const Heard& heard : steps) {
            std::map<std::string, int> before;
            for (const std::string& kind : kinds) before[kind] = timesPlayed(kind);
            run(heard.step);
            for (const std::string& kind : kinds) {
                const auto expected = heard.sounds.find(kind);
                EXPECT_EQ(timesPlayed(kind) - before[kind], expected == heard.sounds.end() ? 0 : expected->second)
                    << heard.step << ": " << kind;
            }
        }
    }

    // The fund form must be open, since its gold button opens the keypad. The last OK only hands
    // the amount to the form; signing takes another OK on the form itself.
    void type(std::string_view digits) {
        run(R"(tap "mk-fund-gold-bt.png"; wait 20)");
        for (const char digit : digits) run(fmt::format("tap \"{}\"", digit));
        run(R"(tap "OK"; wait 20)");
    }
};

TEST_F(Bank, ExchangesBothWaysAndARefusalChangesNothing) {
    run("set MyGold 21000; set MyJewel 0");
    enterDesk("mk-ex-bt.png");
    run(R"(tap "TRADE"; expect MyGold 21000)");
    run(R"(tap "mk-jewel1.png"; tap "TRADE"; expect MyGold 0; expect MyJewel 200)");

    // Gold is now 0 and jewels are 200, too little for a second purchase or for the larger sale,
    // so both must be refused.
    const GameData before = game();
    run(R"(tap "TRADE"; wait 20; expect "HAVE ENOUGH"; back; wait 2)");
    run(R"(tap "mk-money-arrow2.png"; tap "TRADE"; expect no "HAVE ENOUGH")"); // the other tab has nothing chosen
    run(R"(tap "mk-money2.png"; tap "TRADE"; wait 20; expect "HAVE ENOUGH"; tap "OK")");
    EXPECT_TRUE(game() == before);

    // Two equal sales use up the 200 jewels, so each gives 9500 gold for 100 jewels.
    run(R"(tap "mk-money1.png"; tap "TRADE"; tap "TRADE"; expect MyGold 19000; expect MyJewel 0)");
    run("back; until MarketBankScene");
}

TEST_F(Bank, EachPressAtTheExchangeSoundsAsItActs) {
    // The gold pays for exactly one package of 200 jewels, so the next trade is refused. While
    // that message is open, TRADE and another package make a single click between them, and the
    // amount shown stays at -21000.
    run("set MyGold 21000; set MyJewel 0; open MarketExchangeScene; wait 60");
    const Heard steps[] = {
        {R"(tap "TRADE")", {{"button.mp3", 1}}},
        {R"(tap "mk-jewel1.png")", {{"button.mp3", 1}}},
        {R"(tap "TRADE")", {{"buy-item.mp3", 1}}},
        {R"(tap "TRADE"; wait 20)", {{"buy-fail.mp3", 1}}},
        {R"(tap "TRADE"; tap "mk-jewel6.png"; expect "HAVE ENOUGH"; expect "-21000")",
         {{"button.mp3", 1}}}, // only a click
        {R"(back; expect no "HAVE ENOUGH")", {{"button.mp3", 1}, {"touch-start.mp3", 1}}},
        {R"(tap "TRADE"; wait 20; tap 5 5; expect no "HAVE ENOUGH")", {{"buy-fail.mp3", 1}, {"button.mp3", 1}}},
        {R"(back; until MarketBankScene)", {{"back-button.mp3", 1}}},
    };
    hear(steps);
}

TEST_F(Bank, EachPressAtTheLobbySoundsAsItActs) {
    // Against 965 gold the keys 9, 6, 7, 5 give 96, drop the 7 because 967 is too much, and end at
    // 965. The six clicks are the fund button, the gold button and the four digits.
    game().MyGold = 965;
    game().CurrentSeasonType = SEASON_REGULAR;
    game().CurrentWeek = 1;
    run("open MarketBankScene; wait 2");
    const Heard steps[] = {
        {R"(tap "mk-fun-bt.png"; wait 20; tap "OK"; wait 20; expect "Input number")", {{"button.mp3", 2}}},
        {R"(tap "OK"; expect no "Input number"; expect "Sign up funds")", {{"button.mp3", 1}}},
        {R"(back; expect no "Sign up funds")", {{"touch-start.mp3", 1}}},
        {R"(tap "mk-fun-bt.png"; wait 20; tap "mk-fund-gold-bt.png"; wait 20; tap "9"; tap "6"; tap "7"; tap "5")",
         {{"button.mp3", 6}}}, // the 7 would be more than the gold: it only clicks
        {R"(tap "OK"; wait 20; tap "OK"; expect MyGold 0)", {{"button.mp3", 2}, {"buy-item.mp3", 1}}},
        {R"(tap "ui-backbt.png"; until BridgeScene)", {{"back-button.mp3", 1}}},
    };
    hear(steps);
}

TEST_F(Bank, TheBankerStandsWithoutShoesOrFloor) {
    // An entry is spliced in after "open", so it can carry steps of its own; the loan counter is
    // taken on to its CREDIT tab this way.
    for (const char* counter :
         {"MarketExchangeScene; wait 60", "MarketPaymentScene", "MarketLoanScene; wait 2; tap \"CREDIT\""}) {
        run(fmt::format("open {}; wait 2", counter));
        run(R"(expect "body30-4-2.png"; expect "head30-2.png"; expect "lhands30-1-2.png")");
        run(R"(expect no "rfoot30-2.png"; expect no "lfoot30-2.png"; expect no "ui-base.png")");
    }
}

/// On the smallest window and on a wide Korean one, a refused trade's OK stands inside its panel, under the message.
class ExchangeRefusal : public testing::TestWithParam<drive::Options>, protected drive::Session {
protected:
    ExchangeRefusal() : drive::Session(GetParam()) {}

    // Takes the first match. It throws when there is none, so a missing picture fails by its name
    // and not as an odd measurement.
    static Rect boxOf(std::string_view frameOrText) {
        const auto seen = drive::lookFor(frameOrText);
        if (seen.empty()) throw drive::Failure(std::string(frameOrText) + " is not shown");
        return seen.front().box;
    }
};

TEST_P(ExchangeRefusal, KeepsItsButtonInsideThePanelUnderTheMessage) {
    newGame(3);
    run(R"(open MarketExchangeScene; wait 60; tap "mk-jewel6.png"; tap "TRADE|환전"; wait 30)");
    const Rect panel = boxOf("ui-info_back.png");
    const Rect button = boxOf("ui-mm-bt_6.png");
    const Rect message = boxOf("HAVE ENOUGH|너 골드 좀");
    // The boxes are upright, so two opposite corners inside the panel put the whole button inside
    // it.
    EXPECT_TRUE(panel.contains(button.origin()) && panel.contains({button.right(), button.top()}));
    // A box's y is its lower edge and grows upwards, so the message may start no lower than the
    // button's top, with one point of slack.
    EXPECT_GE(message.y, button.top() - 1);
    EXPECT_LE(message.top(), panel.top());
}

INSTANTIATE_TEST_SUITE_P(Windows, ExchangeRefusal, smallAndWideWindows(), windowName);

TEST_F(Bank, OpensOneFundWithNoMoreThanMyGold) {
    game().MyGold = 1234;
    game().CurrentSeasonType = SEASON_REGULAR;
    game().CurrentWeek = 1;
    game().my_Fund[0].report[3].get_money[1] = 77; // left by an earlier fund
    enterDesk("mk-fun-bt.png");

    const GameData before = game();
    run(R"(tap "OK"; wait 20; expect "Input number"; tap "OK")");
    type("1235");
    // 1235 is more than the 1234 gold, so the keypad dropped the 5 and kept 123, which is then too
    // small for a fund.
    run(R"(expect "123"; tap "OK"; wait 20; expect "more than 500"; tap "OK")");
    EXPECT_TRUE(game() == before);

    // The keypad goes on from the 123 that the form still holds, so a single 4 makes 1234.
    type("4");
    run(R"(tap "OK"; expect MyGold 0)");
    // Fields not named here take their defaults, so the 77 planted above has no place in the
    // expected record.
    EXPECT_EQ(game().my_Fund[0], (fundStrt_{.leftday = 10, .origin_money = 1234, .current_money = 1234}));
    run(R"(tap "mk-fun-bt.png"; wait 20; expect "have fund account")");
}

TEST_F(Bank, TheFormPutsInOnlyTheAmountThatItShows) {
    game().MyGold = 9000;
    game().CurrentSeasonType = SEASON_REGULAR;
    game().CurrentWeek = 1;
    enterDesk("mk-fun-bt.png");
    // 750 would be enough for a fund. If closing the form kept it, the next OK would take gold and
    // not ask for a number.
    run(R"(tap "mk-fund-gold-bt.png"; wait 20; tap "7"; tap "5"; tap "0"; tap "ui-close.png"; wait 2)");
    run(R"(tap "mk-fun-bt.png"; wait 20; tap "OK"; wait 20; expect "Input number"; expect MyGold 9000)");
}

TEST_F(Bank, AMessageGoesAtTheEndOfAnyTouchAndLeavesTheTopBarWorking) {
    game().CurrentSeasonType = SEASON_POST;
    game().CurrentWeek = 6;
    enterDesk("mk-fun-bt.png");
    // The tap that closes the message does nothing more: the exchange button beneath it does not
    // open the exchange.
    run(R"(expect "Closed until"; tap "mk-ex-bt.png"; wait 2; expect no "Closed until"; expect MarketBankScene)");
    run(R"(tap "mk-fun-bt.png"; wait 2; press "mk-lo-bt.png"; release 5 5; expect no "Closed until")");
    // The top bar is the exception, as one tap there acts at once, even with the message still
    // open.
    run(R"(tap "mk-fun-bt.png"; wait 2; expect "Closed until"; tap "ui-Chargebt.png"; until BridgeScene 60)");
    EXPECT_EQ(game().NextScene, SCENE_JEWEL_STORE);
    run(R"(open MarketBankScene; wait 2; tap "mk-fun-bt.png"; wait 2; tap "ui-backbt.png"; until MainMenuScene)");
}

TEST_F(Bank, UnderAMessageTheFormHoldsStillButItsGoldButtonOpensTheKeypad) {
    game().CurrentSeasonType = SEASON_REGULAR;
    game().CurrentWeek = 1;
    enterDesk("mk-fun-bt.png");
    // With the message open, the tap on the close button removes the message alone, and the form
    // stays behind it.
    run(R"(tap "OK"; wait 20; expect "Input number"; tap "ui-close.png"; wait 2)");
    run(R"(expect no "Input number"; expect "Sign up funds"; expect no "mk-fun-num-nobt.png")");
    run(R"(tap "OK"; wait 20; tap "mk-fund-gold-bt.png"; wait 2)");
    run(R"(expect no "Input number"; expect no "Sign up funds"; expect "mk-fun-num-nobt.png")");
}

TEST_F(Bank, AFundPaysOnceAfterTenDaysLessTheBanksShare) {
    game().MyGold = 8765;
    game().CurrentSeasonType = SEASON_REGULAR;
    game().CurrentWeek = 1;
    enterDesk("mk-fun-bt.png");
    type("8765");
    run(R"(tap "OK"; wait 20; open ScheduleLayer)");

    // Stays 0 until the fund's last day, so the first checks in the loop expect no gold at all.
    // The value read after that day sets the payout, rounded down: 8765 would pay 7625. The loop
    // runs one day longer, so a second payment would show up in the check after it.
    int value = 0;
    for (int day = 1; day <= kFundDays + 1; ++day) {
        EXPECT_EQ(game().MyGold, value * 87 / 100);
        skipDay(game(), gameRandom(), host());
        if (day == kFundDays) value = game().my_Fund[0].current_money;
        for (wait(2); find<notices::NoticeQueue>().isOpen(); wait(2)) run(R"(wait 15; tap "OK")");
    }
    // Without this, a fund that ended worthless would satisfy the payout check with 0 on both
    // sides.
    EXPECT_GT(value, 0);
    EXPECT_EQ(game().MyGold, value * 87 / 100);
    EXPECT_FALSE(hasRunningFund(game()));
}

TEST(FundSale, EndsOnDaySeventeenOfTheRegularSeason) {
    GameData data;
    data.CurrentSeasonType = SEASON_REGULAR;
    data.CurrentWeek = 4;
    data.CurrentDay = 17;
    EXPECT_TRUE(isFundOnSale(data));
    data.CurrentDay = 18;
    EXPECT_FALSE(isFundOnSale(data));
    data.CurrentDay = kRestDay; // the lowest number, but the last of the week
    EXPECT_FALSE(isFundOnSale(data));
}

TEST(Exchange, FillsAPurseToTheBrimAndNoFurther) {
    GameData data;
    data.MyJewel = 100;
    // Selling 100 jewels brings 9500 gold, which would make 1,000,000,000 here. With one gold less
    // the sale ends at 999,999,999, which is allowed.
    data.MyGold = 999'990'500;
    EXPECT_EQ(makeTrade(data, {Direction::SellJewels, 100}), TradeResult::TooMuchGold);
    --data.MyGold;
    EXPECT_EQ(makeTrade(data, {Direction::SellJewels, 100}), TradeResult::Done);
    EXPECT_EQ(data.MyGold, kMaxMoney);

    // 1000 more would make 1,000,000,000 jewels. The purse is full of gold at this point, so gold
    // is not what stops the trade.
    data.MyJewel = 999'999'000;
    EXPECT_EQ(makeTrade(data, {Direction::BuyJewels, 1000}), TradeResult::TooManyJewels);
}

} // namespace
} // namespace mv::economy
