/*
 * Looks up a route in the installed table, builds its scene and, in `openScreen`, fades over to
 * it; an unknown route leaves the running scene alone.
 */
#include "ui/Routes.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/Log.h"

namespace mv {

namespace {
// Only a view: the table must outlive every lookup. Until one is installed, no route is found.
std::span<const RouteEntry> installedRoutes;
} // namespace

void installRoutes(std::span<const RouteEntry> table) {
    installedRoutes = table;
}

std::unique_ptr<Scene> makeScene(Route route) {
    const auto entry = std::ranges::find(installedRoutes, route, &RouteEntry::route);
    if (entry == installedRoutes.end()) {
        logError("There is no screen called {}", route.name);
        return nullptr;
    }
    auto scene = std::make_unique<Scene>(route.name);
    entry->build(*scene);
    return scene;
}

bool openScreen(Route route, float crossFadeSeconds) {
    auto scene = makeScene(route);
    if (!scene) return false;
    director().crossFadeTo(std::move(scene), crossFadeSeconds);
    return true;
}

} // namespace mv
