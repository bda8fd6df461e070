#pragma once

#include "economy/Counter.h"
#include "ui/Screen.h"

namespace mv::economy {

/// The jewel store: six packages that the host's store sells.
class MarketPaymentScene : public Screen {
public:
    MarketPaymentScene();

private:
    void SmallMenuSelect(int package);
    void TradeMenuSelect();
    void BuyCheck();

    void start_BackBt() override;
    void BackPressed() override;

    Counter& m_counter;
    int m_iBuyCooldown = 0; ///< frames until the buy button works again
};

} // namespace mv::economy
