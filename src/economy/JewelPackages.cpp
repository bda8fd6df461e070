#include "economy/JewelPackages.h"

#include <utility>

#include <fmt/format.h>

#include "state/Saving.h"
#include "state/Wallet.h"

namespace mv::economy {

void requestPurchasing(GameData& data, Host& host, SaveFolder& folder, int jewels) {
    if (data.MyJewel > kMaxMoney - jewels) return;
    data.requestedJewels = jewels;
    // The store may complete it after the game is closed, and the next start must know what to credit.
    static_cast<void>(saveFile_Money(folder, data));
    host.requestPurchasing(fmt::format("jewel{}", jewels));
}

Delivery collectPurchase(GameData& data, Host& host, SaveFolder& folder) {
    if (host.CheckItem() != 1 || data.requestedJewels == 0) return Delivery::None;
    creditJewels(data, std::exchange(data.requestedJewels, 0));
    // The bank leads here without a save, and the gold of a new loan or fund must not reach the disk without it.
    const bool saved = saveGame(folder, data) || saveFile_Money(folder, data);
    host.InitItem();
    return saved ? Delivery::Saved : Delivery::Unsaved;
}

} // namespace mv::economy
