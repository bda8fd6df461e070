#include "app/Scenes.h"

#include "ui/Routes.h"

namespace mv::app {

std::unique_ptr<Scene> firstScene() {
    return makeScene(route::LodingScene);
}

std::unique_ptr<Scene> sceneByName(std::string_view name) {
    return makeScene({name});
}

void skipToGame() {}

} // namespace mv::app
