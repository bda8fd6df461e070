#include "app/BridgeScene.h"
#include "app/MainTitleScene.h"
#include "app/SaveScenes.h"
#include "app/Scenes.h"
#include "app/Startup.h"
#include "app/StoryScene.h"
#include "app/TeamSelectScene.h"
#include "app/hub/MainMenuScene.h"
#include "team/CollectionScenes.h"
#include "ui/Screen.h"

namespace mv::app {

namespace {

constexpr RouteEntry kRoutes[] = {
    // Start-up and hub.
    {route::LodingScene, buildScene<LodingScene>},
    {route::StoryScene, buildScene<StoryScene>},
    {route::FstLoader, buildScene<FstLoader>},
    {route::MainTitleScene, buildScene<MainTitleScene>},
    {route::TeamSelectScene, buildScene<TeamSelectScene>},
    {route::SaveLoadScene, buildScene<SaveLoadScene>},
    {route::DataSaveScene, buildScene<DataSaveScene>},
    {route::BridgeScene, buildScene<BridgeScene>},
    {route::MainMenuScene, buildScene<MainMenuScene>},

    // The season.

    // The match.

    // Betting.

    // Collections.
    {route::PlayerDataScene, buildScene<team::PlayerDataScene>},
    {route::TrophyScene, buildScene<team::TrophyScene>},

    // Markets and bank.

    // Training.

    // Mini-games.
};

} // namespace

std::span<const RouteEntry> routeTable() {
    return kRoutes;
}

} // namespace mv::app
