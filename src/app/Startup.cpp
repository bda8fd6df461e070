/*
 * Brings the game from launch to the title in two stepped scenes with the story between them.
 * LodingScene prepares the record, checks that the needed sheets exist and preloads sound behind a
 * splash; FstLoader then sets the starting money and loads the shared sheets. The record must be
 * ready before either scene draws, since its scales decide how large things appear.
 */
#include "app/Startup.h"

#include <stdexcept>

#include <fmt/format.h>

#include "app/Preloads.h"
#include "engine/Assets.h"
#include "engine/Audio.h"
#include "engine/Device.h"
#include "host/Host.h"
#include "state/NewGame.h"
#include "ui/Routes.h"
#include "ui/Widgets.h"

namespace mv::app {

namespace {

constexpr int kStartupSteps = 8;
constexpr int kMusicStep = 1;
constexpr int kEffectSteps = 4; // those after the music's

void requireSheet(std::string_view family) {
    if (isSheetBaked(family)) return;
    throw std::runtime_error(fmt::format("the assets in {} lack the picture sheet {}{}; bake them again", assetFolder(),
                                         family, sheetSuffix()));
}

/// Without them every screen would be blank: better to say so and stop.
void requireFirstSheets() {
    requireSheet(kDoorSheet);
    for (const std::string_view family : kFirstSheets) requireSheet(family);
}

} // namespace

// Upper bounds are inclusive: a window 800 wide gets {1, 1}, one 801 wide gets {2, 1}.
DisplayScales displayScalesFor(float windowWidth) {
    if (windowWidth <= 400) return {0.5f, 1};
    if (windowWidth <= 800) return {1, 1};
    if (windowWidth <= 1400) return {2, 1};
    if (windowWidth <= 2000) return {3, 1.5f};
    return {4, 2};
}

void followDeviceLanguage() {
    game().textLanguage = device().isKorean() ? LANG_KOREAN : LANG_ENGLISH;
}

void prepareRecord() {
    // The reset comes first, because the scales and the language are written into the fresh
    // record.
    Init_GameData(game());
    const DisplayScales scales = displayScalesFor(windowSize().width);
    game().resolutionFactor = scales.resolutionFactor;
    game().uiScale = scales.uiScale;
    followDeviceLanguage();
}

LodingScene::LodingScene() {
    prepareRecord();
    requireFirstSheets();
    host().CheckDialog(BACK_MODE_GAME);
    loadSheet(kDoorSheet);
    addSplash();
    start(Look::BlackOnWhite, kStartupSteps);
}

void LodingScene::addSplash() {
    std::string_view file = "Default-Landscape@2x~ipad.png";
    if (unit() == 1) file = "Default.png";
    if (unit() == 2) file = width() == 1024 ? "Default-Landscape~ipad.png" : "Default-568h@2x.png";

    Sprite& splash = addPicture(*this, file, {.z = 1});
    if (splash.height() > splash.width()) splash.setRotation(-90);
    splash.setScale(1); // pixel for pixel, whatever the interface's scale
    // The smallest windows have no splash of their own, and the finest would stand eight times their size.
    if (unit() < 1) splash.setScale(height() / splash.height());
}

void LodingScene::doStep(int step) {
    if (step == kMusicStep) {
        for (const std::string_view track : kPreloadedMusic) audio().preloadMusic(track);
    } else if (step > kMusicStep && step <= kMusicStep + kEffectSteps) {
        // Deals the effects out in turn: step 2 takes 0, 4, 8 and so on, step 5 takes 3, 7, 11.
        // Together the four steps cover each effect once, whatever the list's length. Steps 0, 6
        // and 7 load nothing.
        for (size_t i = step - kMusicStep - 1; i < kPreloadedEffects.size(); i += kEffectSteps) {
            audio().preloadEffect(kPreloadedEffects[i]);
        }
    }
}

void LodingScene::next() {
    game().NextScene = SCENE_MAIN_MENU;
    openScreen(route::StoryScene);
}

FstLoader::FstLoader() {
    GameData& data = game();
    data.MyGold = kStartingGold;
    data.MyJewel = kStartingJewels;
    data.xp2x = 1;
    data.xp2x_time = 0;
    // Zero means that no game is in memory, which makes SaveLoadScene read the save folder.
    data.loadedSig = 0;
    start(Look::WhiteOnBlack, kStartupSteps);
}

void FstLoader::doStep(int step) {
    // Steps 0 to 3 bring one sheet each; the remaining four only turn the spinner.
    if (step < std::ssize(kFirstSheets)) loadSheet(kFirstSheets[step]);
}

void FstLoader::next() {
    audio().stopMusic();
    game().NextScene = SCENE_MAIN_MENU;
    openScreen(route::MainTitleScene);
}

} // namespace mv::app
