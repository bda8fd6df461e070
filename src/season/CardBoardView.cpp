#include "season/CardBoardView.h"

#include <algorithm>

#include "engine/Audio.h"
#include "ui/Metrics.h"
#include "ui/Widgets.h"

namespace mv::season {
namespace {

// In units.
constexpr float kRibbonBottom = 68; ///< from the window's top, the title band's lower edge: the list's header hangs
                                    ///< from it, as higher up the top bar's band, drawn over the screen, would hide
                                    ///< all but the header's lowest units
constexpr Size kHeader{140, 30};
constexpr float kColumnX = -148; ///< of the header, from the window's middle, where the screen sets no place
constexpr Size kGridPanel{284, 240};
constexpr float kUnderRibbon =
    5; ///< between the title's ribbon and the grid's panel, at the least, its shadow included
constexpr float kFrameOverSlots = 6; ///< between the panel's upper edge and the first row's squares

constexpr int kHeaderZ = 12; ///< rows slide under it, and a lifted card passes over it

float slotHeight() {
    return pictureUnits("ui-se_green.png").height;
}

/// Of a row's name box, right of its portrait's middle.
float nameBoxEnd(const PlayerTileLook& tile) {
    return tile.plateOffset.x + (1 - tile.plateAnchor.x) * pictureUnits("ui-box.png").width;
}

CardBoard::Layout layoutFor(int openSlots, const CardBoardLook& look) {
    const Size window = windowSize() * (1 / unit());
    // The board ends this far right of the header's middle.
    const float boardReach =
        0.95f * kHeader.width + 2 * CardBoard::kSlotPitch.x + look.reach.value_or(kGridPanel.width / 2);
    constexpr float kEdge = 3;
    // Where a screen sets the header, it stays there as long as the board fits in the window.
    const float header =
        std::min(look.headerX.value_or(window.width / 2 + kColumnX), window.width - kEdge - boardReach);
    const PlayerTileLook& tile = look.tile;
    const float top = window.height - kRibbonBottom;
    // The grid hangs from the window's middle, and the whole board sits half a start button low.
    const float startHeight = pictureUnits("ui-se_start.png").height;
    const float designed = window.height / 2 + 4.8f * slotHeight() - CardBoard::kSlotPitch.y - startHeight / 2;
    // The first row's squares never reach under the title's ribbon; on the usual windows they end just at its edge,
    // or, on a board with a panel, as far under the panel's upper frame as on a high window, the frame a little
    // under the ribbon.
    const float frame = look.panels ? kUnderRibbon + kFrameOverSlots : 0;
    const float highest = top - frame - slotHeight() / 2;
    return {.column = {header - kHeader.width / 2, 0, kHeader.width, top - kHeader.height},
            .listTop = top - kHeader.height / 2,
            .firstSlot = {header + 0.95f * kHeader.width, std::min(designed, highest)},
            .openSlots = openSlots,
            .rowReach = std::max(1.5f * CardBoard::kCardSize, nameBoxEnd(tile))};
}

Rect inPoints(const Rect& area) {
    return Rect::around(area.centre() * unit(), area.size() * unit());
}

/// Our panel is too large to take its scale from the screen's design: it is fitted to its area.
void addPanel(Node& parent, const Rect& area, Color tint = kWhite) {
    constexpr std::string_view kPanel = "ui-info_R_back.png";
    const Rect box = inPoints(area);
    const Size natural = pictureSize(kPanel);
    addSprite(parent, kPanel,
              {.at = box.centre(), .scale = {box.width / natural.width, box.height / natural.height}, .tint = tint});
}

} // namespace

CardBoardView::CardBoardView(int openSlots, const Look& look)
    : m_tileLook(look.tile),
      m_shortList(look.shortList),
      m_panels(look.panels),
      m_pattern(look.pattern),
      m_dealKnocks(look.dealKnocks),
      m_board(layoutFor(openSlots, look), [this](int card) { return !m_tiles[card]->isMarkedOut(); }),
      m_pListView(add<ScrollList>(0, inPoints(m_board.layout().column))) {
    addPanels();
    addGrid();
    schedule(&CardBoardView::align);
}

void CardBoardView::addPanels() {
    const Rect column = m_board.layout().column;
    const Point headerBottom = units(column.centre().x, column.top());
    addSprite(*this, "ui-pl_rally.png", {.at = headerBottom, .anchor = kBottomMiddle, .z = kHeaderZ});
    if (!m_panels) {
        // Rows that slide up under the header are hidden there and above it, up to the title's band, whose edge
        // leaves a seam over the header: by a cut of the screen's pattern, in step with the pattern around it.
        const Rect cover =
            inPoints({column.x, column.top(), column.width, windowSize().height / unit() - column.top()});
        Node& backing = addGroup(*this, {.at = cover.centre(), .z = kHeaderZ - 1});
        backing.setContentSize(cover.size());
        backing.setClipsChildren(true);
        addTiledBackground(backing, 0, m_pattern).setPosition(Point{0, 0} - cover.origin());
        return;
    }
    // Both ends of the column's panel lie out of sight.
    addPanel(*this,
             Rect::around(column.centre() + Point{0, kHeader.height / 2}, {column.width + 16, column.height + 70}));
    const float gridMiddle = (m_board.slotPosition(0).y + buttonRow().y / unit()) / 2;
    addPanel(*this, Rect::around({m_board.slotPosition(2).x, gridMiddle}, kGridPanel), {190, 190, 190});
}

void CardBoardView::addGrid() {
    for (int slot = 0; slot < kMaxSquadSize; ++slot) {
        const Point at = slotPosition(slot);
        if (slot % CardBoard::kSlotColumns > 0) addSprite(*this, "ui-se_line.png", {.at = at, .anchor = kRightMiddle});
        if (slot >= CardBoard::kSlotColumns) {
            addSprite(*this, "ui-se_line.png", {.at = at, .anchor = kRightMiddle, .rotation = 90});
        }
        addSlotSquare(*this, slot >= m_board.layout().openSlots, {.at = at, .z = 1});
    }
}

void CardBoardView::characterOrder(Character character, std::optional<int> slot) {
    const int card = static_cast<int>(m_tiles.size());
    const auto style = slot ? PlayerTile::Style::Slot : PlayerTile::Style::Row;
    m_tiles.push_back(&add<PlayerTile>(PlayerTile::kRestingZ, character, style, kSlotFaceScale, m_tileLook));
    if (slot) {
        m_board.putInSlot(*slot, card);
    } else {
        m_board.addToColumn(card);
    }
    Change_ContainerSize(false);
    m_pListView.scrollToTop();
    align();
}

void CardBoardView::wobble(Character character) {
    const auto tile = std::ranges::find(m_tiles, character, &PlayerTile::character);
    if (tile != m_tiles.end()) (*tile)->wobble();
}

bool CardBoardView::isWobbling(Character character) const {
    const auto tile = std::ranges::find(m_tiles, character, &PlayerTile::character);
    return tile != m_tiles.end() && (*tile)->scaleX() != (*tile)->scaleY();
}

void CardBoardView::reset_injury() {
    for (PlayerTile* tile : m_tiles) {
        const auto [id, team] = tile->character();
        if (const PlayerStrt_* player = game().findPlayer(team, id)) tile->injury(*player);
    }
}

std::vector<Character> CardBoardView::lineup() const {
    std::vector<Character> characters(m_board.layout().openSlots);
    for (int slot = 0; slot < std::ssize(characters); ++slot) {
        if (const auto card = m_board.cardInSlot(slot)) characters[slot] = m_tiles[*card]->character();
    }
    return characters;
}

Point CardBoardView::slotPosition(int slot) const {
    return m_board.slotPosition(slot) * unit();
}

std::optional<Point> CardBoardView::cardToDeal() const {
    const std::vector<int>& column = m_board.column();
    for (int row = 0; row < std::ssize(column); ++row) {
        const Point place = m_board.rowPosition(row, scroll());
        if (m_board.layout().column.contains(place) && !m_tiles[column[row]]->isMarkedOut()) return place * unit();
    }
    return std::nullopt;
}

std::optional<Point> CardBoardView::freeSlot() const {
    for (int slot = 0; slot < m_board.layout().openSlots; ++slot) {
        if (!m_board.cardInSlot(slot)) return slotPosition(slot);
    }
    return std::nullopt;
}

Point CardBoardView::buttonRow() const {
    constexpr int kMiddleOfLastRow = 17;
    return slotPosition(kMiddleOfLastRow) - units(0, 1.7f * slotHeight());
}

void CardBoardView::press(Point touch) {
    m_board.press(touch / unit(), scroll());
}

void CardBoardView::move(Point touch) {
    m_board.move(touch / unit());
    if (const auto card = m_board.liftedCard()) {
        m_pListView.endTouch();
        m_tiles[*card]->setLifted(true);
        m_tiles[*card]->setPosition(touch);
    }
}

void CardBoardView::release(Point touch) {
    reset_injury();
    const auto inColumn = [this](int card) { return std::ranges::count(m_board.column(), card) > 0; };
    const std::optional<int> lifted = m_board.liftedCard();
    const bool wasInColumn = lifted && inColumn(*lifted);
    const auto [outcome, card] = m_board.release(touch / unit());
    if (outcome == CardBoard::Outcome::Nothing) return;
    PlayerTile& tile = *m_tiles[card];
    if (outcome == CardBoard::Outcome::Tapped) {
        if (onTap) onTap(tile.character());
        return;
    }
    tile.setLifted(false);
    const bool isInColumn = inColumn(card);
    if (m_dealKnocks || isInColumn || !wasInColumn) audio().playEffect("head-move.mp3");
    tile.setStyle(isInColumn ? PlayerTile::Style::Row : PlayerTile::Style::Slot);
    // The list's length changes only with a card that has left it or come back to it.
    if (isInColumn != wasInColumn) Change_ContainerSize(isInColumn);
    align();
    if (!onDrop) return;
    if (isInColumn == wasInColumn) return onDrop(Drop::Around);
    onDrop(isInColumn ? Drop::IntoColumn : Drop::IntoSlot);
}

void CardBoardView::Change_ContainerSize(bool cameBack) {
    constexpr float kTrim = 30;
    const auto rows = static_cast<float>(m_board.column().size());
    const float pitches = cameBack && rows <= static_cast<float>(m_shortList) ? rows : rows + 1;
    m_pListView.setListHeight((pitches * CardBoard::kRowPitch - kTrim) * unit());
}

float CardBoardView::scroll() const {
    return m_pListView.top() / unit() - m_board.layout().column.top();
}

void CardBoardView::align() {
    const auto place = [this](int card, Point position) {
        if (card != m_board.liftedCard()) m_tiles[card]->setPosition(position * unit());
    };
    int row = 0;
    for (const int card : m_board.column()) place(card, m_board.rowPosition(row++, scroll()));
    for (int slot = 0; slot < kMaxSquadSize; ++slot) {
        if (const auto card = m_board.cardInSlot(slot)) place(*card, m_board.slotPosition(slot));
    }
}

} // namespace mv::season
