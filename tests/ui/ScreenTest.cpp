/*
 * Checks what the base Screen does for its subclasses, by way of a small Shop: the top bar, the
 * back key and button, leaving through the closing door, and the warning about failed saves. A
 * test starts a Shop on the fixture's director, acts on it, and plays a counted number of frames
 * before it looks at the scene, the record or the sounds.
 */
#include "ui/ScreenTest.h"

#include "ui/SaveWarning.h"

namespace mv {
namespace {

// Counts button presses and touches in one number, so a 0 proves that neither got through.
class Shop : public Screen {
public:
    Shop() : Screen(SCENE_PLAYER_MARKET) {
        // Runs after the base constructor, so the top bar can show this sum only if it reads the
        // record later than that.
        game().MyGold = 999'999'999;
        addButton(*this, "ui-selectbt.png", [this] { ++presses; });
    }

    void start_BackBt() override { leaveTo(route::MainMenuScene); }
    void touchesEnded(Touches) override { ++presses; }

    using Screen::m_bReady;
    int presses = 0;
};

// Plain layers stand in for the destinations, so that leaving can be followed by the scene's name
// alone.
constexpr RouteEntry kRoutes[] = {{route::BridgeScene, buildScene<Layer>}, {route::MainMenuScene, buildScene<Layer>}};

TEST_F(ScreenTest, TopBarShowsWhatTheScreenBookedWhileItWasBuilt) {
    game().Market_Refresh = 1;
    game().textLanguage = LANG_KOREAN;
    start<Shop>();
    EXPECT_TRUE(find("999999999"));
    EXPECT_TRUE(find("PLAYER MARKET"));
    EXPECT_TRUE(find("1 일 남음"));
}

TEST_F(ScreenTest, TheBoosterCaptionSitsInsideItsBox) {
    for (const auto& [language, caption] : {std::pair{LANG_ENGLISH, "DAYS LEFT"}, std::pair{LANG_KOREAN, "일 남음"}}) {
        game().textLanguage = language;
        start<Shop>();
        const Point icon = find("ui-exp2.png")->worldBox().centre();
        Rect box;
        director().runningScene()->walk(Node::Walk::Shown, [&](Node& node) {
            const auto* sprite = dynamic_cast<Sprite*>(&node);
            if (sprite && sprite->frameName() == "ui-backbox.png" && node.worldBox().contains(icon))
                box = node.worldBox();
        });
        const Node* label = find(caption);
        ASSERT_TRUE(label && box.height > 0) << caption;
        EXPECT_GE(label->worldBox().y, box.y) << caption;
        EXPECT_LE(label->worldBox().top(), box.top()) << caption;
    }
}

TEST_F(ScreenTest, BackKeyAndButtonWaitUntilTheScreenIsReady) {
    installRoutes(kRoutes);
    Shop& shop = start<Shop>();
    shop.m_bReady = false;
    pressBack();
    tap("ui-backbt.png");
    ASSERT_EQ(sceneName(), "under test");

    shop.m_bReady = true;
    pressBack();
    EXPECT_EQ(sceneName(), "MainMenuScene");
    EXPECT_EQ(m_host.bannersClosed, 1);
}

TEST_F(ScreenTest, NothingGetsThroughTheClosingDoor) {
    installRoutes(kRoutes);
    Shop& shop = start<Shop>();
    // The first way out wins: the press on the back key and the later door to SCENE_TRAIN must not
    // change where this one leads.
    tap("ui-Chargebt.png");
    tap("ui-selectbt.png");
    pressBack();
    shop.leaveByDoor(SCENE_TRAIN);
    // The door must open even when the screen's own schedule has been cleared.
    shop.unscheduleAll();
    // The two taps and the back key played a frame each, so 29 frames have passed since the first
    // press; three more bring the next scene.
    play(26);
    ASSERT_EQ(sceneName(), "under test");
    EXPECT_EQ(shop.presses, 0);

    play(3);
    EXPECT_EQ(sceneName(), "BridgeScene");
    EXPECT_EQ(game().NextScene, SCENE_JEWEL_STORE);
    EXPECT_EQ(timesHeard("title-bomb.mp3"), 1);
}

TEST_F(ScreenTest, LeavingCutsOffOnlyTheScreensOwnSound) {
    struct Listener : SilentAudio {
        void stopEffect(SoundId id) override { stopped.push_back(id); }
        std::vector<SoundId> stopped;
    } listener;
    installAudio(&listener);
    installRoutes(kRoutes);
    Shop& shop = start<Shop>();
    // Sound ids run on by one, so the kept effect played next gets other + 1.
    const SoundId other = listener.playEffect("button.mp3");
    shop.playKeptEffect("tu-voice.mp3");
    shop.leaveByDoor(SCENE_TRAIN);
    play(35);
    EXPECT_EQ(listener.stopped, std::vector<SoundId>{other + 1});

    // A door told to cut its slam stops that in place of the kept effect, as the next screen opens.
    listener.stopped.clear();
    Shop& next = start<Shop>();
    next.playKeptEffect("tu-voice.mp3");
    next.leaveByDoor(SCENE_TRAIN, TopBarOnLeaving::Hide, SlamOnLeaving::Cut);
    // Played only to learn the latest id: the slam was the sound just before it.
    const SoundId slam = listener.playEffect("button.mp3") - 1;
    play(35);
    EXPECT_EQ(listener.stopped, std::vector<SoundId>{slam});
    // The listener is a local, so the fixture's audio must be back before it goes out of scope.
    installAudio(&m_audio);
}

TEST_F(ScreenTest, ARunOfFailedSavesIsReportedOnce) {
    // Reports one save, then looks for the warning beside a newly started screen. Of two failures
    // in a row only the first warns; a save that succeeds ends the run, so the failure after it
    // warns again.
    const auto warnsAfter = [](bool saved) {
        reportSave(saved);
        return start<Shop>().parent()->findChild<SaveWarning>() != nullptr;
    };
    EXPECT_FALSE(warnsAfter(true));
    EXPECT_TRUE(warnsAfter(false));
    EXPECT_FALSE(warnsAfter(false));
    EXPECT_FALSE(warnsAfter(true));
    EXPECT_TRUE(warnsAfter(false));
}

} // namespace
} // namespace mv
