/*
 * Builds price buttons on each test window and compares their measured boxes with the sizes of the
 * pictures and with a plain label of the same text and size. The window is set before the sheet is
 * loaded and the layer started, so the measurements belong to that window.
 */
#include <stdexcept>

#include "economy/PriceButton.h"
#include "ui/ScreenTest.h"

namespace mv::economy {
namespace {

class PriceButtonTest : public ScreenTest {
protected:
    // Looks through the direct children only and returns the first label. It returns a reference,
    // so a button without a label has to end in an exception.
    static const TextLabel& priceOn(const Button& button) {
        for (const auto& child : button.children()) {
            if (const auto* label = dynamic_cast<const TextLabel*>(child.get())) return *label;
        }
        throw std::logic_error("a price button without its price");
    }
};

TEST_F(PriceButtonTest, TheButtonItsIconAndItsPriceKeepTheirSizesOnEveryWindow) {
    for (const TestWindow& window : kBothWindows) {
        SCOPED_TRACE(window.uiScale);
        setWindow(window);
        loadSheet("mk-sheet-");
        Layer& layer = start<Layer>();
        const Button& button = addPriceButton(layer, "ui-gold.png", "900", 11, {}, {}, 0.8f);
        const TextLabel& alone = addLabel(layer, "900", {.size = 11});

        EXPECT_NEAR(button.worldBox().width, pictureSize("mk-button_1.png").width, 0.5f);
        EXPECT_NEAR(find("ui-gold.png")->worldBox().width, 0.8f * pictureSize("ui-gold.png").width, 0.5f);
        EXPECT_NEAR(priceOn(button).worldBox().height, alone.worldBox().height, 1);

        const Button& longer = addPriceButton(layer, "ui-gold.png", "999999999999", 11, {}, {});
        EXPECT_LE(priceOn(longer).worldBox().width, longer.worldBox().width) << "a long price shrinks onto it";
    }
}

} // namespace
} // namespace mv::economy
