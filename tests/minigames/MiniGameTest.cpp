#include "../ui/ScreenTest.h"
#include "drive/Session.h"
#include "minigames/FlashPool.h"
#include "minigames/MiniGame.h"

namespace mv::minigames {
namespace {

struct Rules : MiniGame {
    using MiniGame::Booking;
};

/// Every tap scores.
template <Rules::Booking booking>
struct Tapping : MiniGame {
    Tapping() : MiniGame(Backdrop::Sky, booking) {
        addTimeGauge(30);
        addScorePlate();
    }
    void touchesBegan(Touches) override { setScore(score() + 1); }
};

template <bool backWithBar>
struct Gauged : MiniGame {
    Gauged() : MiniGame(Backdrop::None, Booking::AtEnd) { addGauge(55, {}, "mg1_bar2.png", 2, backWithBar); }
};

class MiniGameFrame : public ScreenTest {
protected:
    /// What is booked for three points in time and two under the banner.
    template <Rules::Booking booking>
    int bookedScore() {
        static constexpr RouteEntry kRoutes[] = {{route::MiniResultScene, buildScene<Layer>}};
        installRoutes(kRoutes);
        game().miniScore = 0;
        const MiniGame& running = start<Tapping<booking>>();
        for (int i = 0; i < 3; ++i) tap(windowCentre());
        play(1790);
        EXPECT_FALSE(running.isEnding());
        play(10);
        EXPECT_TRUE(find("TIME OUT!!"));
        for (int i = 0; i < 2; ++i) tap(windowCentre());
        play(60);
        EXPECT_EQ(sceneName(), "MiniResultScene");
        return game().miniScore;
    }
};

TEST_F(MiniGameFrame, TheBookingDecidesWhetherBonusAndLatePointsCount) {
    EXPECT_EQ(bookedScore<Rules::Booking::AtBanner>(), 4);
    EXPECT_EQ(bookedScore<Rules::Booking::AtEnd>(), 5);
}

/// Shows a banner as its caller words it.
struct Announcing : MiniGame {
    Announcing() : MiniGame(Backdrop::None, Booking::AtOnce) {}
    using MiniGame::show_Result;
};

TEST_F(MiniGameFrame, ABannerSlamsDownToThePlainSizeOrToTheInterfacesScale) {
    setWindow({1920, 1080}, 3, 1.5f);
    for (const bool toUiScale : {false, true}) {
        Announcing& game = start<Announcing>();
        game.show_Result({.text = "HURRAY", .entrance = Banner::Entrance::Slam, .slamsToUiScale = toUiScale});
        play(10);
        const Node* banner = find("HURRAY")->parent()->parent();
        EXPECT_FLOAT_EQ(banner->scale(), toUiScale ? 1.5f : 1) << toUiScale;
    }
}

TEST_F(MiniGameFrame, EveryBannersWordStandsAloneOnItsStrip) {
    for (const Banner& banner : {kTimeOutBanner, kWinBanner, kOutBanner, kDrawBanner, kLoseBanner}) {
        Announcing& game = start<Announcing>();
        game.show_Result(banner);
        play(10);
        const Node* word = find(banner.text);
        ASSERT_TRUE(word) << banner.text;
        EXPECT_EQ(word->parent()->children().size(), 1u) << banner.text << " has a twin";
    }
}

/// A flash, started on a window whose interface is scaled by 1.5, swells by the rule that its caller gives until it
/// has faded or stops growing, and stops at its largest size even where the steps add up a hair short of it.
TEST_F(MiniGameFrame, FlashesStartAndSwellAsTheirGameSizesThem) {
    using enum FlashPool::Sizing;
    const struct {
        FlashPool::Sizing sizing;
        float stopsAt, first, second, largest;
    } kCases[] = {
        {WithUi, 2.3f, 0.975f, 1.05f, 2.85f},       {Absolute, 2.3f, 0.65f, 0.7f, 1.9f},
        {Absolute, 1.1f, 0.65f, 0.7f, 1.1f},        {UiStart, 2.3f, 0.975f, 1.025f, 2.225f},
        {UiSwell, 2.3f, 0.975f, 1.5375f, 2.38125f},
    };
    setWindow({1920, 1080}, 3, 1.5f);
    for (const auto& [sizing, stopsAt, first, second, largest] : kCases) {
        Layer& layer = start<Announcing>();
        FlashPool& pool = layer.add<FlashPool>(1, 1, stopsAt, sizing);
        Sprite& flash = pool.addEffect({});
        EXPECT_FLOAT_EQ(flash.scale(), first);
        play(1);
        EXPECT_FLOAT_EQ(flash.scale(), second);
        float seen = 0;
        for (; flash.isVisible(); play(1)) seen = std::max(seen, flash.scale());
        EXPECT_NEAR(seen, largest, 1e-4f);
    }
}

TEST_F(MiniGameFrame, AGaugeStartsItsBarAndWhenAskedItsBackAtTheCallersInset) {
    const auto fromFrame = [](std::string_view picture) {
        return find(picture)->worldBox().x - find("mg1_mg2_gauge_frame.png")->worldBox().x;
    };
    start<Gauged<false>>();
    EXPECT_FLOAT_EQ(fromFrame("mg1_bar2.png"), 2);
    EXPECT_FLOAT_EQ(fromFrame("mg1_mg2_gauge_back.png"), 0);
    start<Gauged<true>>();
    EXPECT_FLOAT_EQ(fromFrame("mg1_mg2_gauge_back.png"), 2);
}

// Bottle rain and the colour finder never hand the back key to the host: it stays with the game, which ignores it.
TEST(MiniGameBackKey, IsTheHostsExceptInTwoGamesThatIgnoreIt) {
    const struct {
        int code;
        const char* game;
        BackKeyMode mode;
    } kGames[] = {
        {TRAIN_POWER_3, "CanonGame", BACK_MODE_HOST},
        {TRAIN_DODGE_3, "Mini_DropGame", BACK_MODE_GAME},
        {TRAIN_TOTAL_3, "MiniColorFinder", BACK_MODE_GAME},
    };
    drive::Session session;
    session.newGame(3);
    for (const auto& [code, name, mode] : kGames) {
        game().NextScene = code;
        game().TrainPlayerId = CHAR_ROSTER_00;
        session.open(name);
        EXPECT_EQ(session.host().backMode, mode) << name;
        session.back();
        session.wait(5);
        EXPECT_EQ(session.screen(), name);
    }
}

} // namespace
} // namespace mv::minigames
