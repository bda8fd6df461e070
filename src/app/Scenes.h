#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/Layer.h"
#include "ui/Routes.h"

namespace mv::app {

/// Every screen of the game.
std::span<const RouteEntry> routeTable();

/// The scene that the game starts with.
std::unique_ptr<Scene> firstScene();

// For tools and tests.

/// Null when no screen has that class name.
std::unique_ptr<Scene> sceneByName(std::string_view name);
/// Sets up what the start-up scenes do, without playing them, and loads the sheets that transits would bring.
void skipToGame();

} // namespace mv::app
