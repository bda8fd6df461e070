/*
 * Makes scenes by class name from the route table, and gives tools a short cut past the start-up
 * scenes.
 */
#include "app/Scenes.h"

#include "app/Startup.h"
#include "app/TransitPlan.h"
#include "ui/Metrics.h"

namespace mv::app {

std::unique_ptr<Scene> firstScene() {
    return sceneByName(route::LodingScene.name);
}

std::unique_ptr<Scene> sceneByName(std::string_view name) {
    // Installed on each call, so a caller needs no set-up of its own first.
    installRoutes(routeTable());
    return makeScene({name});
}

void skipToGame() {
    prepareRecord();
    loadSheet(kDoorSheet);
    for (const std::string_view sheet : kFirstSheets) loadSheet(sheet);
    for (const std::string_view sheet : {kHubSheet, kMarketSheet, kTrainingSheet, kResultSheet, kGroundSheet}) {
        loadSheet(sheet);
    }
}

} // namespace mv::app
