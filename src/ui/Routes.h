#pragma once

#include <memory>
#include <span>
#include <string_view>

namespace mv {

class Scene;

/// Names a screen, so that screens can open one another without including one another.
struct Route {
    std::string_view name; ///< of the screen's class, and of its scene

    bool operator==(const Route&) const = default;
};

namespace route {

// Start-up and hub.
inline constexpr Route LodingScene{"LodingScene"};
inline constexpr Route StoryScene{"StoryScene"};
inline constexpr Route FstLoader{"FstLoader"};
inline constexpr Route MainTitleScene{"MainTitleScene"};
inline constexpr Route TeamSelectScene{"TeamSelectScene"};
inline constexpr Route SaveLoadScene{"SaveLoadScene"};
inline constexpr Route DataSaveScene{"DataSaveScene"};
inline constexpr Route BridgeScene{"BridgeScene"};
inline constexpr Route MainMenuScene{"MainMenuScene"};

// A match day.
inline constexpr Route ScheduleLayer{"ScheduleLayer"};
inline constexpr Route SelectScene{"SelectScene"};
inline constexpr Route EventSelectScene{"EventSelectScene"};
inline constexpr Route VSScene{"VSScene"};
inline constexpr Route MainGameLayer{"MainGameLayer"};
inline constexpr Route TutorialGameScene{"TutorialGameScene"};
inline constexpr Route ResultScene{"ResultScene"};
inline constexpr Route GetXPScene{"GetXPScene"};
inline constexpr Route PostMatches{"PostMatches"};
inline constexpr Route PostResult{"PostResult"};
inline constexpr Route BetVsScene{"BetVsScene"};
inline constexpr Route BettingResult{"BettingResult"};

// Collections.
inline constexpr Route PlayerDataScene{"PlayerDataScene"};
inline constexpr Route TrophyScene{"TrophyScene"};

// Markets and bank.
inline constexpr Route MarketScene{"MarketScene"};
inline constexpr Route MarketPlayerScene{"MarketPlayerScene"};
inline constexpr Route MaketWeaponScene{"MaketWeaponScene"};
inline constexpr Route MarketBankScene{"MarketBankScene"};
inline constexpr Route MarketExchangeScene{"MarketExchangeScene"};
inline constexpr Route MarketLoanScene{"MarketLoanScene"};
inline constexpr Route MarketPaymentScene{"MarketPaymentScene"};

// Training.
inline constexpr Route TrainScene{"TrainScene"};
inline constexpr Route TrainSelectScene{"TrainSelectScene"};
inline constexpr Route TrainPlayerScene{"TrainPlayerScene"};
inline constexpr Route Mini_RunGame_tutorial{"Mini_RunGame_tutorial"};
inline constexpr Route MiniResultScene{"MiniResultScene"};

// Mini-games.
inline constexpr Route CanonGame{"CanonGame"};
inline constexpr Route DeadBall{"DeadBall"};
inline constexpr Route MiniColorFinder{"MiniColorFinder"};
inline constexpr Route MiniMemoryGame{"MiniMemoryGame"};
inline constexpr Route MiniSpeedTrainGame{"MiniSpeedTrainGame"};
inline constexpr Route MiniTeamGame{"MiniTeamGame"};
inline constexpr Route Mini_BaseBallGame_9{"Mini_BaseBallGame_9"};
inline constexpr Route Mini_BaseBallGame_16{"Mini_BaseBallGame_16"};
inline constexpr Route Mini_CountGame{"Mini_CountGame"};
inline constexpr Route Mini_DropGame{"Mini_DropGame"};
inline constexpr Route Mini_FourColor{"Mini_FourColor"};
inline constexpr Route Mini_JumpGame{"Mini_JumpGame"};
inline constexpr Route Mini_RunGame{"Mini_RunGame"};
inline constexpr Route Mini_TwoColor{"Mini_TwoColor"};
inline constexpr Route MoleGame{"MoleGame"};

} // namespace route

/// A row of the table that the app installs at launch.
struct RouteEntry {
    Route route;
    void (*build)(Scene& scene);
};

void installRoutes(std::span<const RouteEntry> table);

/// Builds the screen's scene. Null, with an error in the log, for a route that the table lacks.
std::unique_ptr<Scene> makeScene(Route route);

/// Replaces the running scene, and nothing more; screens mostly use their own `leaveTo`. False for an unknown route.
bool openScreen(Route route, float crossFadeSeconds = 0);

} // namespace mv
