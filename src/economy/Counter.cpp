/*
 * Sets up a counter with a banker, a deal button and a shelf of boxes, one for each ware. A tap on
 * a box passes its index to onBox, and select lights the box with that index. Stocking again drops
 * the selection, so a choice has to be made after it.
 */
#include "economy/Counter.h"

#include "notices/AdLayer.h"
#include "ui/Puppet.h"

namespace mv::economy {

namespace {

constexpr std::string_view kBox = "mk-money-box1.png";
constexpr std::string_view kLitBox = "mk-money-box2.png";
constexpr int kColumns = 3;
constexpr float kPictureScale = 0.4f;
constexpr int kBankerLook = 2;

// Up to three boxes stand in one row at 8; more start higher, at 42. Box 4 of 6 is in the middle
// column of the second row, at 42 - 90 = -48.
Point boxPlace(int box, size_t boxCount) {
    const float topY = boxCount > kColumns ? 42 : 8;
    const int row = box / kColumns;
    return {Counter::kMiddleX + 106.0f * (box % kColumns - 1), topY - 90.0f * row};
}

} // namespace

void addBanker(Node& parent, const Place& place) {
    Node& stand = addGroup(parent, {.z = place.z});
    Place figure = place;
    // The stand already carries the z, and inside it the figure needs none.
    figure.z = 0;
    notices::addModel(stand, kBankerLook, figure);
    aniHero& banker = dynamic_cast<Puppet&>(*stand.children().front()).hero();
    for (const int shoe : {rig::SLOT_RFOOT, rig::SLOT_LFOOT}) banker.part(shoe).hide();
}

Counter::Counter(std::span<const Ware> wares, const Text& dealCaption, const TextStyle& dealStyle) {
    setPosition(windowCentre());
    addBanker(*this, {.offset = kBankerFeet, .scale = 2.5f, .z = 201});
    // The deal's button keeps its size on finer windows: set finer, its caption would run over its edges.
    addButton(*this, "mk-recuirt-bt1.png", [this] { onDeal(); }, {.offset = kDealPlace})
        .withCaption(dealCaption, dealStyle);
    stock(wares);
}

void Counter::stock(std::span<const Ware> wares) {
    m_shelf.removeAllChildren();
    // These point at the buttons just taken off the shelf, so both are emptied together.
    m_boxes.clear();
    m_iSelected.reset();
    for (int box = 0; box < std::ssize(wares); ++box) {
        Button& button = addButton(m_shelf, kBox, [this, box] { onBox(box); }, {.offset = boxPlace(box, wares.size())});
        addSprite(button, wares[box].picture, {.offset = {0, 11}, .scale = kPictureScale, .z = 1});
        addLabel(button, wares[box].amount, {.size = 11}, {.offset = {0, -26}, .z = 1});
        m_boxes.push_back(&button);
    }
}

void Counter::select(std::optional<int> box) {
    m_iSelected = box;
    // Every box is painted again, which darkens the earlier choice; an empty `box` equals no index
    // and leaves them all dark.
    for (int index = 0; Button * button : m_boxes) button->setFrame(box == index++ ? kLitBox : kBox);
}

} // namespace mv::economy
