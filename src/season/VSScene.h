#pragma once

#include "season/BribePanel.h"
#include "tutorial/Scripts.h"
#include "ui/Screen.h"
#include "ui/VersusBoard.h"
#include "ui/Widgets.h"

namespace mv::team {
class InfoLayer;
}

namespace mv::season {

/// The last stop before a match: both line-ups, a chance to change my order, and the bribe.
class VSScene : public Screen {
public:
    VSScene();

    void touchesBegan(Touches touches) override;
    void touchesMoved(Touches touches) override;
    void touchesEnded(Touches touches) override;

private:
    void firstFrame() override;
    void show_StartBt();
    void show_OfferBt();

    bool isCovered() const;
    void Start_Offer();
    void afterOffer();
    void Start_Game();
    void start_BackBt() override;
    void plus_Bts() override;
    void BackPressed() override;

    VersusBoard& m_board;
    Button& m_startButton;
    Button& m_offerButton;
    BribePanel& m_bribe;
    team::InfoLayer& m_playerCard;
    tutorial::Tutor& m_tutor = addSibling<tutorial::Tutor>(*this, tutorial::versus::kScript);
};

} // namespace mv::season
