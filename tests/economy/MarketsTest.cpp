/*
 * Buys players, goods and jewel packages on the market screens and checks what reaches the game,
 * the save and the host. Prices are tested at the exact sum and at one less, comparing the whole
 * game state after a refusal. Jewels take a longer path: an order is noted in the game, the host
 * reports completion, perhaps much later, and the jewels are then credited. The scripted host lets
 * the tests hold that report back or send one that nobody ordered.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "drive/Session.h"
#include "economy/Goods.h"
#include "economy/JewelPackages.h"
#include "economy/Signing.h"
#include "state/Levels.h"
#include "state/Prices.h"
#include "state/Saving.h"
#include "state/Wallet.h"
#include "ui/Metrics.h"
#include "ui/Popup.h"

namespace mv::economy {
namespace {

using testing::ElementsAre;

class Markets : public testing::Test, protected drive::Session {
protected:
    Markets() { newGame(3); }

    void visit(std::string_view screen) {
        open(screen);
        wait(2);
    }
    void nextCard() { run("drag 300 200 270 200; wait 2"); }
    void buyCard() { run("tap \"mk-button_1.png\"; wait 20"); }
    void orderPackage(int number) { run(fmt::format("tap \"mk-jewel{}.png\"; tap \"BUY\"; wait 2", number)); }

    // Returns the stored offer itself, so a caller can go on to change its level or skills.
    static PlayerStrt_& offer(int card, int id) { return game().Market_Sell_Player[card] = Get_Fst_PlayerStrt(id); }
};

TEST_F(Markets, APlayerJoinsForExactlyHisPriceAndOnlyOnce) {
    PlayerStrt_& offered = offer(0, CHAR_ROSTER_11);
    offered.lv = 4;
    offered.pwr.lv = 3;
    // Puts the same player on two cards, so buying him from one must also close the other.
    PlayerStrt_ player = game().Market_Sell_Player[1] = offered;
    const int price = Player_Price(player);

    game().MyGold = price - 1;
    visit("MarketPlayerScene");
    const GameData before = game();
    buyCard();
    run("tap \"ui-close.png\"; tap \"ui-close.png\"; expect \"ENOUGH GOLD\"; tap \"OK\"");
    EXPECT_TRUE(game() == before);

    game().MyGold = price;
    buyCard();
    EXPECT_EQ(game().MyGold, 0);
    // He joins exactly as offered, except that his condition is set to the maximum for his level,
    // 4.
    player.condition = MAX_CONDITION(4);
    EXPECT_EQ(game().GetPlayerInfo(3, CHAR_ROSTER_11), player);
    EXPECT_EQ(game().My_Players[11], player);
    run("expect no \"mk-button_1.png\"");
    nextCard();
    run("expect no \"mk-button_1.png\"");

    // The money is there again, so owning him is the one thing that can stop a second purchase.
    game().MyGold = price;
    visit("MarketPlayerScene");
    run("tap \" I HAVE\"; wait 20; expect \"ALREADY HAVE\"");
    EXPECT_EQ(game().MyGold, price);
}

TEST_F(Markets, TheLobbyLetsOnlyThePlayerMarketThroughInItsLessonAndNothingPastItsRefusal) {
    offer(0, 2019);
    game().MarketNew = 1;
    game().tutorialStage = TUTORIAL_STATUS;
    visit("MarketScene");
    // During the lesson these four buttons and the back key must all leave the player in the
    // lobby.
    run(R"(wait 30; tap "mk-weapon.png"; tap "mk-bank.png"; tap "ui-backbt.png"; tap "ui-Chargebt.png"; back; wait 40)");
    run(R"(expect MarketScene; tap "mk-player.png"; wait 2; expect MarketPlayerScene; expect MarketNew 0)");

    game().tutorialStage = -1;
    // With no player on the first card, the market's button brings up a refusal.
    game().Market_Sell_Player[0].name = CHAR_NONE;
    visit("MarketScene");
    // Over the shop's top, clear of the refusal's OK.
    run(R"(tap "mk-player.png"; wait 2; tap 240 200; tap "ui-backbt.png"; tap "ui-Chargebt.png"; wait 40)");
    // The first back only closes the message; the second one leaves. Unlike at the bank's lobby,
    // the top bar did not respond while the message was open.
    run(R"(expect MarketScene; expect "NEED TO RECRUIT"; back; wait 2; expect no "NEED TO RECRUIT"; back)");
    EXPECT_EQ(game().NextScene, SCENE_MAIN_MENU_FROM_MARKET);
}

TEST_F(Markets, AThirdMercenaryIsRefusedButEveryOtherPlayerHasRoom) {
    game().MyGold = kMaxMoney;
    game().My_Players[CHAR_ROBOT - CHAR_ROSTER_00] = Get_Fst_PlayerStrt(CHAR_ROBOT);
    // A better record than the robot on offer, so signing him must not overwrite it.
    game().My_Players[CHAR_ROBOT - CHAR_ROSTER_00].lv = 5;
    offer(0, CHAR_ROBOT);
    offer(1, CHAR_MERCENARY_2);
    offer(2, CHAR_MERCENARY_1);
    visit("MarketPlayerScene");
    // Fills both mercenary places and ends with the third mercenary's card in view.
    for (int card = 0; card < 2; ++card) {
        buyCard();
        nextCard();
    }
    const GameData before = game();
    buyCard();
    run("expect \"TWO MERCENARY\"");
    EXPECT_TRUE(game() == before);
    EXPECT_THAT(game().TeamHaveMercen[3], ElementsAre(CHAR_ROBOT, CHAR_MERCENARY_2));
    EXPECT_THAT(host().unlocked, ElementsAre(ACHI_OWN_2031));
    EXPECT_EQ(game().My_Players[CHAR_ROBOT - CHAR_ROSTER_00].lv, 5) << "the collection keeps the better record";

    // The mercenary places are still full here, and the ordinary roster must not be held back by
    // them.
    for (int id = CHAR_ROSTER_00; id <= CHAR_ROSTER_21; ++id) {
        signPlayer(game(), host(), Get_Fst_PlayerStrt(id));
        EXPECT_NE(game().findPlayer(3, id), nullptr) << id;
    }
}

TEST_F(Markets, EachGoodCostsItsPriceAndIsRefusedOneShort) {
    constexpr int kPrices[] = {35, 300, 500, 900, 1200, 500, 800, 1500, 2000, 3000, 1000, 1300, 300, 500, 9999};
    game().MyHeal = 0;
    game().Market_Sell_Weapon = {};
    visit("MaketWeaponScene");
    // Prices stand in card order. The first two goods are paid for in jewels and the rest in gold,
    // so the purse refers to whichever one the card uses.
    for (int card = 0; const int price : kPrices) {
        SCOPED_TRACE(kGoods[card].name);
        int& purse = card < 2 ? game().MyJewel : game().MyGold;
        purse = price - 1;
        const GameData before = game();
        buyCard();
        run("expect \"HAVE ENOUGH\"; tap \"OK\"; tap \"ui-close.png\"; tap \"ui-close.png\"");
        EXPECT_TRUE(game() == before);

        purse = price;
        buyCard();
        EXPECT_EQ(purse, 0);
        // The second good runs for a time and shows its days left, not a count: 2 are shown while
        // xp2x holds 3.
        run(card == 1 ? "expect \"2 Days left\"" : "expect \"I HAVE 1\"");
        nextCard();
        ++card;
    }
    EXPECT_EQ(game().MyHeal, 1);
    EXPECT_EQ(game().xp2x, 3);
    EXPECT_THAT(game().Market_Sell_Weapon, ElementsAre(0, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1));
    EXPECT_THAT(host().unlocked, ElementsAre(ACHI_EXP_BOOSTER, ACHI_MACHINEGUN));
}

TEST_F(Markets, UnderTheShopsRefusalOnlyTheJewelGoodsAreSold) {
    game().MyJewel = 0;
    game().MyHeal = 0;
    visit("MaketWeaponScene");
    buyCard();
    // The refusal is still open. A jewel good can be bought through it once the jewels are there,
    // while further down a gold good can't, even with its full price of 500.
    game().MyJewel = 35;
    buyCard();
    EXPECT_EQ(game().MyJewel, 0);
    EXPECT_EQ(game().MyHeal, 1);

    run("tap \"OK\"; tap \"ui-close.png\"; tap \"ui-close.png\"");
    nextCard();
    nextCard();
    game().MyGold = 0;
    buyCard();
    game().MyGold = 500;
    const GameData before = game();
    buyCard();
    EXPECT_TRUE(game() == before);
    run("expect \"ENOUGH GOLD\"");
}

TEST_F(Markets, EachJewelPackageIsCreditedOnceAndSavedAtOnce) {
    visit("MaketWeaponScene");
    run("tap \"ui-Chargebt.png\"; tap 240 59; until MarketPaymentScene; wait 2"); // the shut door sells nothing
    for (int number = 1; number <= 6; ++number) {
        orderPackage(number);
        orderPackage(number); // too soon after the first
        wait(60);
    }
    // Six orders, not twelve: the repeat of each was ignored. Together the packages bring 200 +
    // 500 + 1000 + 2500 + 5000 + 10000 = 19200 jewels.
    EXPECT_THAT(host().purchases,
                ElementsAre("jewel200", "jewel500", "jewel1000", "jewel2500", "jewel5000", "jewel10000"));
    EXPECT_EQ(game().MyJewel, kStartingJewels + 19200);

    // Nothing here saves the game explicitly, so the total can only be on disk if crediting a
    // package wrote it.
    GameData loaded;
    ASSERT_TRUE(LoadJob(mv::saveFolder()).finish(loaded));
    EXPECT_EQ(loaded.MyJewel, game().MyJewel);
}

TEST_F(Markets, ALatePurchaseBringsThePackageThatWasOrdered) {
    host().completesPurchases = false;
    game().MyJewel = 0;
    visit("MarketPaymentScene");
    orderPackage(1);
    // Chooses another package without ordering it. The late report must still bring the 200 that
    // were ordered, not 10000.
    tap("mk-jewel6.png");
    host().purchaseCompleted = true;
    wait(60);
    EXPECT_EQ(game().MyJewel, 200);

    orderPackage(2);
    run("tap \"ui-Chargebt.png\"; until BridgeScene"); // away and back again
    host().purchaseCompleted = true;
    run("until MarketPaymentScene; wait 2");
    EXPECT_EQ(game().MyJewel, 700);

    // A report without an order credits nothing and is left standing, not used up.
    host().purchaseCompleted = true; // with nothing on order
    wait(2);
    EXPECT_EQ(game().MyJewel, 700);
    EXPECT_TRUE(host().purchaseCompleted);
}

TEST_F(Markets, APurchaseCompletedWhileTheGameWasClosedIsCreditedOnceAtTheNextStart) {
    ASSERT_TRUE(saveGame(mv::saveFolder(), game()));
    const int jewels = game().MyJewel;
    host().completesPurchases = false;
    visit("MarketPaymentScene");
    orderPackage(2);
    ASSERT_THAT(host().purchases, ElementsAre("jewel500"));

    // Goes the whole way from a cold start through story and title to the main menu, so the order
    // can only be known from the save.
    const auto loadTheSave = [&] {
        restart();
        untilScreen("StoryScene", 300);
        tap(Point{5, 5});
        untilScreen("MainTitleScene", 300);
        tap(Point{5, 5});
        tap("mt-load-bt.png");
        untilScreen("MainMenuScene", 300);
    };
    // Set before the restart, so that the report is already waiting when the save is loaded.
    host().purchaseCompleted = true;
    loadTheSave();
    EXPECT_EQ(game().MyJewel, jewels + 500);
    EXPECT_FALSE(host().purchaseCompleted);

    host().purchaseCompleted = true; // a report of nothing that was ordered
    loadTheSave();
    EXPECT_EQ(game().MyJewel, jewels + 500);
    EXPECT_EQ(game().requestedJewels, 0);
}

TEST_F(Markets, RefusalsStandStillOnHalfPanels) {
    struct Case {
        std::string_view screen;
        std::string_view refusal;
    };
    constexpr Case kCases[] = {
        {"MarketScene", "tap \"mk-player.png\""},
        {"MaketWeaponScene", "tap \"mk-button_1.png\""},
        {"MarketExchangeScene", "wait 40; tap \"1000\"; tap \"TRADE\""},
        {"MarketBankScene", "tap \"mk-fun-bt.png\""},
    };
    game().MyGold = game().MyJewel = 0;
    // A fund that is still running makes the bank refuse a new one; the empty purse brings about
    // the refusals for goods and for the exchange.
    game().my_Fund[0].leftday = game().my_Fund[0].origin_money = 5;
    const Size half = pictureUnits("ui-info_back.png") * 0.5f;
    for (const auto& [screen, refusal] : kCases) {
        SCOPED_TRACE(screen);
        visit(screen);
        run(refusal);
        const auto& popup = find<MessagePopup>();
        ASSERT_TRUE(popup.isOpen());
        EXPECT_NEAR(popup.panelSize().width, half.width, 0.01f);
        EXPECT_NEAR(popup.panelSize().height, half.height, 0.01f);
        EXPECT_FLOAT_EQ(popup.body().scale(), 1) << "it appears without a shake";
    }
}

TEST_F(Markets, JewelPackagesAreOrderedOnlyIfTheyFitThePurse) {
    // A copy and a separate host keep the running game out of this check.
    GameData data = game();
    ScriptedHost host;
    // 10000 more would make 1,000,000,000, so the order must not even reach the host. One jewel
    // fewer fits, at 999,999,999.
    data.MyJewel = 999'990'000;
    requestPurchasing(data, host, mv::saveFolder(), 10000);
    EXPECT_EQ(data.requestedJewels, 0);
    --data.MyJewel;
    requestPurchasing(data, host, mv::saveFolder(), 10000);
    EXPECT_THAT(host.purchases, ElementsAre("jewel10000"));
}

} // namespace
} // namespace mv::economy
