#pragma once

#include <functional>
#include <vector>

#include "engine/Layer.h"
#include "ui/Paging.h"

namespace mv {

/// A row of cards to swipe through. The one in the middle has its full size; the others shrink and fade.
class Carousel : public Layer {
public:
    struct Setup {
        int count = 1;
        float pitch = 1;              ///< in points: usually the width of a card
        float shortestSwipe = 20;     ///< in units
        bool longDragsSkip = false;   ///< a drag of more than one pitch lands where it ends, not on the next card
        float y = 0;                  ///< of the cards' middle, in units above the window's
        std::optional<float> dotsY{}; ///< likewise, of a row of page dots
        /// Where the first dot stands, in dot widths right of the middle; the row is centred without it.
        std::optional<float> firstDot{};
        bool recedes = true; ///< the cards beside the middle one shrink and fade with their distance
        /// Where a finger must come down, in points across the window's middle, for the cards to follow it; a
        /// swipe that starts elsewhere still turns a card. Without it the whole window drags.
        std::optional<float> dragWidth{};
    };

    explicit Carousel(const Setup& setup);

    /// Add a card's contents to this. Its origin is the middle of the card.
    Node& card(int index) const { return *m_cards[index].node; }
    /// The part of it that shows only while the card is in the middle: for its button.
    Node& controls(int index) const { return *m_cards[index].controls; }

    bool isCentred(int index) const { return m_paging.centredPage() == index; }
    int page() const { return m_paging.page(); }

    /// While this says so, as under a popup, the cards do not follow the finger.
    std::function<bool()> isLocked;
    /// Runs when a finger lets go.
    std::function<void()> onRelease;

    void touchesBegan(Touches touches) override;
    void touchesMoved(Touches touches) override;
    void touchesEnded(Touches touches) override;

private:
    struct Card {
        Node* node;
        Node* controls;
        Node* dot;
    };

    void scalecontrol();

    Paging m_paging;
    bool m_recedes;
    std::optional<float> m_dragWidth;
    std::vector<Card> m_cards;
    int m_finger = 0;
};

} // namespace mv
