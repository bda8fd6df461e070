/*
 * Turns one finger's press, moves and release into taps and card moves between a column and a grid
 * of slots. press() notes which row or slot was hit, move() decides whether that becomes a drag,
 * and release() carries out the drop and resets the mode. Until the release a lifted card keeps
 * its old place in the data; only the two drop methods change it. The mode and index together name
 * the held card, so the index means nothing while the mode is None.
 */
#include "season/CardBoard.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace mv::season {
namespace {

// More than half the diagonal between slots, about 36.8 units, so no gap is left inside the grid,
// and a touch can be in reach of several slots.
constexpr float kSlotReach = 40;
constexpr float kGridMargin = 30;
constexpr float kDragDistance = 30; ///< a shorter way is still a tap
constexpr float kSidewaysBias = 5;  ///< when in doubt, the list scrolls
// A row's portrait stands left of the header's middle, its name box under the rest of the header.
constexpr Point kFirstRowInset{70 - 0.8f * CardBoard::kCardSize, CardBoard::kRowPitch - 15};
constexpr float kRowReachLeft = 0.5f * CardBoard::kCardSize;

} // namespace

CardBoard::CardBoard(const Layout& layout, std::function<bool(int)> canLift)
    : m_layout(layout), m_canLift(std::move(canLift)) {}

int CardBoard::emptySlots() const {
    // Closed slots behind the open ones are left out; openSlots must not exceed the size of the
    // array.
    return static_cast<int>(std::count(m_slots.begin(), m_slots.begin() + m_layout.openSlots, std::nullopt));
}

Point CardBoard::slotPosition(int slot) const {
    const int column = slot % kSlotColumns;
    const int row = slot / kSlotColumns;
    // Upwards is positive, so lower rows subtract: slot 7 is column 2, row 1 and lies at firstSlot
    // + (110, -49).
    return m_layout.firstSlot + Point{column * kSlotPitch.x, -row * kSlotPitch.y};
}

Point CardBoard::rowPosition(int row, float scroll) const {
    return {m_layout.column.x + kFirstRowInset.x, m_layout.listTop - kFirstRowInset.y - row * kRowPitch + scroll};
}

void CardBoard::press(Point touch, float scroll) {
    if (m_iDragMode != DragMode::None) return;
    if (m_layout.column.contains(touch)) {
        for (int row = 0; row < std::ssize(m_column); ++row) {
            const Point card = rowPosition(row, scroll);
            // Rows are 54.6 units apart and a card reaches 21 up and down, so at most one row
            // matches and the loop needs no break.
            if (std::abs(touch.y - card.y) > kCardSize / 2) continue;
            if (touch.x < card.x - kRowReachLeft || touch.x > card.x + m_layout.rowReach) continue;
            m_iDragMode = DragMode::RowPressed;
            m_iDragIndex = row;
            m_ptDragStart = touch;
        }
    } else if (const auto slot = slotNear(touch, [this](int slot) { return m_slots[slot].has_value(); })) {
        m_iDragMode = DragMode::SlotPressed;
        m_iDragIndex = *slot;
        // A slot's drag is measured from its middle, not from the touch: a finger landing 20 units
        // off needs just over 10 more outwards to lift the card.
        m_ptDragStart = slotPosition(*slot);
    }
}

void CardBoard::move(Point touch) {
    if (distance(touch, m_ptDragStart) <= kDragDistance) return;
    if (m_iDragMode == DragMode::SlotPressed) m_iDragMode = DragMode::SlotDragged;
    if (m_iDragMode == DragMode::RowPressed) {
        const Point way = touch - m_ptDragStart;
        // A way of (34, 28) lifts the card, as 34 > 28 + 5; (32, 28) does not, and the mode falls
        // to None, so the rest of the touch does nothing here.
        const bool sideways = std::abs(way.x) > std::abs(way.y) + kSidewaysBias;
        m_iDragMode = sideways && m_canLift(heldCard()) ? DragMode::RowDragged : DragMode::None;
    }
}

CardBoard::Release CardBoard::release(Point touch) {
    if (m_iDragMode == DragMode::None) return {};
    // Has to be read before the mode is reset and before a drop moves the card, since heldCard()
    // depends on both.
    const int card = heldCard();
    switch (std::exchange(m_iDragMode, DragMode::None)) {
        case DragMode::RowDragged: dropRowCard(touch); return {Outcome::Dropped, card};
        case DragMode::SlotDragged: dropSlotCard(touch); return {Outcome::Dropped, card};
        case DragMode::RowPressed: return {m_layout.column.contains(touch) ? Outcome::Tapped : Outcome::Nothing, card};
        default: return {gridArea().contains(touch) ? Outcome::Tapped : Outcome::Nothing, card};
    }
}

std::optional<int> CardBoard::liftedCard() const {
    if (m_iDragMode != DragMode::RowDragged && m_iDragMode != DragMode::SlotDragged) return std::nullopt;
    return heldCard();
}

Rect CardBoard::gridArea() const {
    const Point first = m_layout.firstSlot;
    const Point last = slotPosition(kMaxSquadSize - 1);
    return Rect::around((first + last) / 2, {last.x - first.x + 2 * kGridMargin, first.y - last.y + 2 * kGridMargin});
}

std::optional<int> CardBoard::slotNear(Point touch, const std::function<bool(int)>& test) const {
    // The lowest-numbered match wins, not the nearest: 30 units right of slot 0, slot 0 is taken
    // before slot 1, which is only 25 away.
    for (int slot = 0; slot < m_layout.openSlots; ++slot) {
        if (test(slot) && distance(touch, slotPosition(slot)) <= kSlotReach) return slot;
    }
    return std::nullopt;
}

int CardBoard::heldCard() const {
    const bool fromColumn = m_iDragMode == DragMode::RowPressed || m_iDragMode == DragMode::RowDragged;
    return fromColumn ? m_column[m_iDragIndex] : *m_slots[m_iDragIndex];
}

void CardBoard::dropRowCard(Point touch) {
    const auto target = slotNear(touch, [this](int slot) { return !m_slots[slot]; });
    // The reach of 40 sticks out past the grid's margin of 30, so the area is tested too. Without
    // a free slot the card stays in its row.
    if (!target || !gridArea().contains(touch)) return;
    m_slots[*target] = m_column[m_iDragIndex];
    m_column.erase(m_column.begin() + m_iDragIndex);
}

void CardBoard::dropSlotCard(Point touch) {
    if (gridArea().contains(touch)) {
        // The first open slot in reach takes the card and gives up its own: a drop makes one swap, never a chain.
        const auto target = slotNear(touch, [this](int slot) { return slot != m_iDragIndex; });
        // Swapping with an empty slot simply moves the card there.
        if (target) std::swap(m_slots[*target], m_slots[m_iDragIndex]);
    } else if (touch.x < m_layout.column.right()) {
        // Only the x counts here, and the card goes to the end of the column, not back to its
        // former row. Dropped further right, it stays in its slot.
        m_column.push_back(*std::exchange(m_slots[m_iDragIndex], std::nullopt));
    }
}

} // namespace mv::season
