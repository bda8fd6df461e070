#pragma once

#include <vector>

#include "training/Sessions.h"
#include "ui/Screen.h"
#include "ui/TextLabel.h"

namespace mv::training {

/// Explains the mini-game of the session in the record's `NextScene`. Each touch shows one more picture, and the one
/// after the last starts the game.
class Mini_RunGame_tutorial : public Screen {
public:
    Mini_RunGame_tutorial();

    void touchesBegan(Touches touches) override;

private:
    void addPages();
    void Tutorial();

    const Session& m_session;
    std::vector<Node*> m_pages;
    TextLabel& m_prompt;
    int m_iTouchCount = 0;
};

} // namespace mv::training
