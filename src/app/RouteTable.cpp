/*
 * Ties each route to the function that builds its scene, and hands the whole table out as a
 * read-only view. Screens can then name a destination by its route alone, as MainTitleScene does
 * with TeamSelectScene and SaveLoadScene, without including the other scene's header. The price is
 * paid here: this one file includes the headers of all the scenes it lists, since buildScene is
 * instantiated for each of those types. The table holds functions and not scenes, so listing a
 * screen here does not build it.
 */
#include "app/BridgeScene.h"
#include "app/MainTitleScene.h"
#include "app/SaveScenes.h"
#include "app/Scenes.h"
#include "app/Startup.h"
#include "app/StoryScene.h"
#include "app/TeamSelectScene.h"
#include "app/hub/MainMenuScene.h"
#include "betting/BetVsScene.h"
#include "betting/BettingResult.h"
#include "economy/MaketWeaponScene.h"
#include "economy/MarketBankScene.h"
#include "economy/MarketExchangeScene.h"
#include "economy/MarketLoanScene.h"
#include "economy/MarketPaymentScene.h"
#include "economy/MarketPlayerScene.h"
#include "economy/MarketScene.h"
#include "match/MainGameLayer.h"
#include "minigames/CanonGame.h"
#include "minigames/ColorLineGame.h"
#include "minigames/DeadBall.h"
#include "minigames/MiniColorFinder.h"
#include "minigames/MiniMemoryGame.h"
#include "minigames/MiniSpeedTrainGame.h"
#include "minigames/MiniTeamGame.h"
#include "minigames/Mini_CountGame.h"
#include "minigames/Mini_DropGame.h"
#include "minigames/Mini_JumpGame.h"
#include "minigames/Mini_RunGame.h"
#include "minigames/MoleGame.h"
#include "minigames/StrikeZoneGame.h"
#include "season/EventSelectScene.h"
#include "season/GetXPScene.h"
#include "season/PostSeasonScenes.h"
#include "season/ResultScene.h"
#include "season/ScheduleLayer.h"
#include "season/SelectScene.h"
#include "season/VSScene.h"
#include "team/CollectionScenes.h"
#include "training/Launcher.h"
#include "training/MiniResultScene.h"
#include "training/TrainPlayerScene.h"
#include "training/TrainScene.h"
#include "training/TrainSelectScene.h"
#include "tutorial/lesson/TutorialGameScene.h"
#include "ui/Screen.h"

namespace mv::app {

namespace {

// A new screen needs its header above, a route and a row here. Every builder has to fit the same
// field of RouteEntry, so the compiler cannot tell when a route is paired with the wrong scene,
// nor does it object to a route listed twice; compare both halves of a row when changing one. The
// route names share a single namespace although the scenes come from several, such as season,
// economy and minigames, so two scenes of the same name would still need different routes. The
// array's length follows from its rows, and the comments between them only group them.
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
    {route::ScheduleLayer, buildScene<season::ScheduleLayer>},
    {route::SelectScene, buildScene<season::SelectScene>},
    {route::EventSelectScene, buildScene<season::EventSelectScene>},
    {route::VSScene, buildScene<season::VSScene>},
    {route::ResultScene, buildScene<season::ResultScene>},
    {route::GetXPScene, buildScene<season::GetXPScene>},
    {route::PostMatches, buildScene<season::PostMatches>},
    {route::PostResult, buildScene<season::PostResult>},

    // The match.
    {route::MainGameLayer, buildScene<match::MainGameLayer>},
    {route::TutorialGameScene, buildScene<tutorial::TutorialGameScene>},

    // Betting.
    {route::BetVsScene, buildScene<betting::BetVsScene>},
    {route::BettingResult, buildScene<betting::BettingResult>},

    // Collections.
    {route::PlayerDataScene, buildScene<team::PlayerDataScene>},
    {route::TrophyScene, buildScene<team::TrophyScene>},

    // Markets and bank.
    {route::MarketScene, buildScene<economy::MarketScene>},
    {route::MarketBankScene, buildScene<economy::MarketBankScene>},
    {route::MarketExchangeScene, buildScene<economy::MarketExchangeScene>},
    {route::MarketPlayerScene, buildScene<economy::MarketPlayerScene>},
    {route::MarketLoanScene, buildScene<economy::MarketLoanScene>},
    {route::MarketPaymentScene, buildScene<economy::MarketPaymentScene>},
    {route::MaketWeaponScene, buildScene<economy::MaketWeaponScene>},

    // Training.
    {route::TrainScene, buildScene<training::TrainScene>},
    {route::TrainSelectScene, buildScene<training::TrainSelectScene>},
    {route::TrainPlayerScene, buildScene<training::TrainPlayerScene>},
    {route::Mini_RunGame_tutorial, buildScene<training::Mini_RunGame_tutorial>},
    {route::MiniResultScene, buildScene<training::MiniResultScene>},

    // Mini-games.
    {route::MiniSpeedTrainGame, buildScene<minigames::MiniSpeedTrainGame>},
    {route::Mini_RunGame, buildScene<minigames::Mini_RunGame>},
    {route::Mini_BaseBallGame_9, buildScene<minigames::Mini_BaseBallGame_9>},
    {route::Mini_BaseBallGame_16, buildScene<minigames::Mini_BaseBallGame_16>},
    {route::MiniTeamGame, buildScene<minigames::MiniTeamGame>},
    {route::Mini_TwoColor, buildScene<minigames::Mini_TwoColor>},
    {route::Mini_FourColor, buildScene<minigames::Mini_FourColor>},
    {route::Mini_CountGame, buildScene<minigames::Mini_CountGame>},
    {route::MiniMemoryGame, buildScene<minigames::MiniMemoryGame>},
    {route::MiniColorFinder, buildScene<minigames::MiniColorFinder>},
    {route::MoleGame, buildScene<minigames::MoleGame>},
    {route::CanonGame, buildScene<minigames::CanonGame>},
    {route::Mini_JumpGame, buildScene<minigames::Mini_JumpGame>},
    {route::DeadBall, buildScene<minigames::DeadBall>},
    {route::Mini_DropGame, buildScene<minigames::Mini_DropGame>},
};

} // namespace

// The span points into the table and copies nothing. That is sound because kRoutes has static
// storage and lives until the program ends, so a caller may keep the span. As a constexpr array it
// is also filled in before any code runs, which lets other static initialisers call this without
// depending on their order. The span carries the length, so callers need no change when rows are
// added.
std::span<const RouteEntry> routeTable() {
    return kRoutes;
}

} // namespace mv::app
