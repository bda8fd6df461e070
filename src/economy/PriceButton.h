#pragma once

#include "ui/Widgets.h"

namespace mv::economy {

/// The button that buys what a card shows: the currency's icon and the price. The button is set finer on finer
/// windows, but the icon (`iconScale` of its natural size) and the price (`priceSize` units) keep their size; a long
/// price shrinks to stay on the button.
inline Button& addPriceButton(Node& parent, std::string_view currencyIcon, const Words& price, float priceSize,
                              std::function<void()> onPress, Point offset, float iconScale = 1) {
    const float fine = 1 / uiScale();
    Button& button = addButton(parent, "mk-button_1.png", std::move(onPress), {.offset = offset, .scale = fine})
                         .withPressedScale(1.1f);
    addSprite(button, currencyIcon, {.offset = {-38, 1.5f}, .scale = iconScale / fine, .z = 1});
    addLabel(button, price, {.size = priceSize / fine, .shadowOffset = 1 / fine, .fit = {68, 0}},
             {.offset = {9, 1.5f}, .z = 1});
    return button;
}

} // namespace mv::economy
