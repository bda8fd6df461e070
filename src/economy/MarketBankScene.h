#pragma once

#include "economy/FundPanels.h"
#include "ui/Screen.h"

namespace mv::economy {

/// The bank's lobby: it leads to the exchange and the loans, and sells the fund itself.
class MarketBankScene : public Screen {
public:
    MarketBankScene();

private:
    void wirePanels();
    /// Whether the lobby, or a panel, takes a press now; if so it clicks.
    bool MenuSelect();
    bool acceptPanelPress();
    /// The form or its keypad; the message leaves the top bar's buttons working.
    bool isFormOpen() const { return m_form.isOpen() || m_keypad.isOpen(); }
    bool isPanelOpen() const { return isFormOpen() || m_message.isOpen(); }

    void offerFund();
    /// The form, the keypad or neither.
    void showPanel(Popup* panel);
    void number_menu(int amount);
    void signUp();
    void refuse(const Words& text);

    void touchesEnded(Touches touches) override;
    void start_BackBt() override;
    void BackPressed() override;
    void plus_Bts() override;

    FundForm& m_form = add<FundForm>(100);
    FundKeypad& m_keypad = add<FundKeypad>(100);
    Node& m_fundTitle = add<Node>(101); ///< once shown it stays, under the top bar's own title
    /// Its message stands lower than usual, under the title, which keeps clear of the frame. Its OK keeps its size in
    /// units: set finer on finer windows, it stood smaller on a 16:9 window than on a 3:2 one.
    MessagePopup& m_message = add<MessagePopup>(
        500, PopupLook{.dim = kGreyDim},
        MessagePrint{.title = {.size = 18, .color = kTitleYellow},
                     .frame = MessageFrame{.titleRise = 0.36f, .textRise = 0.08f, .buttonsDrop = 0.3f}});
    int m_typedAmount = 0;
    /// What the form shows, and so what its OK puts in: the typed amount, once the keypad's OK confirms it.
    int m_deposit = 0;
    bool m_messageJustSaid = false; ///< until the end of the press that said it
};

} // namespace mv::economy
