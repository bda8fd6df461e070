#pragma once

#include <vector>

#include "engine/Sprite.h"
#include "training/Sessions.h"
#include "ui/Screen.h"

namespace mv::training {

/// Explains the mini-game of the session in the record's `NextScene`. Each touch shows one more picture, and the one
/// after the last starts the game. The brawl runner lays three pages down one over another; the card duel adds three
/// callouts to its picture.
class Mini_RunGame_tutorial : public Screen {
public:
    Mini_RunGame_tutorial();

    void touchesBegan(Touches touches) override;

private:
    void Tutorial();
    void placeCallouts();

    const Session& m_session;
    Sprite* m_pPage = nullptr;
    std::vector<Sprite*> m_callouts;
    int m_iTouchCount = 0;
};

} // namespace mv::training
