/*
 * Plays the notices, the value panel, the adverts and the loan letters through a screen that holds
 * them, and looks at what is shown and what is booked. Each test first puts loans, funds or
 * signals into the game state, then starts the screen, and moves on with taps and played frames.
 * State that a layer reads on opening therefore has to be set before the layer is shown. The last
 * tests measure boxes and font sizes, several of them on two windows.
 */
#include <gmock/gmock.h>

#include "notices/AdLayer.h"
#include "notices/LoanWarning.h"
#include "notices/NoticeQueue.h"
#include "notices/ValueLayer.h"
#include "state/Loans.h"
#include "state/NewGame.h"
#include "ui/ScreenTest.h"

namespace mv::notices {
namespace {

struct Embedder : Screen {
    Embedder() : Screen(SCENE_SCHEDULE) {
        addButton(*this, "ui-selectbt.png", [this] { ++presses; }, {.offset = {-100, 0}});
    }

    int presses = 0;
    ValueLayer& value = addSibling<ValueLayer>();
    NoticeQueue& queue = addSibling<NoticeQueue>(*this, Venue::Schedule);
    AdLayer& advert = addSibling<AdLayer>(*this);
};

class Notices : public ScreenTest {
protected:
    Notices() {
        loadSheet("mm-sheet-");
        Init_GameData(game());
        Set_Fst_Data(game(), gameRandom(), 3);
        // With gold and jewels at zero, the totals that the tests expect are exactly what the
        // notices have booked.
        game().MyGold = 0;
        game().MyJewel = 0;
    }

    /// The next notice comes on the following frame, and bounces.
    static void answer(std::string_view button = "OK") {
        tap(button);
        play(10);
    }
};

TEST_F(Notices, ComeOneAtATimeAndAreBookedOnce) {
    // Three notices are due at once: the salary, the matured fund and the overdue loan. They are
    // expected in this order.
    game().salarySig = 1;
    game().fundpayment = FUND_MATURED;
    game().my_Fund[0] = {.origin_money = 9000, .current_money = 10000};
    game().overdueWarning = {180, 198};
    const Embedder& screen = start<Embedder>();
    play(30);
    EXPECT_TRUE(find("Received a salary!"));
    EXPECT_EQ(game().MyJewel, 1);
    // The fund has matured already, but its money is booked only when its own notice comes up.
    EXPECT_EQ(game().MyGold, 0);

    answer();
    // The charge is 13% of the whole 10000, not of the gain: 1300, which leaves 8700 to book.
    EXPECT_TRUE(find("1300 (13%)") && find("+1000"));
    EXPECT_EQ(game().MyGold, 8700);

    answer();
    EXPECT_TRUE(find("180") && find("198"));
    screen.queue.closeAll();
    play(1);
    EXPECT_TRUE(find("198")) << "the back key acknowledges nothing";

    answer();
    EXPECT_FALSE(screen.queue.isOpen());
    // The same totals again at the end show that answering the notices booked nothing a second
    // time.
    EXPECT_EQ(game().MyGold, 8700);
    EXPECT_EQ(game().MyJewel, 1);
}

TEST_F(Notices, MaturedLoansAreSettledInTurnAndTheTopBarFollows) {
    game().Cup_Array[0] = 2;
    // Three loans fall due together, each with another kind of security. The order matters for the
    // sums: the purse is empty until the cup has been auctioned, and the equipment loan is paid
    // from what that brings.
    Save_Loan(game(), 0, 1, 1000, 50, LOAN_CREDIT);
    Save_Loan(game(), 0, 2, 1223, 10, LOAN_CUP);
    Save_Loan(game(), 0, 4, 700, 10, LOAN_EQUIPMENT);
    game().payoffSig = 1;
    const Embedder& screen = start<Embedder>();
    play(2);
    EXPECT_TRUE(find("CREDIT"));
    answer();
    EXPECT_TRUE(find("83") && find("30 DAY"));
    answer();
    EXPECT_TRUE(find("tu-cup.png") && find("WINNER"));
    answer();
    EXPECT_TRUE(find("Collateral auctioned off"));
    EXPECT_TRUE(find("777")) << "what the cup fetched above the debt";
    answer();
    EXPECT_TRUE(find("mm-train-2-2.png") && find("POWER"));
    answer();
    EXPECT_FALSE(screen.queue.isOpen());
    // The 777 left over from the cup less the 700 of the equipment loan makes 77, so the credit
    // loan took no gold from the purse.
    EXPECT_EQ(game().MyGold, 77);
    EXPECT_EQ(game().payoffSig, 0);
}

TEST_F(Notices, APhaseShowsOnlyItsOwnPrizes) {
    game().CurrentSeason = 3;
    NewSeasonLayer& notice = start<Embedder>().queue.seasonNotice();
    game().CurrentSeasonType = SEASON_POST;
    game().WhichPostSeason = BRACKET_LOSER;
    // The same layer is written twice in this test, first with prizes and then without. The second
    // text must take away what the first one put up, not just add to it.
    notice.show_Dialog(phaseNotice(game()));
    EXPECT_TRUE(find("POST SEASON 3") && find("tu-cup.png") && find("15") && find("900"));

    game().CurrentSeasonType = SEASON_TRAINING;
    game().CurrentWeek = 2;
    notice.show_Dialog(phaseNotice(game()));
    EXPECT_TRUE(find("PRESEASON"));
    EXPECT_FALSE(find("PRIZE") || find("tu-cup.png"));
}

TEST_F(Notices, TheLoanListForgetsLoansThatHaveEnded) {
    // The loan sits in slot 5 with the slots before it left alone, so the list has to look beyond
    // the first entry.
    game().Loan_Array[5] = {.offday = 4, .collateral = 3, .price = 900, .interest = 7, .loantype = LOAN_TROPHY};
    ValueLayer& value = start<Embedder>().value;
    value.show_value();
    answer("DETAIL");
    EXPECT_TRUE(find("3\nCHAMP"));

    // An emptied slot stands for a loan that has ended. The panel is closed and opened again,
    // since the list is expected to be up to date on the next opening.
    game().Loan_Array[5] = {};
    value.close_value();
    value.show_value();
    answer("DETAIL");
    EXPECT_TRUE(find("LOANS"));
    EXPECT_FALSE(find("3\nCHAMP"));
}

TEST_F(Notices, TheValueBandsStandInsideThePanelAndUnderItsCloseButton) {
    for (const TestWindow& window : kBothWindows) {
        setWindow(window);
        loadSheet("mm-sheet-");
        game().Loan_Array[0] = {.offday = 4, .collateral = 3, .price = 900, .interest = 7, .loantype = LOAN_CREDIT};
        ValueLayer& value = start<Embedder>().value;
        for (const bool loans : {false, true}) {
            // With money in the fund there are two DETAIL buttons, and the tap by name below would
            // be ambiguous; without it only the one for the loans remains.
            game().my_Fund[0].origin_money = loans ? 0 : 2000; // one DETAIL button, for the list
            value.show_value();
            play(10);
            if (loans) answer("DETAIL");
            std::optional<Rect> panel, close;
            std::vector<Rect> bands, rows, buttons;
            director().runningScene()->walk(Node::Walk::Shown, [&](Node& node) {
                const auto* sprite = dynamic_cast<const Sprite*>(&node);
                if (!sprite) return;
                if (sprite->frameName() == "ui-info_back.png") panel = node.worldBox();
                if (sprite->frameName() == "ui-close.png") close = node.worldBox();
                // The circle is only a part of its band, so the box is taken from the parent,
                // which holds the whole band.
                if (sprite->frameName() == "mm-circle.png") bands.push_back(node.parent()->worldBox());
                if (sprite->frameName() == "mm-main-box.png") rows.push_back(node.worldBox());
                if (sprite->frameName() == "ui-mm-bt_6.png") buttons.push_back(node.worldBox());
            });
            // Besides guarding the dereferences below, this makes sure there are bands at all;
            // with none, the loop over them would pass without checking anything.
            ASSERT_TRUE(panel && close && !bands.empty());
            EXPECT_EQ(buttons.size(), loans ? 0u : 2u);
            // Each DETAIL button keeps within the height of its row.
            for (const Rect& button : buttons) {
                EXPECT_TRUE(std::ranges::any_of(rows, [&](const Rect& row) {
                    // The row must enclose the button from bottom to top. Only the button's centre
                    // has to lie inside it, so the sides are not held to the row's width.
                    return row.y <= button.y && row.top() >= button.top() && row.contains(button.centre());
                })) << window.size.width;
            }
            // Clear of the panel's frame, which is about a fortieth of its width, with a little room to spare.
            const float frame = panel->width / 30;
            for (const Rect& end : bands) {
                SCOPED_TRACE(testing::Message() << window.size.width << (loans ? " loans" : " value"));
                EXPECT_GE(end.x, panel->x + frame);
                EXPECT_LE(end.right(), panel->right() - frame);
                EXPECT_GE(end.y, panel->y + frame);
                EXPECT_LT(end.top(), close->y);
            }
            // The panel is closed before the next pass, which opens it again with other contents.
            value.close_value();
        }
    }
}

TEST_F(Notices, NoTouchReachesAButtonUnderTheAdvertOrTheFundReport) {
    const Embedder& screen = start<Embedder>();
    screen.advert.show_ad(Advert::Loan);
    tap("ui-selectbt.png");
    // Closing the loan advert brings up another one, which has to be closed as well before the
    // fund report can be tried.
    answer("ui-close.png");
    EXPECT_TRUE(find("JOIN NOW!!"));
    answer("ui-close.png");

    screen.queue.fundReport().show_Dialog();
    tap("ui-selectbt.png");
    // Counts both taps so far, the one under the advert and the one under the report.
    EXPECT_EQ(screen.presses, 0);

    // A tap in the corner, outside the report, closes it. The same button then answers, which
    // proves that the zero above came from the layers and not from a button that never works.
    tap(Point{5, 5});
    tap("ui-selectbt.png");
    EXPECT_EQ(screen.presses, 1);
}

TEST_F(Notices, TheFundsDetailHeadsItsColumnsWithTheFirstLogoUntilADayOfGamesAndKeepsItOverADayWithout) {
    // Gathers the logos in the order in which the scene is walked, so the expectations below also
    // fix the order of the columns.
    const auto logos = [] {
        std::vector<std::string> shown;
        director().runningScene()->walk(Node::Walk::Shown, [&](Node& node) {
            const auto* sprite = dynamic_cast<Sprite*>(&node);
            if (sprite && sprite->frameName().starts_with("ui-Logo_")) shown.emplace_back(sprite->frameName());
        });
        return shown;
    };
    using testing::ElementsAre;
    // Ten days left means that no day has been played, so there are no teams to show yet.
    game().my_Fund[0].leftday = 10;
    const Embedder& screen = start<Embedder>();
    screen.queue.fundReport().show_Dialog();
    play(10);
    tap("DETAIL");
    EXPECT_THAT(logos(), ElementsAre("ui-Logo_5.png", "ui-Logo_5.png", "ui-Logo_5.png"));

    game().my_Fund[0].leftday = 8;
    // The logo's number is the team's plus 4, so teams 2, 7 and 4 show logos 6, 11 and 8. Of 300
    // staked 450 came back: +150, or +50%. The two teams that returned nothing stand at -100%.
    game().my_Fund[0].report[1] = {.invest_team = {2, 7, 4}, .invest_money = {100, 100, 100}, .get_money = {0, 0, 450}};
    // DETAIL was tapped once and is not tapped again; the columns are expected to be there on
    // later openings too.
    screen.queue.fundReport().show_Dialog();
    play(10);
    EXPECT_THAT(logos(), ElementsAre("ui-Logo_6.png", "ui-Logo_11.png", "ui-Logo_8.png"));
    EXPECT_TRUE(find("+50.0%") && find("-100.0%") && find("+150"));

    // The third day has no record, so the logos of the day before must stay instead of falling
    // back to the first one.
    game().my_Fund[0].leftday = 7;
    screen.queue.fundReport().show_Dialog();
    play(10);
    EXPECT_THAT(logos(), ElementsAre("ui-Logo_6.png", "ui-Logo_11.png", "ui-Logo_8.png"));
}

TEST_F(Notices, TheAdvertWritesAtItsFullSizesAndBothHandsHoldASlip) {
    struct Case {
        Advert advert;
        int language;
        std::string_view text;
        float size;
    };
    static constexpr Case kCases[] = {
        {Advert::Loan, LANG_ENGLISH, "APPLY NOW!", 25},
        {Advert::Loan, LANG_KOREAN, "바로신청", 25},
        {Advert::Fund, LANG_KOREAN, "개갑부가 되고싶니?", 30},
        {Advert::Fund, LANG_ENGLISH, "VELKOR DEV\nFUND", 30},
        {Advert::Fund, LANG_KOREAN, "그럼 넌\n벨코르데브펀드야 ^^", 28},
    };
    Embedder& screen = start<Embedder>();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        // The language must be set before the advert is shown, as the loop changes it for each
        // case on the same layer.
        game().textLanguage = c.language;
        screen.advert.show_ad(c.advert);
        play(1);
        // Stays 0 if no label carries exactly these words, so a missing text fails the size check
        // below.
        float fontSize = 0;
        int hands = 0;
        int mirrored = 0;
        screen.advert.walk(Node::Walk::Shown, [&](Node& node) {
            if (const auto* label = dynamic_cast<Label*>(&node); label && label->text() == c.text)
                fontSize = label->fontSize();
            if (const auto* sprite = dynamic_cast<Sprite*>(&node);
                sprite && sprite->frameName() == "lhands30-1-2.png") {
                ++hands;
                mirrored += sprite->isFlippedX();
            }
        });
        EXPECT_NEAR(fontSize / unit(), c.size, 0.01);
        EXPECT_EQ(hands, 2);
        // Both hands use the same picture, and one of them is flipped to make the pair.
        EXPECT_EQ(mirrored, 1);
    }
}

TEST_F(Notices, TheFundAdvertsWordsStayOnItsBanner) {
    Embedder& screen = start<Embedder>();
    for (const auto& [language, words] :
         {std::pair{LANG_KOREAN, "그럼 넌\n벨코르데브펀드야 ^^"}, std::pair{LANG_ENGLISH, "VELKOR DEV\nFUND"}}) {
        SCOPED_TRACE(words);
        game().textLanguage = language;
        screen.advert.show_ad(Advert::Fund);
        play(1);
        const Rect banner = find("ui-bar1.png")->worldBox();
        const Rect text = find(words)->worldBox();
        EXPECT_GE(text.y, banner.y);
        EXPECT_LE(text.top(), banner.top());
    }
}

TEST_F(Notices, TheAdvertLeadsToTheBank) {
    // Only the scene that the advert leads to gets a route, and a bare layer is enough there,
    // since the test asks for its name alone.
    static constexpr RouteEntry kRoutes[] = {{route::BridgeScene, buildScene<Layer>}};
    installRoutes(kRoutes);
    start<Embedder>().advert.show_ad(Advert::Fund);
    tap("BANK OF\nVELKOR DEV");
    play(35);
    EXPECT_EQ(sceneName(), "BridgeScene");
    // The way to the bank goes through BridgeScene, and NextScene says where it is to end.
    EXPECT_EQ(game().NextScene, SCENE_BANK);
}

TEST_F(Notices, ALetterStandsAndWritesAsItsScreenSays) {
    struct Case {
        Venue venue;
        float drop; ///< in full-size panel heights
        float buttonScale;
        float titleSize;
    };
    for (const auto& [venue, drop, buttonScale, titleSize] :
         {Case{Venue::Hub, 0, 1, 22}, Case{Venue::Schedule, 0.1f, 1.25f, 13}}) {
        auto& letter = start<Layer>().add<LoanWarning>(0, venue, [] {});
        letter.show_warning2(600, 30);
        play(1);
        const float panelHeight = pictureSize("ui-info_back.png").height;
        // The y axis points up, so a positive difference means a lower panel: with a drop of 0.1,
        // a panel 400 high stands 40 below the window's centre.
        EXPECT_NEAR(windowCentre().y - letter.panel().worldBox().centre().y, drop * panelHeight, 0.5);
        EXPECT_NEAR(find("ui-mm-bt_6.png")->worldBox().width, buttonScale * pictureSize("ui-mm-bt_6.png").width, 0.5);
        const auto& title = dynamic_cast<const Label&>(*find("Bankruptcy procedure"));
        EXPECT_NEAR(title.fontSize(), titleSize * unit(), 0.01);
    }
}

/// The nearest point of `box` lies further than `radius` from `centre`.
bool clearOf(const Rect& box, Point centre, float radius) {
    // Clamping gives the nearest point of the box, and the distance is 0 along an axis where the
    // centre lies within the box's span. For a box from 0 to 10 both ways and a centre at (13, 14)
    // the distance is 5: clear of radius 4, but not of radius 5. A centre inside the box is never
    // clear.
    const float dx = centre.x - std::clamp(centre.x, box.x, box.right());
    const float dy = centre.y - std::clamp(centre.y, box.y, box.top());
    return dx * dx + dy * dy > radius * radius;
}

TEST_F(Notices, TheSchedulesLettersWearTheBanksSealInsideTheWindowClearOfAllTheyWrite) {
    for (const TestWindow& window : kBothWindows) {
        setWindow(window);
        loadSheet("mm-sheet-");
        auto& letter = start<Layer>().add<LoanWarning>(0, Venue::Schedule, [] {});
        // All four letters are written onto the same layer in turn, so the seal is also checked
        // against anything an earlier letter leaves showing.
        const std::function<void()> letters[] = {
            [&] {
                letter.show_warning1({500, 550});
            },
            [&] { letter.show_warning2(600, 30); },
            [&] { letter.show_warning3(4, 1323); },
            [&] { letter.show_warning4(LOAN_CREDIT, 1500); },
        };
        for (const auto& write : letters) {
            write();
            play(1);
            const Node* seal = find("ui-jum.png");
            ASSERT_NE(seal, nullptr);
            const Rect sealBox = seal->worldBox();
            const Rect screen{0, 0, director().windowSize().width, director().windowSize().height};
            // The box is upright, so its lower left and upper right corners are enough to show
            // that all of it lies inside the window.
            EXPECT_TRUE(screen.contains(sealBox.origin()) && screen.contains({sealBox.right(), sealBox.top()}));
            // The seal is treated as a disc, so writing may reach into the corners of its box
            // without counting as an overlap.
            const float radius = pictureSize("ui-jum.png").width / 2;
            letter.walk(Node::Walk::Shown, [&](Node& node) {
                std::string name;
                if (const auto* label = dynamic_cast<const Label*>(&node)) name = label->text();
                if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) name = sprite->frameName();
                // Nodes that are neither label nor picture have no name and are passed over. The
                // seal would always overlap itself, and the panel and ui-black.png are not among
                // the things it has to keep clear of.
                if (name.empty() || &node == seal || name == "ui-info_back.png" || name == "ui-black.png") return;
                EXPECT_TRUE(clearOf(node.worldBox(), sealBox.centre(), radius)) << name << " at " << window.size.width;
            });
        }
    }
}

} // namespace
} // namespace mv::notices
