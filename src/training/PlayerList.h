#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/Layer.h"
#include "state/Records.h"

namespace mv {
class ScrollList;
}

namespace mv::training {

/// My players in a column of cards, each with his condition and what ails him.
class PlayerList : public Layer {
public:
    /// The heading's middle is so many units from the window's; the cards hang below it.
    explicit PlayerList(Point heading);

    /// Shows the record's current state.
    void reset_injury();

    /// Runs with the character id of a tapped card.
    std::function<void(int id)> onPick;

    void touchesBegan(Touches touches) override;
    void touchesMoved(Touches touches) override;
    void touchesEnded(Touches touches) override;

private:
    struct Card {
        int id;
        Node* node;
        Node* box;
        Node* conditionBar;
        std::vector<Node*> injuryMarks{};
    };

    void characterOrder(const PlayerStrt_& player);
    void hideCardsUnderHeading();
    static Point placeOf(const Card& card);

    Rect m_area;
    ScrollList& m_pScroll;
    std::vector<Card> m_arrCard;
    const Card* m_pPicked = nullptr; ///< while the touch can still become a tap on it
};

} // namespace mv::training
