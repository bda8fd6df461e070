#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/Geometry.h"
#include "state/GameData.h"

namespace mv::season {

/// A column of cards beside a grid of twenty slots, and what a finger does to them. Cards are just numbers here, and
/// all lengths are units.
class CardBoard {
public:
    static constexpr int kSlotColumns = 5;
    static constexpr Point kSlotPitch{55, 49};
    static constexpr float kCardSize = 42; ///< a portrait
    static constexpr float kRowPitch = 1.3f * kCardSize;

    struct Layout {
        Rect column;     ///< the part of the list that can be touched
        float listTop;   ///< where the rows are measured from: the middle of the list's header
        Point firstSlot; ///< the top left one
        int openSlots = 0;
        /// How far right of a row's portrait a touch still takes it: at least so far that its name is included.
        float rowReach = 1.5f * kCardSize;
    };

    enum class Outcome {
        Nothing,
        Tapped,
        Dropped, ///< wherever it belongs now, which may be where it came from
    };
    struct Release {
        Outcome outcome = Outcome::Nothing;
        int card = 0;
    };

    /// `canLift` says whether a card may leave the column.
    CardBoard(const Layout& layout, std::function<bool(int card)> canLift);

    void addToColumn(int card) { m_column.push_back(card); }
    void putInSlot(int slot, int card) { m_slots[slot] = card; }

    const Layout& layout() const { return m_layout; }
    const std::vector<int>& column() const { return m_column; }
    std::optional<int> cardInSlot(int slot) const { return m_slots[slot]; }
    /// Among the open ones.
    int emptySlots() const;

    Point slotPosition(int slot) const;
    /// Of a row's portrait, when the list is scrolled so far up.
    Point rowPosition(int row, float scroll) const;

    void press(Point touch, float scroll);
    void move(Point touch);
    Release release(Point touch);
    /// The card that follows the finger.
    std::optional<int> liftedCard() const;

private:
    enum class DragMode { None, SlotPressed, RowPressed, RowDragged, SlotDragged };

    Rect gridArea() const;
    /// The first open slot within reach that passes the test.
    std::optional<int> slotNear(Point touch, const std::function<bool(int slot)>& test) const;
    int heldCard() const;
    void dropRowCard(Point touch);
    void dropSlotCard(Point touch);

    Layout m_layout;
    std::function<bool(int)> m_canLift;
    std::vector<int> m_column;
    std::array<std::optional<int>, kMaxSquadSize> m_slots{};

    DragMode m_iDragMode = DragMode::None;
    int m_iDragIndex = 0; ///< a row or a slot
    Point m_ptDragStart;
};

} // namespace mv::season
