#pragma once

#include "ui/Widgets.h"

namespace mv::economy {

/// The button that buys what a card shows: the currency's icon (`iconScale` of its natural size) and the price
/// (`priceSize` units); a long price shrinks to stay on the button. All of it keeps its size on every window.
inline Button& addPriceButton(Node& parent, std::string_view currencyIcon, const Words& price, float priceSize,
                              std::function<void()> onPress, Point offset, float iconScale = 1) {
    Button& button =
        addButton(parent, "mk-button_1.png", std::move(onPress), {.offset = offset}).withPressedScale(1.1f);
    addSprite(button, currencyIcon, {.offset = {-38, 1.5f}, .scale = iconScale, .z = 1});
    addLabel(button, price, {.size = priceSize, .fit = {68, 0}}, {.offset = {9, 1.5f}, .z = 1});
    return button;
}

} // namespace mv::economy
