#pragma once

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
    void Tutorial();

    const Session& m_session;
    TextLabel& m_prompt;
    int m_iTouchCount = 0;
};

} // namespace mv::training
