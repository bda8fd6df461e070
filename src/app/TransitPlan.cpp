/*
 * Decides what happens between two screens: which sheets go and come, which music plays, whether
 * to save and where to arrive. planTransit() looks up the record's NextScene in a constant table,
 * then adjusts a copy for bets, watched games and the tutorial.
 */
#include "app/TransitPlan.h"

#include <algorithm>

#include "state/GameData.h"

namespace mv::app {

namespace {

// Unloading comes before loading in both programs, so the old sheet makes room for the new one.
constexpr TransitPlan::Program kAroundMatches{.unloadStep = 3, .loadStep = 5, .lastStep = 14};
constexpr TransitPlan::Program kBetweenMenus{.unloadStep = 0, .loadStep = 1, .lastStep = 13};

constexpr TransitPlan toMarket(Route target) {
    return {target, kBetweenMenus, {kHubSheet}, kMarketSheet};
}

/// The result screens book the match. A save before that would keep a day half played.
constexpr TransitPlan toResult(Route target) {
    return {.target = target,
            .program = kAroundMatches,
            .unload = {kGroundSheet},
            .load = kResultSheet,
            .stopsMusic = true,
            .music = "bgm-score.mp3",
            .saves = false};
}

struct Row {
    int code;
    TransitPlan plan;
};

// The hub must stay the first row: planTransit() falls back on it for an unknown code.
constexpr Row kPlans[] = {
    {SCENE_MAIN_MENU,
     {route::MainMenuScene, kAroundMatches, {kResultSheet, kGroundSheet}, kHubSheet, true, "bgm-menu.mp3"}},
    {SCENE_MATCH, {route::MainGameLayer, kAroundMatches, {kHubSheet}, kGroundSheet, true}},
    {SCENE_RESULT, toResult(route::ResultScene)},
    {SCENE_POST_RESULT, toResult(route::PostResult)},

    {SCENE_TRAIN, {route::TrainScene, kBetweenMenus, {kHubSheet}, kTrainingSheet, true, "bgm-train.mp3"}},
    {SCENE_MAIN_MENU_FROM_TRAIN,
     {route::MainMenuScene, kBetweenMenus, {kTrainingSheet}, kHubSheet, true, "bgm-menu.mp3"}},

    {SCENE_MARKET, toMarket(route::MarketScene)},
    {SCENE_PLAYER_MARKET, toMarket(route::MarketPlayerScene)},
    {SCENE_WEAPON_MARKET, toMarket(route::MaketWeaponScene)},
    {SCENE_BANK, toMarket(route::MarketBankScene)},
    {SCENE_JEWEL_STORE, toMarket(route::MarketPaymentScene)},
    {SCENE_MAIN_MENU_FROM_MARKET, {route::MainMenuScene, kBetweenMenus, {kMarketSheet}, kHubSheet}},
};

} // namespace

TransitPlan planTransit(const GameData& data) {
    const Row* found = std::ranges::find(kPlans, data.NextScene, &Row::code);
    const Row& row = found == std::end(kPlans) ? kPlans[0] : *found;

    TransitPlan plan = row.plan;
    // Tests the row's code rather than NextScene, so a code that fell back on the hub also shows
    // an open bet's result. Returns from training or market have codes of their own and are not
    // diverted.
    if (row.code == SCENE_MAIN_MENU && data.betMoney != 0) plan.target = route::BettingResult;
    if (row.code == SCENE_MATCH) {
        plan.taunts = data.watchSig < 1;
        // With watchSig 1 and betMoney 500 the stake is saved back and there is no taunt; with
        // watchSig 0 it is the other way round.
        plan.savesStakeBack = data.watchSig > 0 && data.betMoney > 0;
        if (data.tutorialStage == TUTORIAL_FIRST_MATCH) plan.target = route::TutorialGameScene;
    }
    return plan;
}

} // namespace mv::app
