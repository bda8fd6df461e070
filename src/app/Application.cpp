/*
 * Picks the design area for a window and carries the game through launch, background, foreground
 * and shutdown. The constructor sets up the device, fresh game data and the save folder before it
 * asks for the first scene. Shutdown sends its notification first, then resets the director, and
 * only then unloads the frames. One flag pairs the background and foreground calls, so a repeated
 * call does nothing.
 */
#include "app/Application.h"

#include "app/Scenes.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/FrameCache.h"
#include "engine/Notifications.h"
#include "state/GameData.h"
#include "state/SaveFolder.h"

namespace mv::app {

Size designSizeFor(Size frame) {
    const float width = frame.width;
    const bool sixteenByTen = width / frame.height == 1.6f;
    if (width <= 400) return {256, 192};
    if (width <= 800) return {480, 320};
    if (width <= 960) return {960, 640};
    if (width <= 1024) return {1024, 768};
    // Must come before the next bound, which would give 1136 the 1280 area. There, 1280 by 800
    // keeps its 800 height, while 1366 by 768 gets 1280 by 720.
    if (width == 1136) return {1136, 640};
    if (width <= 1500) return {1280, sixteenByTen ? 800.0f : 720.0f};
    if (width == 2048) return {2048, 1536};
    return {1920, sixteenByTen ? 1200.0f : 1080.0f};
}

Application::Application(Size frame, Device machine) {
    device() = std::move(machine);
    game() = {};
    openSaveFolder(device().writableFolder);
    director().setWindowSize(designSizeFor(frame));
    director().replaceScene(firstScene());
}

Application::~Application() {
    postNotification(kWillQuit);
    director().reset();
    frames().unloadAll();
}

void Application::enterBackground() {
    if (std::exchange(m_inBackground, true)) return;
    director().input().cancelAll();
    director().pause();
    audio().pauseMusic();
    audio().stopAllEffects();
}

void Application::enterForeground() {
    if (!std::exchange(m_inBackground, false)) return;
    director().resume();
    audio().resumeMusic();
    // Nobody wants to come back to a brawl that is already under way.
    if (game().brawlSig == 1) game().pauseSig = 1;
}

} // namespace mv::app
