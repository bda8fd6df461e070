#pragma once

#include <optional>
#include <vector>

#include "season/CardBoard.h"
#include "ui/Backdrops.h"
#include "ui/PlayerTile.h"
#include "ui/ScrollList.h"

namespace mv::season {

/// What a screen may set on its board.
struct CardBoardLook {
    std::optional<float> headerX{}; ///< of the list's header, from the window's left edge, in units
    PlayerTileLook tile{};
    /// A list of at most so many cards that a card has come back to loses the row's room below its last card.
    int shortList = 3;
    /// Panels behind the list and the grid; without them a piece of the screen's pattern lies under the list's
    /// header.
    bool panels = true;
    Tiling pattern{}; ///< the screen's background, which that piece continues
    /// How far right of the grid's middle column the board and its buttons reach, in units; else the grid's panel.
    std::optional<float> reach{};
    /// A card that the list hands to a slot knocks as every other drop does; else it goes quietly.
    bool dealKnocks = false;
};

/// Shows a `CardBoard` of players in the window under the title ribbon.
class CardBoardView : public Node {
public:
    static constexpr float kSlotFaceScale = 0.7f; ///< of a portrait on the board

    using Look = CardBoardLook;

    explicit CardBoardView(int openSlots, const Look& look = {});

    /// Where a dropped card has gone.
    enum class Drop {
        IntoSlot,   ///< from the column
        IntoColumn, ///< from a slot
        Around,     ///< back where it was, or from slot to slot
    };

    std::function<void(Character)> onTap;
    std::function<void(Drop)> onDrop;

    /// Deals a card into a slot, or else to the end of the column.
    void characterOrder(Character character, std::optional<int> slot = std::nullopt);
    /// The tapped card's answer.
    void wobble(Character character);
    /// Its card is still wobbling from a tap.
    bool isWobbling(Character character) const;
    /// Reads everybody's injuries from the record again.
    void reset_injury();

    /// Who stands in the open slots; CHAR_NONE in an empty one.
    std::vector<Character> lineup() const;
    int emptySlots() const { return m_board.emptySlots(); }
    bool isEmpty() const { return emptySlots() == m_board.layout().openSlots; }

    Point slotPosition(int slot) const;
    /// The portrait of the first card in sight in the column that may be lifted out of it; nothing without one.
    std::optional<Point> cardToDeal() const;
    /// The first open slot without a card; nothing when every one is taken.
    std::optional<Point> freeSlot() const;
    /// The middle of the free strip under the grid.
    Point buttonRow() const;

    // The screen forwards the touches that it does not keep for a popup.
    void press(Point touch);
    void move(Point touch);
    void release(Point touch);
    void setScrollable(bool scrollable) { m_pListView.setTouchEnabled(scrollable); }

private:
    void addPanels();
    void addGrid();
    /// `cameBack`: a card has just returned from the grid.
    void Change_ContainerSize(bool cameBack);
    /// How far the list has been pushed up, in units.
    float scroll() const;
    /// Puts every card but a lifted one where the board has it.
    void align();

    PlayerTile::Look m_tileLook;
    int m_shortList;
    bool m_panels;
    Tiling m_pattern;
    bool m_dealKnocks;
    CardBoard m_board;
    ScrollList& m_pListView;
    std::vector<PlayerTile*> m_tiles; ///< by the board's card numbers
};

} // namespace mv::season
