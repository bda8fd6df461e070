#pragma once

#include "tutorial/Scripts.h"
#include "ui/Screen.h"

namespace mv {
class Button;
class VersusBoard;
} // namespace mv

namespace mv::team {
class InfoLayer;
} // namespace mv::team

namespace mv::betting {

class BetWindow;

/// The two squads of a game that I am not in. Only a bet buys a seat at it.
class BetVsScene : public Screen {
public:
    BetVsScene();

    void touchesBegan(Touches touches) override;
    void touchesMoved(Touches touches) override;
    void touchesEnded(Touches touches) override;

private:
    void firstFrame() override;
    void show_StartBt();
    bool isCovered() const;

    void Start_Offer();
    void Close_Judge();
    void Start_Game();

    void start_BackBt() override;
    void plus_Bts() override;
    void BackPressed() override;

    VersusBoard& m_board;
    Button& m_pBettingBt;
    BetWindow* m_pWindow = nullptr;
    team::InfoLayer& m_playerCard;
    tutorial::Tutor& m_tutor = addSibling<tutorial::Tutor>(*this, tutorial::bet::kScript);
};

} // namespace mv::betting
