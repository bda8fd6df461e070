#include "../ui/ScreenTest.h"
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

} // namespace
} // namespace mv::minigames
