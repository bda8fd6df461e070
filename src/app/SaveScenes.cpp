/*
 * Takes the player into the hub behind a shut door, trading the title's sheet for the hub's on the
 * way. One scene reads a stored game in steps, the other writes a new game's first save, and both
 * end in enterHub() unless the load fails.
 */
#include "app/SaveScenes.h"

#include "app/Startup.h"
#include "app/TransitPlan.h"
#include "economy/JewelPackages.h"
#include "engine/Audio.h"
#include "ui/Metrics.h"
#include "ui/Routes.h"

namespace mv::app {

namespace {

constexpr int kLastStep = 14;

void swapTitleForHub(int step) {
    if (step == 1) unloadSheet(kTitleSheet);
    if (step == 2) loadSheet(kHubSheet);
}

void enterHub() {
    audio().playMusic("bgm-menu.mp3", Audio::Repeat::Loop);
    game().NextScene = SCENE_MAIN_MENU;
    openScreen(route::MainMenuScene);
}

} // namespace

SaveLoadScene::SaveLoadScene() {
    if (game().loadedSig == 0) m_load.emplace(saveFolder());
    start(Look::ShutDoor, kLastStep + 1);
}

void SaveLoadScene::doStep(int step) {
    swapTitleForHub(step);
    if (m_load) m_load->step();
}

void SaveLoadScene::next() {
    if (!m_load) return enterHub();
    // A failed load happens after step 2, so the sheet swap has to be undone before the title
    // opens.
    if (m_load->finish(game())) {
        // Jewels the store delivered while the game was closed.
        economy::collectPurchase(game(), host(), saveFolder());
        return enterHub();
    }

    game().damagedSaveFile = m_load->damagedFile();
    unloadSheet(kHubSheet);
    loadSheet(kTitleSheet);
    openScreen(route::MainTitleScene);
}

DataSaveScene::DataSaveScene() : m_save([] { saveFolder().markCurrentVersion(); }) {
    start(Look::ShutDoor, kLastStep + 1);
}

void DataSaveScene::doStep(int step) {
    swapTitleForHub(step);
    // Steps 0 to 13 advance the save; step 14, the last, finishes it.
    step < kLastStep ? m_save.step() : m_save.finish();
}

void DataSaveScene::next() {
    enterHub();
}

} // namespace mv::app
