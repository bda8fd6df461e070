/*
 * Checks the ranking screen by filling the shared game state, opening the layer and looking at
 * what the scene then shows. The fixture puts a regular table and a half-played post-season ladder
 * into game(), and CurrentSeasonType, set before the layer starts, picks between them. A test that
 * changes the data while the layer exists calls show_rank() afterwards and expects the new state
 * only from then on.
 */
#include <vector>

#include "notices/Bracket.h"
#include "notices/RankLayer.h"
#include "ui/ScreenTest.h"

namespace mv::notices {
namespace {

class Standings : public ScreenTest {
protected:
    Standings() {
        game().MyTeam = 3;
        game().CurrentSeasonType = SEASON_REGULAR;
        // Team 5 leads and team 3 is second. A logo's number is the team's plus 4, so team 3 shows
        // ui-Logo_7.png and the last team, 8, shows ui-Logo_12.png.
        game().RegularRankingArray = {0, 5, 3, 1, 2, 4, 6, 7, 8};
        game().WhichPostSeason = BRACKET_LOSER;
        game().PostRankingArray = {-1, 5, -3, 1, -3, 2, 4, 3, -3, 6, 8, 7, 8};
    }

    static int count(std::string_view frame) {
        int found = 0;
        director().runningScene()->walk(Node::Walk::Shown, [&](Node& node) {
            const auto* sprite = dynamic_cast<Sprite*>(&node);
            // The cast gives null for a node that is no sprite, and && then stops before
            // frameName(); a match adds 1.
            found += sprite && sprite->frameName() == frame;
        });
        return found;
    }
};

TEST_F(Standings, TheTableShowsTheRecordAtOpeningAndClosesOnItsHeader) {
    RankLayer& standings = start<RankLayer>();
    // 2 wins in 3 games make 66.7 percent, while 3 - 9 would give the -6 that must not appear.
    game().TeamData[3] = {.lv = 1, .WinCnt = 2, .GameCnt = 3, .LoseCnt = 9};
    standings.show_rank();
    play(1);

    ASSERT_TRUE(find("66.7"));
    EXPECT_EQ(find("66.7")->worldBox().centre().y, find("ui-Logo_7.png")->worldBox().centre().y);
    EXPECT_LT(find("ui-Logo_7.png")->worldBox().y, find("ui-Logo_9.png")->worldBox().y);
    EXPECT_FALSE(find("-6")) << "a score is never negative";

    tap("66.7");
    EXPECT_TRUE(standings.isOpen());
    tap("ui-close.png");
    EXPECT_FALSE(standings.isOpen());

    // The rows keep their height and scroll: dragged up as far as they go, the last one comes into the window. Until
    // then an arrow on the lower edge says that there is more.
    standings.show_rank();
    play(1);
    EXPECT_LT(find("ui-Logo_12.png")->worldBox().y, 0);
    EXPECT_TRUE(find("mg-floor_arrow.png"));
    for (int i = 0; i < 4; ++i) drag({480, 100}, {480, 500});
    play(120);
    EXPECT_GE(find("ui-Logo_12.png")->worldBox().y, 0);
    EXPECT_FALSE(find("mg-floor_arrow.png"));
}

TEST_F(Standings, ThePostSeasonShowsMyLadderOnceAndAsItStands) {
    game().CurrentSeasonType = SEASON_POST;
    RankLayer& standings = start<RankLayer>();
    standings.show_rank();
    EXPECT_EQ(count("ui-Logo_12.png"), 2) << "seed 4 has won the first series";
    EXPECT_TRUE(myBracket(game()).series[0].challengerWon());
    EXPECT_FALSE(myBracket(game()).series[1].challengerWon());

    // Entry 8 holds the winner of the second series. With team 6 there, its logo stands twice: in
    // its own place and as the winner.
    game().PostRankingArray[8] = 6;
    standings.show_rank();
    EXPECT_TRUE(myBracket(game()).series[1].seedWon());
    EXPECT_EQ(count("ui-Logo_10.png"), 2);
    EXPECT_EQ(count("tu-cup.png"), 1);
    EXPECT_EQ(count("ui-Logo_9.png"), 0) << "the other tournament";
    EXPECT_FALSE(find("SEASON RANKING"));
}

TEST_F(Standings, TheBracketLooksTheSameOnEveryWindow) {
    game().CurrentSeasonType = SEASON_POST;
    std::vector<Rect> looks;
    for (const TestWindow& window : kBothWindows) {
        setWindow(window);
        start<RankLayer>().show_rank();
        play(1);
        const Rect panel = find("ui-info_back.png")->worldBox();
        const Rect title = find("LOSERLEAGUE")->worldBox();
        // Measured from the panel's corner and divided by the unit, so that only the layout is
        // compared and not the window's size.
        looks.push_back(
            {(title.x - panel.x) / unit(), (title.y - panel.y) / unit(), title.width / unit(), title.height / unit()});
    }
    EXPECT_NEAR(looks[0].x, looks[1].x, 0.5f);
    EXPECT_NEAR(looks[0].y, looks[1].y, 0.5f);
    EXPECT_NEAR(looks[0].width, looks[1].width, 0.5f);
    EXPECT_NEAR(looks[0].height, looks[1].height, 0.5f);
}

} // namespace
} // namespace mv::notices
