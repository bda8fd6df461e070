#pragma once

#include <array>
#include <optional>

#include "economy/Counter.h"
#include "economy/Exchange.h"
#include "ui/Popup.h"
#include "ui/Screen.h"

namespace mv::economy {

/// The bank's exchange: three packages of jewels to buy with gold, and three to sell.
class MarketExchangeScene : public Screen {
public:
    MarketExchangeScene();

private:
    struct Tab {
        Node* marker = nullptr;
        Sprite* arrow = nullptr;
    };
    /// One side of the bill.
    struct Sum {
        Sprite* icon = nullptr;
        TextLabel* amount = nullptr;
    };

    Tab addTab(Direction direction, float x);
    Sum addSum(const Words& caption, float x);
    void girl1();

    /// Whether a press is taken now; if so it clicks.
    bool acceptPress();
    void BigMenuSelect(Direction direction);
    void SmallMenuSelect(std::optional<int> package);
    void TradeMenuSelect();
    std::optional<Trade> selectedTrade() const;
    void DialogClose();

    void touchesEnded(Touches touches) override;
    void start_BackBt() override;
    void BackPressed() override;
    void plus_Bts() override;

    Counter& m_counter;
    /// Its OK button is twice as large as on the smallest windows; like the message, it is set finer on finer windows.
    static MessagePrint refusalPrint();

    MessagePopup& m_refusal = add<MessagePopup>(301, PopupLook{.tint = kWhite, .opacity = 200}, refusalPrint());
    std::array<Tab, 2> m_tabs; ///< by direction
    Sum m_pay;
    Sum m_get;
    Direction m_direction = Direction::BuyJewels;
};

} // namespace mv::economy
