/*
 * Taps through the list of my players and checks that its RECOVER and dismiss buttons act on the
 * right one, and that the header, the rows and the close mark share the screen properly. The tests
 * empty the arrays, hire the players they need and only then open the list. Scrolling is set
 * directly through the list's offset, worked out from measured boxes, so that a row lands exactly
 * where two controls compete for the same tap.
 */
#include <algorithm>

#include "drive/Sight.h"
#include "team/RosterRow.h"
#include "team/TeamTest.h"
#include "ui/ScrollList.h"

namespace mv::team {
namespace {

constexpr std::string_view kRecover = "ui-stat_button_1.png";
constexpr std::string_view kDismiss = "ui-stat_button_2.png";

class ManagementTest : public TeamTest {
protected:
    // Empties the team first, so that the rows shown are exactly the players a test hires. The
    // single red ball lets one recovery succeed and the next one fail.
    ManagementTest() {
        game().FormatAllArrayData(kMyTeam);
        game().MyHeal = 1;
    }

    /// Taps the button in the row of that player.
    void press(std::string_view button, int id) {
        // The button's picture repeats in every row, so only its x is taken from it. The height
        // comes from the player's name, which stands 8 units above the spot to tap.
        const float rowY = drive::locate(Get_Player_String_Name(kMyTeam, id)).y - 8 * unit();
        session.tap(Point{drive::locate(button).x, rowY});
        session.wait(20);
    }

    StatsLayer& management = stage.management;
};

TEST_F(ManagementTest, ButtonsFollowTheirPlayersAcrossADismissal) {
    hire(CHAR_TEAM_HERO);
    hire(CHAR_ROSTER_01);
    hire(CHAR_ROSTER_02).arm_wounded = 3;
    hire(CHAR_ROSTER_03).BankPawn = 1;
    management.show_stats();
    // The team's hero and a pawned player cannot be dismissed, so no question comes up for either.
    for (const int kept : {CHAR_TEAM_HERO, CHAR_ROSTER_03}) {
        press(kDismiss, kept);
        session.run(R"(expect no "KICK OUT")");
    }

    // Takes out a row in the middle. The taps that follow show that the rows below it still act on
    // their own players.
    press(kDismiss, CHAR_ROSTER_01);
    session.tap("OK");
    EXPECT_FALSE(game().Do_I_Have_This_Shit(kMyTeam, CHAR_ROSTER_01));
    EXPECT_EQ(drive::lookFor("ui-stat_bar.png").size(), 3u);

    // A fit player uses up no ball, so the one in stock is left for the injured player in the next
    // step.
    press(kRecover, CHAR_TEAM_HERO);
    session.run(R"(expect "YOU STRONG,"; tap "OK"; expect MyHeal 1; expect "ui-injury_1.png")");
    press(kRecover, CHAR_ROSTER_02);
    session.run(R"(tap "OK"; expect MyHeal 0; expect no "ui-injury_1.png")");
    // With no balls left, even a fit player gets this answer: the list looks at the stock first,
    // while the player card looks at the player's condition first.
    press(kRecover, CHAR_TEAM_HERO);
    session.run(R"(expect "NOT ENOUGH")");
}

TEST_F(ManagementTest, LiftedItsHeaderMeetsTheWindowsTopAndTheListHangsUnderIt) {
    hire(CHAR_TEAM_HERO);
    // Measured before the header is lifted, so that the later comparison shows whether lifting
    // changed the list.
    const float touchArea = session.find<ScrollList>().height();
    management.lift();
    management.show_stats();
    session.wait(2);
    EXPECT_EQ(session.find<ScrollList>().height(), touchArea) << "the list takes no touches from the lifted header";
    const auto bands = drive::lookFor("ui-bar1.png");
    ASSERT_EQ(bands.size(), 3u);
    const auto byHeight = [](const drive::Sighting& band) { return band.box.y; };
    // A box's y is its lower edge, so the band with the greatest y is the uppermost. Its top must
    // reach the window's, and the band with the least y carries the headings.
    EXPECT_GE(std::ranges::max(bands, {}, byHeight).box.top(), windowSize().height);
    // The first row starts under the headings' band, less than a band's height below it.
    const Rect headings = std::ranges::min(bands, {}, byHeight).box;
    const float rowTop = session.find<RosterRow>().worldBox().top();
    EXPECT_LE(rowTop, headings.y);
    EXPECT_GT(rowTop, headings.y - headings.height);
}

TEST_F(ManagementTest, TheLastPlayerStays) {
    hire(CHAR_ROSTER_01);
    management.show_stats();
    press(kDismiss, CHAR_ROSTER_01);
    // The question is asked and accepted, yet the player stays, because a team must not become
    // empty.
    session.tap("OK");
    EXPECT_TRUE(game().Do_I_Have_This_Shit(kMyTeam, CHAR_ROSTER_01));
}

TEST_F(ManagementTest, TheCloseMarkWorksOverAScrolledButtonButNotInTheTutorial) {
    for (int id = CHAR_ROSTER_00; id <= CHAR_ROSTER_10; ++id) hire(id);
    management.show_stats();
    int closings = 0;
    management.onClose = [&] { ++closings; };

    game().tutorialStage = TUTORIAL_STATUS;
    press(kDismiss, CHAR_ROSTER_00);
    // During this tutorial stage both the dismiss button and the close mark are dead. The count of
    // one closing at the end covers this tap too.
    session.run(R"(expect no "KICK OUT"; tap "ui-close.png")");
    EXPECT_TRUE(management.isOpen());

    game().tutorialStage = TUTORIAL_OFF;
    auto& list = session.find<ScrollList>();
    const float firstRowY = session.find<RosterRow>().worldBox().centre().y;
    // Moves the list by the distance between the close mark and the first row's middle, so that
    // the row lies right under the mark and both could claim the tap.
    list.setOffset(list.offset() + Point{0, drive::locate("ui-close.png").y - firstRowY});
    session.run(R"(wait 1; tap "ui-close.png")");
    EXPECT_FALSE(management.isOpen());
    EXPECT_EQ(closings, 1);
}

TEST_F(ManagementTest, AnAnswerThatFitsInsideThePanelsRimIsWrittenAtFullSize) {
    hire(CHAR_TEAM_HERO);
    management.show_stats();
    press(kRecover, CHAR_TEAM_HERO);
    const auto seen = drive::look(true);
    const auto answer = std::ranges::find(seen, "YOU STRONG,\nDUDE!", &drive::Sighting::name);
    ASSERT_NE(answer, seen.end());
    // The expected font is 20 / 1.5, or 13.3 units, scaled to the window. A text shrunk to fit
    // would show a smaller number.
    EXPECT_NE(answer->details.find(fmt::format("font {:.1f}", 20 / 1.5f * unit())), std::string::npos)
        << answer->details;
}

// RECOVER answers until its row's top stands 0.15 of the header's height over the lower edge of a 320-unit window
// above the header: 34.65 units under the header as built, 40.65 under the lifted one, on every window.
TEST(Management, RecoverAnswersUnderTheHeaderAsFarOnEveryWindow) {
    struct Case {
        bool lifted;
        float topOverEdge; ///< of the first row, over the header's lower edge, in units
        bool answers;
    };
    // Each pair encloses its limit closely: 33 and 36.5 lie around 34.65, and 39 and 42.5 around
    // 40.65. The lifted cases must come last, since nothing in the loop lowers the header again.
    constexpr Case kCases[] = {{false, 33, true}, {false, 36.5f, false}, {true, 39, true}, {true, 42.5f, false}};
    // The two windows differ in scale and in shape, 3:2 and 16:9, so a limit that depended on
    // either would fail on one of them.
    for (const PixelSize size : {PixelSize{960, 640}, PixelSize{1920, 1080}}) {
        drive::Session session({.size = size});
        StatsLayer& management = openStage(session).management;
        game().FormatAllArrayData(kMyTeam);
        // With a ball in stock a fit player is told that he is strong, which is the answer looked
        // for below. Without one the message would be another.
        game().MyHeal = 1;
        for (int id = CHAR_ROSTER_00; id <= CHAR_ROSTER_10; ++id) hire(id);
        for (const auto& [lifted, topOverEdge, answers] : kCases) {
            SCOPED_TRACE(fmt::format("{}x{}, {} units over the {} header's edge", size.width, size.height, topOverEdge,
                                     lifted ? "lifted" : "unlifted"));
            if (lifted) management.lift();
            management.show_stats();
            session.wait(1);
            const auto bands = drive::lookFor("ui-bar1.png");
            const float edge =
                std::ranges::min(bands, {}, [](const drive::Sighting& band) { return band.box.y; }).box.y;
            auto& list = session.find<ScrollList>();
            const float top = session.find<RosterRow>().worldBox().top();
            // Shifts the list by the gap between where the first row's top is and where the case
            // wants it, for example 33 units over the header's lower edge.
            list.setOffset(list.offset() + Point{0, edge + topOverEdge * unit() - top});
            session.wait(1);
            session.tap(Point{drive::locate(kRecover).x, session.find<RosterRow>().worldBox().centre().y});
            session.wait(20);
            EXPECT_EQ(management.isOpen(), answers) << "a tap that RECOVER leaves to the header closes the list";
            EXPECT_EQ(!drive::lookFor("YOU STRONG,").empty(), answers);
            // After an answered tap the list is still open, so it is closed here and the next case
            // starts from a newly shown one.
            management.close_stats();
        }
    }
}

} // namespace
} // namespace mv::team
