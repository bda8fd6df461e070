#pragma once

#include <vector>

#include "ui/Screen.h"

namespace mv {
class Carousel;
class Puppet;
} // namespace mv

namespace mv::app {

/// The eight teams on cards. Choosing one starts a new league.
class TeamSelectScene : public Screen {
public:
    TeamSelectScene();

private:
    void addCard(int team);
    void freezeSideCards();
    void MenuSelect(int team);
    void backToTitle(std::string_view sound);

    void BackPressed() override { backToTitle("touch-start.mp3"); }
    void start_BackBt() override { backToTitle("back-button.mp3"); }
    void plus_Bts() override { audio().playEffect("button.mp3"); }

    Carousel& m_carousel;
    std::vector<Puppet*> m_heroes;
};

} // namespace mv::app
