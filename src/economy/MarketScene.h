#pragma once

#include "tutorial/Scripts.h"
#include "ui/Popup.h"
#include "ui/Screen.h"

namespace mv::economy {

/// The lobby: three stalls that lead to the player market, the shop and the bank.
class MarketScene : public Screen {
public:
    MarketScene();

private:
    void PlayerSelect();
    void visit(Route stall);

    void start_BackBt() override;
    void BackPressed() override;
    void plus_Bts() override;

    MessagePopup& m_popup = add<MessagePopup>(
        100, PopupLook{.opacity = 200},
        MessagePrint{.text = 15,
                     .koreanText = 15,
                     .caption = 15, // on the button, which carries the UI scale
                     .buttonScale = 1.25f,
                     .frame = MessageFrame{.textRise = 0, .buttonsDrop = 0.5f}}); ///< OK under the panel
    tutorial::Tutor& m_tutor = addSibling<tutorial::Tutor>(*this, tutorial::lobby::kScript);
};

} // namespace mv::economy
