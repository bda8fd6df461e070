#pragma once

#include <functional>

#include "state/Records.h"
#include "ui/Puppet.h"
#include "ui/Widgets.h"

namespace mv::economy {

/// One player for sale: his figure, his stats and his price. An empty offer shows only an empty stage.
class OfferCard {
public:
    static constexpr std::string_view kBack = "mk-back_1.png";

    /// Builds itself on a carousel's card, with the buy button among its controls.
    OfferCard(Node& card, Node& controls, const PlayerStrt_& offer, std::function<void()> onBuy);

    /// Only the player in the middle moves.
    void setCentred(bool centred);
    /// The card shakes and the player shows off.
    void celebrate();
    void withdrawButton();

private:
    void resetLabel(const PlayerStrt_& offer);

    Node& m_face;
    Sprite& m_back; ///< it alone shakes at a purchase
    Puppet* m_pCardHero = nullptr;
    Button* m_pBuyMenu = nullptr;
};

} // namespace mv::economy
