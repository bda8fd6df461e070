/*
 * Takes out loans on players, titles, equipment and credit through the loan screen, then checks
 * the loan slots, the pledged things and the gold. Tests change the shared game state directly and
 * open the screen again to make it show the change. A loan is made by picking an entry and then
 * signing; days are passed on the schedule until loans are repaid or defaulted. The parameterized
 * suites at the end measure the list and the offer panel in several window sizes.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "drive/Session.h"
#include "economy/Borrowing.h"
#include "economy/LoanViews.h"
#include "economy/WindowSizes.h"
#include "notices/NoticeQueue.h"
#include "state/Booking.h"
#include "state/Loans.h"
#include "state/Names.h"
#include "state/Prices.h"
#include "state/Saving.h"
#include "state/Wallet.h"

namespace mv::economy {
namespace {

class LoanCounter : public testing::Test, protected drive::Session {
protected:
    // With an empty purse, the gold after a first loan is exactly what that loan paid out.
    LoanCounter() {
        newGame(3);
        game().MyGold = 0;
        game().MyJewel = 0;
        game().FacilityLv = 1;
        game().CurrentSeason = 9;
    }

    // The tab is set before the screen opens, so the screen starts on it. Calling this again also
    // shows changes that a test has made to the game in the meantime.
    void visit(LoanTab tab) {
        game().LoanTab = tab;
        open("MarketLoanScene");
        wait(2);
    }
    void pick(std::string_view entry) { run(fmt::format("tap \"{}\"; wait 2", entry)); }
    // Needs an offer on show, because the select button is absent until then. The first tap asks
    // for confirmation and the OK grants the loan.
    void sign() { run(R"(tap "ui-selectbt.png"; wait 20; tap "OK"; wait 20)"); }
    /// One loan of each kind, in the order of the tabs. Returns the pledged player.
    int borrowOnEverything() {
        game().CurrentSeasonType = SEASON_REGULAR;
        game().CurrentWeek = 1;
        // This one title serves twice: it is pledged itself, and it also makes the credit loan
        // possible.
        game().Trophy_Array[0] = 2;
        // Read before signing, because a pledged player drops out of this list.
        const int id = pledgesOn(game(), LOAN_TAB_PLAYERS).at(0).collateral;
        visit(LOAN_TAB_PLAYERS);
        pick(Get_Player_String_Name(3, id));
        sign();
        run(R"(tap "TROPHY"; tap "CHAMPION")");
        sign();
        run(R"(tap "MORTGAGE"; tap "SPEED Lv 1")");
        sign();
        pick("CREDIT");
        sign();
        return id;
    }
    /// Ends a day on the schedule and answers its notices.
    void passDay() {
        skipDay(game(), gameRandom(), host());
        // One notice may follow another, so the loop waits after every OK and looks again until
        // none is open.
        for (wait(2); find<notices::NoticeQueue>().isOpen(); wait(2)) run(R"(wait 15; tap "OK")");
    }
    static const loanStrt_& loan(int slot = 0) { return game().Loan_Array[slot]; }
};

TEST_F(LoanCounter, EquipmentIsPledgedOnTheTermsShownEvenAfterAScrollFromAnotherEntry) {
    visit(LOAN_TAB_EQUIPMENT);
    run(R"(expect no "ui-selectbt.png"; expect no "SPEED Lv 2")");
    pick("SPEED Lv 1");
    // The drag starts on HEALTH, yet the offer must stay on SPEED. The 250 is 25 days at 10 gold.
    // The raw string needs its own delimiter because the text itself contains a bracket followed
    // by a quote, which would end it early.
    run(R"x(drag "HEALTH Lv 1" "SPEED Lv 1"; wait 30; expect "SPEED LV1"; expect "250 (10 GOLD/1DAY)")x");
    sign();
    EXPECT_EQ(game().MyGold, 2375);
    EXPECT_EQ(loan(), (loanStrt_{25, 0, 2375, 10, 1, LOAN_EQUIPMENT}));
    // The pledged entry has left the list, and its offer has closed with it, so it can't be signed
    // twice.
    run(R"(expect no "SPEED Lv 1"; expect "POWER Lv 1"; expect no "ui-selectbt.png")");
}

TEST_F(LoanCounter, APlayerIsPledgedOnce) {
    const auto before = pledgesOn(game(), LOAN_TAB_PLAYERS);
    const int id = before.at(0).collateral;
    visit(LOAN_TAB_PLAYERS);
    pick(Get_Player_String_Name(3, id));
    sign();
    const PlayerStrt_ player = game().GetPlayerInfo(3, id);
    EXPECT_EQ(player.BankPawn, 1);
    // The payout is 95 hundredths of the price, rounded down: a price of 1001 would give 950.
    EXPECT_EQ(game().MyGold, loan_Player_Price(player).price * 95 / 100);
    EXPECT_EQ(pledgesOn(game(), LOAN_TAB_PLAYERS).size(), before.size() - 1);
}

TEST_F(LoanCounter, ATitleIsKnownByItsSeasonWhereverItStands) {
    // Seasons and array positions differ on purpose, so a loan that stored a position would fail.
    // The cup of season 6 shares index 0 with a trophy, and WINNER pledges the cup of season 4
    // instead.
    game().Trophy_Array[0] = 7;
    game().Cup_Array[0] = 6;
    game().Cup_Array[1] = 4;
    visit(LOAN_TAB_TITLES);
    pick("WINNER");
    sign();
    pick("CHAMPION");
    sign();
    EXPECT_EQ(loan(0).collateral, 4);
    EXPECT_EQ(loan(1).collateral, 7);

    // Moves the pledged trophy of season 7 down one place, as a newer title in front would. It
    // must still count as pledged, which leaves season 9 as the sole entry.
    game().Trophy_Array[0] = 9;
    game().Trophy_Array[1] = 7;
    const auto unpledged = pledgesOn(game(), LOAN_TAB_TITLES);
    ASSERT_EQ(unpledged.size(), 1u);
    EXPECT_EQ(unpledged[0].collateral, 9);

    // With no gold to pay, settling slot 0 takes the cup of season 4. It is found by its season at
    // index 1, which becomes -1, and the cup at index 0 is untouched.
    game().MyGold = 0;
    Calc_Loan(game(), 0);
    EXPECT_EQ(game().Cup_Array[0], 6);
    EXPECT_EQ(game().Cup_Array[1], -1);
}

// The list numbers titles as the trophy room does, by their place in the cabinet, the newest first: not by season,
// and not by their row, which moves up when a title before them is pledged.
TEST_F(LoanCounter, ATitleIsLabelledByItsPlaceInTheCabinet) {
    game().Trophy_Array[0] = 7;
    game().Trophy_Array[1] = 5;
    game().Cup_Array[2] = 4;
    visit(LOAN_TAB_TITLES);
    run(R"(expect "1S\nCHAMPION"; expect "2S\nCHAMPION"; expect "3S\nWINNER")");
    // The doubled backslash sends the script a backslash and an n, as the raw strings do. The
    // counting lambda below compares real label text, so it uses a true line break.
    pick("1S\\nCHAMPION");
    sign();
    ASSERT_EQ(loan().collateral, 7);
    // The remaining titles keep 2S and 3S after 1S is gone, and their seasons, 5 and 4, don't
    // appear.
    run(R"(expect no "1S\n"; expect "2S\nCHAMPION"; expect "3S\nWINNER"; expect no "5S"; expect no "4S")");
    const auto shown = [](std::string_view text) {
        int count = 0;
        director().runningScene()->walk(Node::Walk::Shown, [&](Node& node) {
            if (const auto* label = dynamic_cast<const Label*>(&node); label && label->text() == text) ++count;
        });
        return count;
    };
    // One title may be drawn with several labels, so the test expects the count to double rather
    // than to reach a fixed number.
    const int inList = shown("3S\nWINNER");
    pick("3S\\nWINNER");
    EXPECT_EQ(shown("3S\nWINNER"), 2 * inList) << "the offer names the title as the list does";
}

TEST_F(LoanCounter, CreditNeedsATitleAndIsGivenOnceASeason) {
    visit(LOAN_TAB_CREDIT);
    run(R"(expect no "ui-selectbt.png")");
    game().Cup_Array[0] = 1;
    visit(LOAN_TAB_CREDIT);
    // Nothing is picked first: with a title won, this tab shows its offer as soon as it opens.
    sign();
    EXPECT_EQ(loan().loantype, LOAN_CREDIT);
    EXPECT_GT(game().MyGold, 0);
    run(R"(expect no "ui-selectbt.png")");
    // The earlier credit loan is still unpaid, so the new season alone brings the offer back.
    ++game().CurrentSeason;
    visit(LOAN_TAB_CREDIT);
    run(R"(expect "ui-selectbt.png")");
}

TEST_F(LoanCounter, EveryKindIsRepaidWithItsInterestAndNoMore) {
    const int id = borrowOnEverything();
    int owed = 0;
    // Principal plus interest for the full term; for the equipment that is 2375 + 10 * 25 = 2625.
    for (const loanStrt_& taken : game().Loan_Array) owed += taken.price + taken.interest * taken.offday;
    // Replaces the gold the loans paid out. The one extra coin must survive, so charging even one
    // gold too much would show.
    game().MyGold = owed + 1;

    open("ScheduleLayer");
    for (int day = 0; day < 26; ++day) passDay();
    EXPECT_EQ(game().MyGold, 1);
    for (const loanStrt_& slot : game().Loan_Array) EXPECT_EQ(slot, loanStrt_{});
    EXPECT_EQ(game().GetPlayerInfo(3, id).BankPawn, 0);
    EXPECT_EQ(game().Trophy_Array[0], 2);
    EXPECT_EQ(game().facility_Array[0], EQUIPMENT_FREE);
}

TEST_F(LoanCounter, EveryKindDefaultsInItsOwnWay) {
    const int id = borrowOnEverything();
    open("ScheduleLayer");
    for (int day = 0; day < 26; ++day) {
        // Emptied again before each day, so that no income can pay a loan off.
        game().MyGold = game().MyJewel = 0;
        passDay();
    }
    EXPECT_FALSE(game().findPlayer(3, id));
    EXPECT_EQ(game().Trophy_Array[0], -1);
    EXPECT_EQ(game().facility_Array[0], EQUIPMENT_SEIZED);
    // These are the player, title and equipment loans: losing the pledge settles the debt, and the
    // slot is free again.
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(loan(slot), loanStrt_{});
    EXPECT_TRUE(loan(3).isRunning()) << "the credit loan lives on in instalments";
}

TEST_F(LoanCounter, BuyingJewelsNeverSavesALoansGoldWithoutItsDebt) {
    // Puts a save without gold or loan on disk first. Buying jewels later writes the save again,
    // and the loan must go in together with its gold.
    ASSERT_TRUE(saveGame(mv::saveFolder(), game()));
    visit(LOAN_TAB_EQUIPMENT);
    pick("SPEED Lv 1");
    sign();
    run(R"(tap "CREDIT"; tap "ui-money-buygems_bt.png"; until MarketPaymentScene; wait 2)");
    run(R"(tap "mk-jewel1.png"; tap "BUY"; wait 5)");

    GameData loaded;
    ASSERT_TRUE(LoadJob(mv::saveFolder()).finish(loaded));
    EXPECT_EQ(loaded.MyJewel, 200);
    EXPECT_EQ(loaded.MyGold, 2375);
    EXPECT_EQ(loaded.Loan_Array[0], loan());
}

TEST_F(LoanCounter, RefusalsChangeNothing) {
    // The loan pays 2375, which would end one gold over the limit.
    game().MyGold = kMaxMoney - 2374;
    visit(LOAN_TAB_EQUIPMENT);
    GameData before = game();
    pick("SPEED Lv 1");
    for (const char* cancel : {"tap \"NO\"", "back", "tap 10 10"}) {
        run(fmt::format(R"(tap "ui-selectbt.png"; wait 20; {}; wait 2; expect no "ARE YOU SURE?")", cancel));
    }
    sign();
    run(R"(expect "max gold"; tap "OK")");
    EXPECT_TRUE(game() == before);

    game().MyGold = 0;
    // Takes up every slot, so the screen opens with a refusal, and taps on tabs and entries
    // beneath it do nothing.
    game().Loan_Array.fill({.offday = 5, .price = 100, .loantype = LOAN_CREDIT});
    visit(LOAN_TAB_EQUIPMENT);
    before = game();
    run(R"(tap "PLAYER"; tap "SPEED Lv 1"; expect "Too many loans"; expect no "ui-selectbt.png")");
    EXPECT_TRUE(game() == before);
    run(R"(wait 20; tap "OK"; until MarketBankScene)");
}

TEST_F(LoanCounter, OnlyTheOpenTabIsCovered) {
    visit(LOAN_TAB_PLAYERS);
    for (const char* tab : {"PLAYER", "MORTGAGE", "CREDIT"}) {
        // The screen already opened on PLAYER, so the first pass checks that state without a tap.
        if (tab != std::string_view("PLAYER")) pick(tab);
        std::vector<Rect> covers;
        Point label;
        director().runningScene()->walk(Node::Walk::Shown, [&](Node& node) {
            if (const auto* sprite = dynamic_cast<const Sprite*>(&node);
                sprite && sprite->frameName() == "mk-recuirt-bt1.png")
                covers.push_back(sprite->worldBox());
            if (const auto* text = dynamic_cast<const Label*>(&node); text && text->text() == tab)
                label = text->worldBox().centre();
        });
        ASSERT_EQ(covers.size(), 1u) << tab;
        EXPECT_TRUE(covers.front().contains(label)) << tab;
    }
}

/// On the smallest window and on a wide Korean one, the list shows whole rows only, and scrolls to every one.
class LoanList : public testing::TestWithParam<drive::Options>, protected drive::Session {
protected:
    LoanList() : drive::Session(GetParam()) {}

    /// The lowest edge of a shown row, in the window's points.
    float lowestRow() {
        // Starts at the window's height, which is also the result when no row is shown.
        float lowest = windowSize().height;
        director().runningScene()->walk(Node::Walk::Shown, [&](Node& node) {
            const auto* sprite = dynamic_cast<const Sprite*>(&node);
            if (sprite && sprite->frameName() == "mk-loan-row.png") lowest = std::min(lowest, sprite->worldBox().y);
        });
        return lowest;
    }
};

TEST_P(LoanList, ShowsWholeRowsAndScrollsToTheLast) {
    newGame(3);
    game().FacilityLv = 3;
    game().LoanTab = LOAN_TAB_EQUIPMENT;
    open("MarketLoanScene");
    wait(2);
    // A row cut off by the bottom edge would have a negative y.
    EXPECT_GE(lowestRow(), 0);
    run(R"(expect no "TOTAL Lv 3")");
    const float column = windowCentre().x - 74 * unit();
    // Each push drags the list up by 100 units, and the wait lets it come to rest. Pushes beyond
    // the end do no harm, since whole rows must still show afterwards.
    for (int push = 0; push < 6; ++push) {
        drag({column, windowCentre().y - 60 * unit()}, {column, windowCentre().y + 40 * unit()}, 30);
        wait(30);
    }
    EXPECT_GE(lowestRow(), 0);
    run(R"(tap "TOTAL Lv 3"; wait 2; expect "TOTAL LV3")");
}

INSTANTIATE_TEST_SUITE_P(Windows, LoanList, smallAndWideWindows(), windowName);

class LoanOffer : public LoanList {};

// The panel's frame fills a 3:2 window nearly from the header to the bottom edge, so what it holds must keep inside it.
TEST_P(LoanOffer, StandsInsideTheWindowWithAllItHoldsInsideItsFrame) {
    newGame(3);
    // Gives the title tab an entry to pick and makes the credit offer available.
    game().Trophy_Array[0] = 2;
    game().LoanTab = LOAN_TAB_EQUIPMENT;
    open("MarketLoanScene");
    const Rect window{0, 0, windowSize().width, windowSize().height};
    for (const char* pick :
         {R"(tap "SPEED Lv 1")", R"(tap "TROPHY|트로피담보"; tap "CHAMPION")", R"(tap "CREDIT|신용대출")"}) {
        run(fmt::format("wait 2; {}; wait 30", pick));
        OfferPanel& panel = find<OfferPanel>();
        std::optional<Rect> frame;
        std::vector<std::pair<std::string, Rect>> held;
        panel.walk(Node::Walk::Shown, [&](Node& node) {
            if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
                if (sprite->frameName() == "ui-info_R_back.png")
                    frame = sprite->worldBox();
                else
                    held.emplace_back(sprite->frameName(), sprite->worldBox());
            }
            if (const auto* text = dynamic_cast<const Label*>(&node)) held.emplace_back(text->text(), text->worldBox());
        });
        ASSERT_TRUE(frame) << pick;
        EXPECT_TRUE(window.contains(frame->origin()) && window.contains({frame->right(), frame->top()})) << pick;
        // Parts must stay this far inside the frame's edge, not merely within its box.
        const float rim = 4 * unit();
        const Rect inside{frame->x + rim, frame->y + rim, frame->width - 2 * rim, frame->height - 2 * rim};
        // Proves that a real offer is on show, since an empty panel would pass the loop below
        // without checking anything.
        EXPECT_TRUE(std::ranges::any_of(held, [](const auto& part) { return part.first == "ui-selectbt.png"; }));
        for (const auto& [name, box] : held) {
            EXPECT_TRUE(inside.contains(box.origin()) && inside.contains({box.right(), box.top()}))
                << pick << ": " << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, LoanOffer, smallAndWideWindows(), windowName);

} // namespace
} // namespace mv::economy
