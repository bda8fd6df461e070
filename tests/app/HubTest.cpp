/*
 * Drives the real hub scene through taps and back presses, with blank layers standing in for the
 * screens it leads to. Each test sets the game's state first and then opens the hub, because the
 * opening itself books upgrades, charges interest and reports to the host. Results are read from
 * the scene's name, the game's data, the sounds heard and the host's records. The last test needs
 * no scene and puts the button rules through a table.
 */
#include "app/ShellTest.h"
#include "app/hub/HubRules.h"
#include "state/Loans.h"
#include "state/Market.h"

namespace mv::app {
namespace {

class Hub : public ShellTest {
protected:
    Hub() {
        // The first row for a route wins: the real hub, and blanks for the screens behind it.
        std::erase_if(m_routes, [](const RouteEntry& row) { return row.route == route::MainMenuScene; });
        // The hub's row is copied from the application's own table to the front, after the
        // fixture's rows for that route are gone.
        m_routes.insert(m_routes.begin(), *std::ranges::find(routeTable(), route::MainMenuScene, &RouteEntry::route));
        for (const Route blank : {route::BridgeScene, route::ScheduleLayer, route::SelectScene}) {
            m_routes.insert(m_routes.begin(), {blank, buildScene<Layer>});
        }
        installRoutes(m_routes);
        startLeague(5000);
        game().tutorialStage = TUTORIAL_OFF;
        game().seasonStartSig = 0;
    }

    // Fifty frames outlast the opening, which holds back presses; the back key test sees it end
    // within 15.
    static void visit() {
        open(route::MainMenuScene);
        play(50);
    }

    // Gives a popup or a change of scene time to finish. A test that must act in between calls
    // tap() alone.
    static void press(std::string_view button) {
        tap(button);
        play(35);
    }
};

TEST_F(Hub, ButtonsLeadToTheirScreens) {
    // With offers on the market, its button leads to the player market; without them it proposes
    // recruiting, as a later test shows.
    Refresh_Market(game(), gameRandom());
    const std::pair<const char*, SceneCode> doors[] = {
        {"training", SCENE_TRAIN},
        {"mm-bt2-1.png", SCENE_PLAYER_MARKET},
        {"mm-bt2-2.png", SCENE_WEAPON_MARKET},
        {"mm-bt2-3.png", SCENE_BANK},
        {"ui-money-buygems_bt.png", SCENE_JEWEL_STORE},
    };
    for (const auto& [button, target] : doors) {
        visit();
        tap(button);
        // If this second press counted, the scene would be ScheduleLayer instead of the bridge to
        // the first button's target.
        press("start"); // too late: the door is closing
        EXPECT_EQ(sceneName(), "BridgeScene") << button;
        EXPECT_EQ(game().NextScene, target) << button;
    }

    game().R2B2Sig = 1;
    visit();
    press("UI_head13-33-1.png");
    press("HIT ME!");
    EXPECT_EQ(sceneName(), "SelectScene");
    EXPECT_EQ(game().GameKind, MATCH_R2B2);

    visit();
    press("start");
    EXPECT_EQ(sceneName(), "ScheduleLayer");
    EXPECT_EQ(game().GameKind, MATCH_LEAGUE);
}

TEST_F(Hub, AVisitBooksTheUpgradeAndReportsToTheHost) {
    game().FacilityLv = 2;
    // The visit raises the level from 2 to 3 before it reports, since the host already receives
    // the achievement for level 3.
    game().FacilityTime = 3;
    game().My_Players[5].name = CHAR_ROBOT;
    visit();
    EXPECT_EQ(game().FacilityLv, 3);
    EXPECT_EQ(m_host.scores.size(), 1u);
    EXPECT_EQ(m_host.unlocked, (std::vector{ACHI_FACILITY_LV3, ACHI_OWN_2031}));
}

// The interest goes from 180 to 198, a tenth more. Two visits come before the check, so a second
// charge would push it beyond 198.
TEST_F(Hub, UnpaidInterestIsChargedOnceAndItsWarningSpendsTheBackKeyForTheVisit) {
    game().MyGold = game().MyJewel = 0;
    Save_Loan(game(), 5, 1, 1000, 180, LOAN_CREDIT);
    game().interestSig = 1;
    visit();
    visit();
    EXPECT_EQ(game().Loan_Array[0].interest, 198);

    pressBack();
    EXPECT_TRUE(find("Interest overdue"));
    tap(Point{470, 400});
    play(2);
    EXPECT_FALSE(find("Interest overdue"));
    pressBack(); // the refused press was the visit's last
    EXPECT_EQ(sceneName(), "MainMenuScene");

    visit();
    pressBack();
    EXPECT_EQ(sceneName(), "MainTitleScene");
}

TEST_F(Hub, ABackPressDuringTheOpeningWaitsForItsEndButOneDuringTheLessonIsDropped) {
    // Uses open() instead of visit() so that the press falls inside the opening. It is kept and
    // carried out once the opening ends.
    open(route::MainMenuScene);
    pressBack();
    EXPECT_EQ(sceneName(), "MainMenuScene");
    play(15); // to the end of the opening's fifth of a second
    EXPECT_EQ(sceneName(), "MainTitleScene");

    game().tutorialStage = TUTORIAL_WELCOME;
    visit();
    pressBack();
    // Ending the lesson shows that the press was dropped, not merely held: nothing happens in the
    // frames that follow.
    game().tutorialStage = TUTORIAL_OFF;
    play(2);
    EXPECT_EQ(sceneName(), "MainMenuScene");
}

TEST_F(Hub, TheButtonsComeBackWhereverAListIsClosed) {
    visit();
    for (const char* list : {"ui-sc_rank.png", "ui-sc_status.png"}) {
        press(list);
        EXPECT_FALSE(find("mm-bt1.png"));
        tap(onWindow(0.5f, 1) - units(0, 80)); // the header's lowest band
        play(1);
        EXPECT_TRUE(find("mm-bt1.png")) << list;
    }
}

TEST_F(Hub, RecruitingCostsJewelsAndBringsTheSpecialCharacter) {
    game().TodaySpecial = CHAR_ROBOT;
    // One jewel short of the price of 45. The refusal must leave the market without offers, and
    // its popup has to be closed before the next attempt.
    game().MyJewel = 44;
    visit();
    press("mm-bt2-1.png");
    press("45");
    EXPECT_EQ(timesHeard("buy-fail.mp3"), 1);
    EXPECT_FALSE(hasMarketOffers(game()));
    press("OK");

    // Exactly the price is enough and leaves 0. The special character takes the first offer, and
    // clearing TodaySpecial marks it as used.
    game().MyJewel = 45;
    press("mm-bt2-1.png");
    press("45");
    EXPECT_EQ(game().MyJewel, 0);
    EXPECT_EQ(game().Market_Sell_Player[0].name, CHAR_ROBOT);
    EXPECT_EQ(game().TodaySpecial, 0);

    // Emptying the offers does not bring the recruiting proposal back; the button now answers with
    // a message instead.
    for (PlayerStrt_& offer : game().Market_Sell_Player) offer.name = CHAR_NONE;
    press("mm-bt2-1.png");
    EXPECT_TRUE(find(kMarketStillOpen.english));
}

TEST_F(Hub, TheNewsRunsInsideTheWindowClearOfEveryButton) {
    for (const TestWindow& window : kBothWindows) {
        setWindow(window);
        loadSheet("mm-sheet-");
        game().TodaySpecial = CHAR_MERCENARY_4;
        game().R2B2Sig = 1;
        visit();
        const Node* strip = nullptr;
        director().runningScene()->walk(Node::Walk::Shown, [&](Node& node) {
            const auto* label = dynamic_cast<Label*>(&node);
            if (!label || !label->text().starts_with("BREAKING NEWS")) return;
            // Climbs from the label and searches the direct children of each ancestor, so the bar
            // nearest to the text is the one found.
            for (const Node* up = node.parent(); up && !strip; up = up->parent()) {
                for (const auto& child : up->children()) {
                    const auto* sprite = dynamic_cast<const Sprite*>(child.get());
                    if (sprite && sprite->frameName() == "ui-bar1.png") strip = sprite;
                }
            }
        });
        // Must be an ASSERT, because the next line dereferences the strip.
        ASSERT_NE(strip, nullptr);
        const Rect news = strip->worldBox();
        EXPECT_GE(news.y, 0);
        EXPECT_LE(news.top(), window.size.height);
        // The robot bobs: follow it through a whole bob.
        for (int frame = 0; frame < 40; ++frame, play(1)) {
            // Button boxes are read anew in each frame, while the strip's box is taken once. Only
            // heights are compared, so a button beside the strip at the same height fails too.
            // With a strip from 100 to 120, a button whose top is at 100 passes.
            director().runningScene()->walk(Node::Walk::Shown, [&](Node& node) {
                if (!dynamic_cast<Button*>(&node)) return;
                const Rect button = node.worldBox(); // touching edges cover nothing
                EXPECT_TRUE(news.y >= button.top() || news.top() <= button.y)
                    << window.size.width << " frame " << frame << " button at " << button.x << ", " << button.y;
            });
        }
    }
}

// Sound and action are judged apart: a press may be silent and idle, or sound and still do
// nothing, as with the trophy behind a popup.
TEST(HubRules, EachButtonHasItsOwnGuards) {
    struct Case {
        HubButton button;
        unsigned obstacles;
        int stage;
        bool sounds, acts;
        int subStep = 0;
    };
    // The last field matters only in some lessons: Start in the welcome stage is refused at
    // sub-step 1 and acts at 2, while in the status stage 2 is refused as well.
    constexpr Case kCases[] = {
        {HubButton::Start, BY_OPENING, TUTORIAL_OFF, false, false},
        {HubButton::BuyGems, BY_EXTRAS, TUTORIAL_OFF, true, true},
        {HubButton::Trophy, BY_POPUP, TUTORIAL_OFF, true, false},
        {HubButton::Standings, 0, TUTORIAL_STATUS, false, false},
        {HubButton::Players, 0, TUTORIAL_WELCOME, true, false},
        {HubButton::Players, 0, TUTORIAL_STATUS, true, true},
        {HubButton::OtherMarket, 0, TUTORIAL_FIRST_MATCH, false, false},
        {HubButton::Recruit, 0, TUTORIAL_FIRST_MATCH, true, false},
        {HubButton::Recruit, 0, TUTORIAL_FIRST_MATCH, true, true, 1},
        {HubButton::Start, 0, TUTORIAL_WELCOME, false, false, 1},
        {HubButton::Start, 0, TUTORIAL_WELCOME, true, true, 2},
        {HubButton::Start, 0, TUTORIAL_STATUS, false, false, 2},
        {HubButton::Training, 0, TUTORIAL_SCHEDULE, false, false, 2},
    };
    // The loop must bind by reference, since the trace gets the row's index by subtracting the
    // array's address.
    for (const Case& row : kCases) {
        SCOPED_TRACE(&row - kCases);
        const Verdict verdict = judgePress(row.button, row.obstacles, row.stage, row.subStep);
        EXPECT_EQ(!verdict.sound.empty(), row.sounds);
        EXPECT_EQ(verdict.acts, row.acts);
    }
}

} // namespace
} // namespace mv::app
