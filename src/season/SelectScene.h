#pragma once

#include "season/BoardScreen.h"

namespace mv::season {

/// The line-up screen: who of my team plays the coming match, and in which order.
class SelectScene : public BoardScreen {
public:
    SelectScene();

private:
    void game_start() override;
    void start_BackBt() override;
};

} // namespace mv::season
