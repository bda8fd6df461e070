#pragma once

#include <filesystem>

#include <unistd.h>

#include "app/Scenes.h"
#include "state/NewGame.h"
#include "state/Saving.h"
#include "ui/SaveWarning.h"
#include "ui/ScreenTest.h"

namespace mv::app {

/// The start-up scenes and the transit over an empty save folder. The screens that they lead to are left blank.
class ShellTest : public ScreenTest {
protected:
    ShellTest() {
        std::filesystem::create_directories(m_folder);
        openSaveFolder(m_folder);
        skipToGame();
        for (const Route blank : {route::MainMenuScene, route::MainGameLayer, route::ResultScene,
                                  route::MarketPaymentScene, route::TrainScene}) {
            m_routes.push_back({blank, buildScene<Layer>});
        }
        m_routes.insert(m_routes.end(), routeTable().begin(), routeTable().end());
        installRoutes(m_routes);
    }

    ~ShellTest() override {
        reportSave(true);
        std::filesystem::remove_all(m_folder);
    }

    static void open(Route route) {
        openScreen(route);
        play(1);
    }

    /// How many frames it takes until that scene runs; -1 when it does not come.
    static int framesUntil(Route route) {
        for (int frame = 0; frame < 3000; ++frame, play(1)) {
            if (sceneName() == route.name) return frame;
        }
        return -1;
    }

    static void startLeague(int gold) {
        Set_Fst_Data(game(), gameRandom(), 3);
        game().MyGold = gold;
    }

    static void saveLeague(int gold) {
        startLeague(gold);
        ASSERT_TRUE(saveGame(saveFolder(), game()));
        saveFolder().markCurrentVersion();
    }

    /// -1 when there is no sound save.
    static int savedGold() {
        const auto data = std::make_unique<GameData>();
        return LoadJob(saveFolder()).finish(*data) ? data->MyGold : -1;
    }

    const std::filesystem::path m_folder =
        std::filesystem::temp_directory_path() / ("morvantle-shell-" + std::to_string(getpid()));
    std::vector<RouteEntry> m_routes;
};

} // namespace mv::app
