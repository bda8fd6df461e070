#pragma once

#include <vector>

#include "economy/OfferCard.h"
#include "notices/AdLayer.h"
#include "tutorial/Scripts.h"
#include "ui/Carousel.h"
#include "ui/Popup.h"
#include "ui/Screen.h"

namespace mv::economy {

/// The player market: five offers to swipe through and buy for gold, and new ones for jewels.
class MarketPlayerScene : public Screen {
public:
    MarketPlayerScene();

private:
    void addRefreshButton();
    void scheduleCtrl();

    void MenuSelect(int card);
    void welcome(int card);
    void refuseForGold();
    void MenuSelectRefresh();
    void selectPopOK1();
    void refuseAndAdvertise(const Text& text);

    void start_BackBt() override;
    void BackPressed() override;
    void plus_Bts() override;
    void leaveForHub();

    Carousel& m_carousel;
    std::vector<OfferCard> m_cards;
    MessagePopup& m_pMsgPopup =
        add<MessagePopup>(300, PopupLook{.tint = kWhite, .opacity = 200}); ///< also asks about the refresh
    notices::AdLayer& m_advert = addSibling<notices::AdLayer>(*this);
    tutorial::Tutor& m_tutor = addSibling<tutorial::Tutor>(*this, tutorial::market::kScript);
};

} // namespace mv::economy
