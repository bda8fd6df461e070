/*
 * Drives the desktop host through the calls the game makes and through the dialogs it opens on the
 * overlay. A test finds a label by its text, presses and releases at its centre, plays a frame for
 * the answer to arrive, and then polls the host for the result.
 */
#include "engine/Label.h"
#include "engine/Stage.h"
#include "host/desktop/DesktopHost.h"

namespace mv {

namespace {

struct Desktop : Stage {
    Desktop() { std::filesystem::create_directories(folder); }
    ~Desktop() override { std::filesystem::remove_all(folder); }

    // Searches the overlay, so one must be open. Null means that no shown label has exactly this
    // text; of several, the one walked last wins.
    static const Label* findText(std::string_view text) {
        const Label* found = nullptr;
        director().overlay()->walk(Node::Walk::Shown, [&](const Node& node) {
            if (const auto* label = dynamic_cast<const Label*>(&node); label && label->text() == text) found = label;
        });
        return found;
    }

    static void answer(std::string_view caption) {
        const Point location = findText(caption)->worldBox().centre();
        director().input().press(0, location);
        director().input().release(0, location);
        play(1);
    }

    const std::filesystem::path folder = std::filesystem::absolute("desktop-host");
    DesktopHost host{folder};
};

} // namespace

TEST_F(Desktop, ABackPressServesOnePollOfOneScreen) {
    host.CheckDialog(BACK_MODE_GAME);
    host.pressBack(false);
    EXPECT_EQ(host.CheckDialog(BACK_POLL), 1);
    EXPECT_EQ(host.CheckDialog(BACK_POLL), 0);

    // Naming the mode again drops a press that nobody has polled yet, and so does a change of
    // scene below.
    host.pressBack(false);
    host.CheckDialog(BACK_MODE_GAME);
    EXPECT_EQ(host.CheckDialog(BACK_POLL), 0);

    host.pressBack(false);
    director().replaceScene(std::make_unique<Scene>("Next"));
    play(1);
    EXPECT_EQ(host.CheckDialog(BACK_POLL), 0);
}

TEST_F(Desktop, AsksBeforeQuittingAndOnlyWhereItMay) {
    host.pressBack(false);
    EXPECT_FALSE(director().overlay());
    host.pressBack(true);
    answer("NO");
    EXPECT_FALSE(host.wantsToQuit());
    host.pressBack(true);
    answer("YES");
    EXPECT_TRUE(host.wantsToQuit());
}

TEST_F(Desktop, APurchaseCompletesOnlyWhenConfirmed) {
    host.requestPurchasing("jewel500");
    host.pressBack(false);
    EXPECT_EQ(host.CheckItem(), 0);

    host.requestPurchasing("jewel500");
    EXPECT_TRUE(findText("500 JEWELS"));
    answer("YES");
    EXPECT_EQ(host.CheckItem(), 1);
    host.InitItem();
    EXPECT_EQ(host.CheckItem(), 0);
}

TEST_F(Desktop, AchievementsAndTheBestValueOutliveTheProcess) {
    host.showachi(ACHI_LOAN_TAKEN);
    host.sendScore(900);
    host.sendScore(400);

    // The first host is still alive here, so a second one on the same folder sees only what was
    // written during the calls themselves.
    DesktopHost later(folder);
    later.showmylead(LEAD_TEAM_VALUE);
    EXPECT_TRUE(findText("900"));
    later.showmyachilist(LEAD_TEAM_VALUE);
    // The colour tells earned from unearned: the loan differs from the fund, while the bet, not
    // earned either, matches it.
    EXPECT_NE(findText("Take a loan")->color(), findText("Join a fund")->color());
    EXPECT_EQ(findText("Place a bet")->color(), findText("Join a fund")->color());
}

} // namespace mv
