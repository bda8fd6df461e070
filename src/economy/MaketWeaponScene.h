#pragma once

#include <vector>

#include "notices/AdLayer.h"
#include "ui/Carousel.h"
#include "ui/Popup.h"
#include "ui/Screen.h"

namespace mv::economy {

/// The shop: weapons for gold, red balls and the experience booster for jewels.
class MaketWeaponScene : public Screen {
public:
    MaketWeaponScene();

private:
    struct Card {
        Sprite* back; ///< it alone shakes at a purchase
        TextLabel* owned;
    };

    void addCard(int index);
    void MenuSelect(int index);
    void selectPopOK();

    void start_BackBt() override;
    void BackPressed() override;
    void plus_Bts() override;

    Carousel& m_carousel;
    std::vector<Card> m_cards;
    MessagePopup& m_popup = add<MessagePopup>(
        300, PopupLook{.tint = kWhite, .opacity = 200, .dim = kGreyDim},
        // The message and its OK keep their sizes in units: set finer on finer windows, they stood smaller on a
        // 16:9 window than on a 3:2 one.
        MessagePrint{.text = 26,
                     .koreanText = 26,
                     .buttonPressedScale = 1.1f,
                     // The message keeps its size wherever it stays inside the panel's frame. Hangul fill the
                     // whole em, so the Korean one keeps twice as far in: its long second line would touch the frame.
                     .frame = MessageFrame{.textMargin = isKorean() ? 12.0f : 6.0f}});
    notices::AdLayer& m_advert = addSibling<notices::AdLayer>(*this);
};

} // namespace mv::economy
