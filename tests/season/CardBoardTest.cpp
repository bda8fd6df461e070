/*
 * Plays touches straight into a CardBoard, with no screen around it, and checks where the cards
 * end up. A drag is a press, two moves and a release; its effect is read back from the slots, the
 * column and the outcome that release returns. The fixture deals the same board before each test,
 * and the expected lists count from that deal.
 */
#include <gmock/gmock.h>

#include "season/CardBoard.h"

namespace mv::season {
namespace {

using testing::ElementsAre;
using Outcome = CardBoard::Outcome;

constexpr int kEmpty = -1;
constexpr int kCardOutForTheSeason = 4;

/// Seven open slots. Cards 0 and 1 stand in the first two; 2, 3 and 4 wait in the column.
class CardBoardTest : public testing::Test {
protected:
    CardBoardTest() {
        for (const int card : {0, 1}) m_board.putInSlot(card, card);
        for (const int card : {2, 3, 4}) m_board.addToColumn(card);
    }

    Point slot(int index) const { return m_board.slotPosition(index); }
    Point row(int index) const { return m_board.rowPosition(index, 0); }

    // The default first move goes sideways, which lifts the card. A steeper one such as {10, 40}
    // scrolls instead, and turning sideways afterwards lifts nothing.
    CardBoard::Release drag(Point from, Point to, Point firstMove = {45, 0}) {
        m_board.press(from, 0);
        m_board.move(from + firstMove);
        m_board.move(to);
        return m_board.release(to);
    }

    // Reads eight slots, one more than are open, so that the locked slot 7 is seen to stay empty.
    std::vector<int> slots() const {
        std::vector<int> cards;
        for (int i = 0; i < 8; ++i) cards.push_back(m_board.cardInSlot(i).value_or(kEmpty));
        return cards;
    }

    CardBoard m_board{{.column = {20, 0, 140, 220}, .listTop = 235, .firstSlot = {216, 218}, .openSlots = 7},
                      [](int card) { return card != kCardOutForTheSeason; }};
};

TEST_F(CardBoardTest, CardsMoveBetweenColumnAndSlots) {
    EXPECT_EQ(drag(row(1), slot(6)).outcome, Outcome::Dropped);
    // Cards 0 and 1 swap, so the next drag from slot 0 carries card 1 to the empty slot 2.
    drag(slot(0), slot(1));
    drag(slot(0), slot(2));
    EXPECT_THAT(slots(), ElementsAre(kEmpty, 0, 1, kEmpty, kEmpty, kEmpty, 3, kEmpty));

    // Card 0 is dropped on the first row but joins the column at its end.
    drag(slot(1), row(0));
    EXPECT_THAT(m_board.column(), ElementsAre(2, 4, 0));
    EXPECT_EQ(m_board.emptySlots(), 5);
}

TEST_F(CardBoardTest, ARefusedDragChangesNothing) {
    const struct {
        const char* what;
        Point from, to;
        Point firstMove{45, 0};
    } drags[] = {
        {"onto a taken slot", row(0), slot(0)},
        {"onto a locked slot", row(0), slot(7)},
        {"from a slot to a locked one", slot(0), slot(7)},
        {"off the grid's far side", slot(0), {600, 218}},
        {"a player who is out", row(2), slot(3)},
        {"a scroll that turns sideways", row(0), slot(3), {10, 40}},
    };
    const std::vector<int> before = slots();
    for (const auto& [what, from, to, firstMove] : drags) {
        EXPECT_NE(drag(from, to, firstMove).outcome, Outcome::Tapped) << what;
        EXPECT_EQ(slots(), before) << what;
        EXPECT_THAT(m_board.column(), ElementsAre(2, 3, 4)) << what;
    }
}

TEST_F(CardBoardTest, ADropBetweenFourSlotsSwapsOnce) {
    m_board.putInSlot(5, 5);
    m_board.putInSlot(6, 6);
    m_board.putInSlot(3, 7);
    // The midpoint of slots 0 and 6 also lies between 1 and 5. Slot 0 comes first and takes card
    // 7, and its card 0 goes to slot 3.
    drag(slot(3), (slot(0) + slot(6)) / 2);
    EXPECT_THAT(slots(), ElementsAre(7, 1, kEmpty, 0, kEmpty, 5, 6, kEmpty));
}

TEST_F(CardBoardTest, AShortMoveIsATapOnTheRowScrolledUnderTheFinger) {
    // Scrolled by two rows, the first row's place holds the column's third card, 4.
    m_board.press(row(0), 2 * CardBoard::kRowPitch);
    m_board.move(row(0) + Point{20, 0});
    const auto [outcome, card] = m_board.release(row(0));
    EXPECT_EQ(outcome, Outcome::Tapped);
    EXPECT_EQ(card, kCardOutForTheSeason);
}

TEST_F(CardBoardTest, ATouchInTheColumnBesideEveryRowsNameTakesNoCard) {
    const Point beyondTheName = row(0) + Point{1.6f * CardBoard::kCardSize, 0};
    ASSERT_LT(beyondTheName.x, m_board.layout().column.right());
    m_board.press(beyondTheName, 0);
    EXPECT_EQ(m_board.release(beyondTheName).outcome, Outcome::Nothing);
}

} // namespace
} // namespace mv::season
