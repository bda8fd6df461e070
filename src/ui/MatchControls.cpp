/*
 * Builds the match's corner buttons, item slots, squad slots and fan cards as children of a layer
 * or panel the caller owns. Places are worked out in units from a slot number by integer division
 * and remainder, and addSlots and addSquadFace share slotOffset so that faces land on their slots.
 * A fan card is made first; its head, price and mark are then added to it by separate calls.
 */
#include "ui/MatchControls.h"

#include <algorithm>

#include "state/GameData.h"

namespace mv {

namespace {

struct Corner {
    std::string_view frame;
    float side; ///< 0 left, 1 right
    // 0 for the upper button, 1 for the lower; it multiplies the drop from the window's top.
    float row;
};

/// By CornerButton.
constexpr Corner kCorners[] = {
    {"mg-left_1.png", 0, 0}, {"mg-left_2.png", 0, 1}, {"mg-right_1.png", 1, 0}, {"mg-right_2.png", 1, 1}};

constexpr float kItemSlotPitch = 29;

constexpr float kSquadsX = -21;
constexpr float kFirstSlotX = -160;
constexpr float kMySquadY = 46;
constexpr float kTheirSquadY = -62;
constexpr Point kSlotPitch{29.5f, 37};
constexpr int kSlotsInRow = 10;

constexpr int kCardsInRow = 5;
constexpr Size kPortraitRoom{54, 48};
constexpr Color kPressedTint{100, 100, 100};

float squadY(SquadRow row) {
    return row == SquadRow::Mine ? kMySquadY : kTheirSquadY;
}

// Slots fill the upper row first. Slot 13 of Mine is column 3 of the lower row: x is -160 + 3 *
// 29.5 = -71.5 and y is 46 - 18.5 = 27.5.
Point slotOffset(SquadRow row, int slot) {
    return {kFirstSlotX + kSlotPitch.x * (slot % kSlotsInRow),
            squadY(row) + kSlotPitch.y * (0.5f - slot / kSlotsInRow)};
}

void addSlots(Node& panel, SquadRow row, int places) {
    addSprite(panel, "ui-vs_bar.png", {.offset = {kSquadsX, squadY(row)}, .scale = 0.7f});
    // All kMaxSquadSize slots are drawn, however few are open; those from `places` on are tinted
    // and get a lock.
    for (int slot = 0; slot < kMaxSquadSize; ++slot) {
        const Point offset = slotOffset(row, slot);
        // The separators lie behind the backs.
        if (slot % kSlotsInRow < kSlotsInRow - 1) {
            addSprite(panel, "ui-se_line.png",
                      {.offset = offset + Point{kSlotPitch.x / 2, 0}, .scale = 0.5f, .rotation = 90});
        }
        Sprite& back = addSprite(panel, "ui-se_green.png", {.offset = offset, .scale = 0.6f});
        if (slot < places) continue;
        back.setColor(kLockedTint);
        addSprite(back, "ui-lock.png", {.scale = 1.03f});
    }
}

} // namespace

Button& addCornerButton(Node& layer, CornerButton which, std::function<void()> onPress, CornerMargins margins) {
    // The enum's value is the index, so kCorners must keep the order of CornerButton.
    const auto& [frame, side, row] = kCorners[static_cast<int>(which)];
    // The lower one lies a gap under the upper.
    const float drop = margins.top + row * (pictureUnits(frame).height + margins.gap);
    // Turns the margin inwards: +3 on the left, -3 on the right.
    const float in = margins.side * (1 - 2 * side);
    // The anchor is the same corner as the window's, so the margins run from edge to edge whatever
    // the picture's size.
    return addButton(layer, frame, std::move(onPress),
                     {.at = onWindow(side, 1), .offset = {in, -drop}, .anchor = {side, 1}});
}

Place itemSlotPlace(int slot) {
    // Counted back from the right edge: slot 4 is centred 16.5 units in from it, slot 0 132.5.
    return {.at = onWindow(1, 1),
            .offset = {kItemSlotPitch * (slot - kItemSlots + 0.5f) - 2, -15},
            .scale = kItemSlotScale,
            .opacity = 150};
}

MatchPanel::MatchPanel(const Text& title, std::function<void()> onClose, const TextStyle& titleStyle, Point closeOffset)
    : Sprite("ui-info_back.png") {
    setPosition(windowCentre());
    // The panel is itself a picture on the window and takes the UI scale here; its children
    // inherit it and are not scaled again.
    setScale(uiScale());
    hide();
    addLabel(*this, title, titleStyle, {.offset = {0, 107}});
    addButton(*this, "ui-close.png", std::move(onClose), {.offset = closeOffset});
}

void addSquadSlots(Node& panel, int myPlaces, int theirPlaces) {
    addSlots(panel, SquadRow::Mine, myPlaces);
    addSlots(panel, SquadRow::Theirs, theirPlaces);
    addSprite(panel, "mg-Dotted_line.png", {.offset = {kSquadsX, (kMySquadY + kTheirSquadY) / 2}});
}

Sprite& addSquadFace(Node& panel, SquadRow row, int slot, std::string_view portrait) {
    return addSprite(panel, portrait, {.offset = slotOffset(row, slot), .scale = kSquadFaceScale, .z = kSquadFaceZ});
}

Sprite& addFaceMark(Node& face, std::string_view frame) {
    return addSprite(face, frame, {.offset = {10, -12}});
}

Button& addFanCard(Node& panel, int slot, std::string_view name, bool open, std::function<void()> onPress,
                   const FanCardLayout& layout) {
    // Five cards to a row: slot 7 is column 2 of the second row, at -142 + 140 = -2 and 44 - 92 =
    // -48 by default.
    const Point offset =
        layout.first + Point{layout.pitch.x * (slot % kCardsInRow), -layout.pitch.y * (slot / kCardsInRow)};
    // onPress is attached to a locked card too, so the handler has to know which cards are open.
    Button& card = addButton(panel, "mg-1box.png", std::move(onPress), {.offset = offset, .opacity = open ? 255 : 150});
    // A pressed card keeps its size and darkens instead.
    card.withPressedScale(1).pressedPicture().setColor(kPressedTint);
    addSprite(card, open ? "mg-box.png" : "mg-box2.png", {.offset = {0, layout.pedestalY}, .z = 1});
    if (!open) addSprite(card, "ui-lock.png", {.offset = kFanPortrait, .z = 1});
    Sprite& box =
        addSprite(card, layout.nameBox, {.offset = {0, layout.nameBoxY}, .scale = layout.nameBoxScale, .z = 2});
    // On the box, the name is stretched by nameBoxScale as well. On the card it keeps its
    // proportions and needs the box's offset and z to lie over it.
    if (layout.nameOnBox) {
        addLabel(box, name, layout.name);
    } else {
        addLabel(card, name, layout.name, {.offset = {0, layout.nameBoxY}, .z = 2});
    }
    return card;
}

Sprite& addFanHead(Node& card, std::string_view frame, std::optional<float> scale, Point offset) {
    const Size size = pictureSize(frame) * (1 / unit());
    // The tightest limit wins, and 0.75 caps small heads. A head of 108 by 60 units gives 0.5, 0.8
    // and 0.75, so it is shown at half size.
    const float fit = std::min({kPortraitRoom.width / size.width, kPortraitRoom.height / size.height, 0.75f});
    return addSprite(card, frame, {.offset = offset, .scale = scale.value_or(fit), .z = 1});
}

void addFanPrice(Node& card, int gold, const FanPriceLayout& layout) {
    // Coin and price are children of the plate, so they move with it when plateY changes.
    Sprite& plate = addSprite(card, layout.plate, {.offset = {0, layout.plateY}, .z = 1});
    addSprite(plate, "ui-gold.png", {.offset = {layout.coinX, 0}, .scale = 0.5f});
    addLabel(plate, gold, layout.price, {.offset = {layout.priceX, 0}});
}

Sprite& addFanMark(Node& card, const Place& place) {
    return addSprite(card, "mg-check.png", place);
}

} // namespace mv
