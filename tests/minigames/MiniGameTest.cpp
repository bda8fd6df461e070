#include "../ui/ScreenTest.h"
#include "drive/Session.h"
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
