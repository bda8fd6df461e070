#pragma once

#include "economy/LoanViews.h"
#include "ui/Popup.h"
#include "ui/Screen.h"

namespace mv::economy {

/// The bank's loan counter: pick something to pledge, read the offer, take the gold.
class MarketLoanScene : public Screen {
public:
    MarketLoanScene();

    void touchesBegan(Touches touches) override;
    void touchesMoved(Touches touches) override;
    void touchesEnded(Touches touches) override;

private:
    /// A finger on an entry, until it lifts or begins to scroll.
    struct Press {
        Touch start;
        int entry;
    };

    void addTabs();
    void addCreditDesk();
    void openTab(LoanTab tab);
    /// Null for none.
    void showOffer(const Pledge* pledge);

    void BigMenuSelect(LoanTab tab);
    void BuyMenuSelect();
    void BuyGemMenuSelect();
    void selectPopOK();
    void selectFullOK();

    void start_BackBt() override;
    void BackPressed() override;
    void plus_Bts() override;

    bool isPopupOpen() const { return m_popup.isOpen() || m_fullPopup.isOpen(); }

    PledgeList& m_list = add<PledgeList>(1);
    OfferPanel& m_panel = add<OfferPanel>(2);
    Node& m_creditDesk = addGroup(*this, {.offset = {-74, 0}, .z = 1});
    MessagePopup& m_popup = add<MessagePopup>(100, PopupLook{.dim = {200}});
    MessagePopup& m_fullPopup = add<MessagePopup>(100, PopupLook{.dim = {200}}); ///< cannot be dismissed, only left
    Button& m_takeButton;
    std::vector<Sprite*> m_openMarks; ///< one on each tab, shown on the open one

    std::vector<Pledge> m_pledges;
    std::optional<Press> m_press;
    std::optional<Pledge> m_offered; ///< always what the panel shows
};

} // namespace mv::economy
