/*
 * Works the player card as a user would, with scripted taps and waits, and checks what it shows,
 * charges and plays. Tests first put a player into my team and adjust the shared game state, then
 * open the card with show_window and read the results back from that state, from the session's
 * sounds or from the nodes on the screen. Others measure the picture and the layout, where boxes
 * have their origin at the lower left.
 */
#include <map>

#include "drive/Sight.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "team/CardPages.h"
#include "team/InfoLayer.h"
#include "team/TeamTest.h"

namespace mv::team {
namespace {

class CardTest : public TeamTest {
protected:
    // Facility level 3 is the least that opens the training page, and the gold covers the
    // trainings tried here. Tests of refusals lower one or the other.
    CardTest() {
        game().FacilityLv = 3;
        game().MyGold = 10'000;
    }

    int animation() const { return session.find<Portrayal>().animation(); }

    InfoLayer& card = stage.card;
};

// Training speed from level 3 costs 3100. Answering NO leaves all 10,000, and paying leaves 6900.
// Another training is then blocked until the 5 days are over.
TEST_F(CardTest, PaidTrainingChargesWhatItShowsAndBlocksTheOthers) {
    PlayerStrt_& player = hire(CHAR_ROSTER_05);
    player.speed.lv = 3;
    card.show_window(kMyTeam, player.name);
    session.run(R"(tap "ui-info_upgrade.png"; tap "ui-info_speed.png"; wait 20; expect "3100"; tap "NO")");
    EXPECT_EQ(game().MyGold, 10'000);
    EXPECT_EQ(animation(), MOVE_RUN);

    // Sounds are counted from the start of the session, so the clicks made so far have to be taken
    // off.
    const int clicks = session.timesPlayed("button.mp3");
    session.run(R"(tap "ui-info_speed.png"; wait 20; tap "3100"; expect MyGold 6900; expect "6900")");
    EXPECT_EQ(player.speed.time, 5);
    EXPECT_EQ(session.timesPlayed("button.mp3"), clicks + 1) << "the speed button clicks, the payment does not";
    EXPECT_EQ(session.timesPlayed("touch-start.mp3"), 1);

    // While speed is in training, power and random open no dialog, and speed tells the days left.
    // The first tap on the close button only leads back to the status page; it takes a second one
    // to shut the card.
    session.run(R"(tap "ui-info_power.png"; tap "ui-info_random.png"; expect no "OK"
                   tap "ui-info_speed.png"; expect "NEED 5 MORE DAY"
                   tap "ui-close.png"; expect no "OK"; expect "ui-info_status.png")");
    EXPECT_EQ(animation(), MOVE_RUN);
    session.tap("ui-close.png");
    EXPECT_FALSE(card.isOpen());
}

TEST_F(CardTest, RefusalsChangeNothing) {
    PlayerStrt_& hero = hire(CHAR_TEAM_HERO);
    // Some rows also fix which reason wins when two apply: a player out for the season is named
    // before the low facility, and a fit player hears that he is strong even with no red balls
    // left. The combo row is one coin short of its price of 6250.
    const struct {
        std::function<void()> setUp;
        const char* taps;
        const char* message;
    } refusals[] = {
        {[&] { game().FacilityLv = 2; }, R"(tap "ui-info_upgrade.png")", "NEED LV.3 FACILITY"},
        {[&] { game().FacilityLv = 2, hero.season_out = 1; }, R"(tap "ui-info_upgrade.png")", "SEASON OUT PLAYER"},
        {[&] { hero.dodge.lv = 10; }, R"(tap "ui-info_upgrade.png"; tap "ui-info_dodge.png")", "ALREADY MAX LV"},
        {[&] { hero.combo.lv = 9, game().MyGold = 6249; },
         R"(tap "ui-info_upgrade.png"; tap "ui-info_combo.png"; wait 20; tap "6250")", "BANKRUPTCY WARNING."},
        {[&] { game().MyHeal = 0; }, R"(tap "ui-info_condition.png")", "YOU STRONG,"},
        {[&] { game().MyHeal = 0, hero.condition = 1; }, R"(tap "ui-info_condition.png")", "NOT ENOUGH"},
    };
    const GameData start = game();
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.message);
        // The set-ups write into the shared state, some of them through hero, so it is put back
        // before each case or the refusals would pile up.
        game() = start;
        refusal.setUp();
        // Taken after the set-up but before the card opens, so that neither opening it nor the
        // refused tap may change anything.
        const GameData before = game();
        card.show_window(kMyTeam, hero.name);
        session.run(
            fmt::format(R"({}; wait 20; expect "{}"; tap "OK"; expect no "OK")", refusal.taps, refusal.message));
        // Compared inside EXPECT_TRUE so that a failure does not print the whole game state.
        EXPECT_TRUE(game() == before);
    }
}

TEST_F(CardTest, ARedBallGetsAPlayerOffTheGroundAndDancing) {
    PlayerStrt_& player = hire(CHAR_ROSTER_03);
    // Copied before the injuries. The recovery must clear both the season's absence and the leg
    // wound to match it again.
    const PlayerStrt_ fit = player;
    player.season_out = 1;
    player.leg_wounded = 4;
    game().MyHeal = 2;
    int changes = 0;
    card.onPlayerChanged = [&] { ++changes; };
    card.show_window(kMyTeam, player.name);
    EXPECT_EQ(animation(), ACT_DOWN);

    session.run(R"(tap "ui-info_condition.png"; wait 20)");
    const int clicks = session.timesPlayed("button.mp3");
    // One of the two balls is used. The long wait reaches into the dance, and 25 steps later the
    // player must be standing idle again.
    session.run(R"(tap "OK"; expect MyHeal 1; wait 160)");
    EXPECT_EQ(session.timesPlayed("button.mp3"), clicks) << "the drink is heard, not a click";
    EXPECT_EQ(session.timesPlayed("recover.mp3"), 1);
    EXPECT_EQ(player, fit);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(session.host().unlocked, std::vector{ACHI_RED_BALL});
    EXPECT_EQ(animation(), ATK_HURRAY_DANCE);
    session.wait(25);
    EXPECT_EQ(animation(), ACT_WAIT);
}

TEST_F(CardTest, ACatcherOutForTheSeasonLiesOnHisChestGearWithinThePicture) {
    PlayerStrt_& catcher = hire(CHAR_ROSTER_21);
    catcher.season_out = 1;
    card.show_window(kMyTeam, catcher.name);
    session.wait(5);
    ASSERT_EQ(animation(), ACT_DOWN);
    const Rect picture = drive::lookFor("ui-info_l_box.png").at(0).box;
    int parts = 0;
    for (const drive::Sighting& seen : drive::look()) {
        // The picture is built from separate sprites, so the parts of the figure are recognised by
        // their file names.
        const bool isPart = seen.kind == drive::Sighting::Kind::Picture &&
                            (seen.name.starts_with("body") || seen.name.find("foot") != std::string::npos ||
                             seen.name.find("hands") != std::string::npos);
        if (!isPart) continue;
        ++parts;
        EXPECT_GE(seen.box.x, picture.x) << seen.name;
        EXPECT_FALSE(seen.name.starts_with("body") && seen.name.ends_with("-3.png")) << "the protector he lies on";
    }
    // Guards the loop above: if the names stopped matching, it would check nothing and still pass.
    EXPECT_GE(parts, 6);
}

TEST_F(CardTest, TheRobotsCogsComeDownByHisLevelAndEveryoneCarriesTheHairOffset) {
    const float unit = game().resolutionFactor;
    // Shifts are in design units and are scaled by the resolution factor below. They change at
    // levels 6, 8 and 9 for the robot, and stay zero for the others even at level 9.
    const struct {
        int id, level;
        Point shift;
    } cases[] = {
        {CHAR_ROBOT, 5, {-5, -38}},    {CHAR_ROBOT, 6, {-21, -38}}, {CHAR_ROBOT, 7, {-21, -38}},
        {CHAR_ROBOT, 8, {-25, -38}},   {CHAR_ROBOT, 9, {-26, -41}}, {CHAR_ROBOT, 10, {-26, -41}},
        {CHAR_MERCENARY_6, 9, {0, 0}}, {CHAR_ROSTER_05, 9, {0, 0}},
    };
    for (const auto& [id, level, shift] : cases) {
        SCOPED_TRACE(fmt::format("{} at {}", id, level));
        PlayerStrt_& player = hire(id);
        player.lv = level;
        card.show_window(kMyTeam, id);
        const aniHero* hero = session.find<Portrayal>().hero();
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(hero->m_iDrawShift, shift * unit);
        EXPECT_EQ(hero->m_ptDrawOffset, (Point{-17, -44} * unit));
        card.colse_window();
    }
}

TEST_F(CardTest, RivalsAndGuestsCanOnlyBeLookedAt) {
    card.show_window(kMyTeam + 1, CHAR_TEAM_HERO);
    session.run(R"(expect "ui-Graph.png"; tap "ui-close.png")");
    EXPECT_FALSE(card.isOpen());

    PlayerStrt_& lender = hire(CHAR_TEAM_HERO);
    lender.pwr.lv = 7;
    // The third argument is the guest whose name is shown, while the figures come from the lender.
    // Level 7 is set on the lender to prove it.
    card.show_window(kMyTeam, lender.name, CHAR_ROSTER_20);
    session.run(fmt::format(R"(expect "{}"; expect "Lv 7"; tap "ui-close.png")",
                            Get_Player_String_Name(kMyTeam, CHAR_ROSTER_20)));
    EXPECT_FALSE(card.isOpen());
}

TEST_F(CardTest, NothingIsDrawnOverTheTitle) {
    const PlayerStrt_& player = hire(CHAR_ROSTER_05);
    for (const int language : {LANG_ENGLISH, LANG_KOREAN}) {
        game().textLanguage = language;
        card.show_window(kMyTeam, player.name);
        session.wait(2);
        const Node* title = nullptr;
        std::vector<std::string> over;
        // The order of the walk stands for the order of drawing: nodes met before the title are
        // ignored, and labels or sprites met after it count as lying over it if their boxes cross.
        stage.parent()->walk(Node::Walk::Shown, [&](Node& node) {
            const auto* label = dynamic_cast<Label*>(&node);
            if (label && (label->text() == "INFORMATION" || label->text() == "정보"))
                title = &node;
            else if (title && (label || dynamic_cast<Sprite*>(&node)) && node.worldBox().intersects(title->worldBox()))
                over.emplace_back(label ? label->text() : dynamic_cast<Sprite&>(node).frameName());
        });
        ASSERT_NE(title, nullptr) << language;
        EXPECT_TRUE(over.empty()) << language << ": " << (over.empty() ? "" : over.front());
        card.colse_window();
    }
}

TEST_F(CardTest, TheRightPanelStaysOffTheRimAndTheCloseButton) {
    card.show_window(kMyTeam, hire(CHAR_ROSTER_05).name);
    session.wait(2);
    std::map<std::string, Rect, std::less<>> boxes;
    stage.parent()->walk(Node::Walk::Shown, [&](Node& node) {
        // emplace keeps the first box for a repeated picture name. A missing picture makes at()
        // throw further down, which fails the test.
        if (const auto* sprite = dynamic_cast<Sprite*>(&node)) boxes.emplace(sprite->frameName(), node.worldBox());
    });
    const Rect panel = boxes.at("ui-info_R_back.png");
    // The profile's frame keeps within the card's inner border; the panel reaches no lower.
    EXPECT_GE(panel.y, boxes.at("ui-info_l_box.png").y);
    EXPECT_FALSE(panel.intersects(boxes.at("ui-close.png")));
}

} // namespace
} // namespace mv::team
