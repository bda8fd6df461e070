#include "tutorial/lesson/LessonPanels.h"

#include <algorithm>
#include <string>

#include "engine/Audio.h"
#include "state/Characters.h"
#include "state/Codes.h"
#include "state/Names.h"

namespace mv::tutorial {

namespace {

// In units.
constexpr float kTouchReach = 50;
constexpr float kTrashReach = 30;
/// The lesson's bin stands at the right, below the row of faces.
constexpr Point kLessonTrashOffset{160, -60};

constexpr int kFaces = 5;
constexpr int kOnTheField = 2;

/// The panels' titles, one size in both languages, with the orange twin a unit right and down.
constexpr TextStyle kTitleStyle = titleStyle(20, {{250, 209, 73}, kTitleOrange});
/// The lesson's close mark sits a little further into the panel's corner.
constexpr Point kCloseOffset{164, 106};

constexpr int kFansToPick = 4;
constexpr int kShownPrice = 12000;
constexpr float kShownHeadScale = 0.7f;
/// The heads sit a unit lower on their cards than the match's, the check mark on the head at its natural size.
constexpr Point kShownHead{0, 4};
constexpr Place kShownMark{.offset = kShownHead, .z = 2};

struct ShownFan {
    int head;
    int name;
};

// Head 22 is the masked one's face and head 23 the old master's: each card names the face it shows.
constexpr ShownFan kShownFans[] = {
    {18, FAN_BUTCHER},      {19, FAN_CHEERLEADER},  {20, CHAR_MERCENARY_7}, {21, CHAR_MERCENARY_9},
    {22, CHAR_MERCENARY_1}, {23, CHAR_MERCENARY_2}, {24, CHAR_MERCENARY_3}, {28, FAN_CLEANING},
    {26, CHAR_MERCENARY_5}, {27, FAN_WRESTLER},
};

/// The lesson's own squad of five, the same whatever my team: the first two stand for those on the field.
std::string lessonFace(int slot) {
    return std::string(Name("UI_head9-{}-1.png", slot + 1).view());
}

/// The lesson closes its panels itself.
void stayOpen() {}

/// Buttons become mere pictures, so that every touch reaches the lesson.
void disableButtons(Node& panel) {
    panel.walk(Node::Walk::All, [](Node& node) {
        if (auto* item = dynamic_cast<MenuItem*>(&node)) item->setEnabled(false);
    });
}

} // namespace

bool isNear(Point touch, Point target) {
    return distance(touch, target) <= kTouchReach * unit();
}

DismissalPanel::DismissalPanel()
    : MatchPanel(kPlayersTitle, stayOpen, kTitleStyle, kCloseOffset),
      m_trash(addSprite(*this, "mg-Trash_can.png", {.offset = kLessonTrashOffset})) {
    // The all-players mark, at its natural size, stands half its width left of the close mark and 1.5 heights below.
    const Size allIn = pictureUnits("mg-all_button.png");
    addSprite(*this, "mg-all_button.png", {.offset = kCloseOffset - Point{allIn.width / 2, 1.5f * allIn.height}});
    for (int slot = 0; slot < kFaces; ++slot) {
        // One row just above the middle, each face a face's width from the next, at its natural size.
        const std::string face = lessonFace(slot);
        const Size size = pictureUnits(face);
        Sprite& head = addSprite(*this, face, {.offset = {size.width * (slot - 2.5f), size.height}});
        Sprite& mark = addSprite(head, slot < kOnTheField ? "mg-check.png" : "mg-2.png");
        mark.setVisible(slot < kOnTheField);
        m_faces.push_back({&head, &mark, head.position()});
    }
    disableButtons(*this);
}

bool DismissalPanel::grab(Point touch) {
    if (m_dragged) return false;
    // Neighbours lie within a finger's reach of each other: the nearest is the one meant.
    for (const Face& face : m_faces) {
        const Point home = convertToWorld(face.home);
        if (face.mark->isVisible() || !isNear(touch, home)) continue;
        if (!m_dragged || distance(touch, home) < distance(touch, convertToWorld(m_dragged->home))) m_dragged = &face;
    }
    if (!m_dragged) return false;
    // Same depth, but last in: the face in hand passes over its neighbours, not under them.
    m_dragged->head->setZ(m_dragged->head->z());
    return true;
}

void DismissalPanel::drag(Point touch) {
    if (!m_dragged) return;
    m_dragged->head->setPosition(convertToLocal(touch));
}

bool DismissalPanel::drop(Point touch) {
    const Face* face = std::exchange(m_dragged, nullptr);
    if (!face) return false;
    face->head->setPosition(face->home);
    if (!isOverTrash(touch)) return false;

    audio().playEffect("remove-player.mp3");
    ++m_iTrashedCnt;
    face->mark->show();
    return true;
}

std::optional<Point> DismissalPanel::faceToBin() const {
    const auto face = std::ranges::find_if(m_faces, [](const Face& candidate) { return !candidate.mark->isVisible(); });
    if (face == m_faces.end()) return std::nullopt;
    return convertToWorld(face->home);
}

bool DismissalPanel::isOverTrash(Point touch) const {
    return distance(touch, trashCan()) <= kTrashReach * unit();
}

bool DismissalPanel::isDone() const {
    return m_iTrashedCnt == kFaces - kOnTheField;
}

SummonsPanel::SummonsPanel() : MatchPanel(kFansTitle, stayOpen, kTitleStyle, kCloseOffset) {
    const Size card = pictureUnits("mg-1box.png");
    const Size nameBox = pictureUnits("ui-pl_namebox.png");
    const Size plate = pictureUnits("ui-goldbox.png");
    // The cards overlap by a twentieth; the top row stands higher above the middle than the bottom one below it.
    const FanCardLayout cards{.first = {-2.1f * card.width, 0.305f * card.height},
                              .pitch = {1.05f * card.width, 0.995f * card.height},
                              .nameBox = "ui-pl_namebox.png",
                              .nameBoxScale = 0.6f,
                              .pedestalY = pictureUnits("mg-box.png").height / 1.7f - card.height / 2,
                              .nameBoxY = card.height / 2 - nameBox.height / 3.25f,
                              .nameOnBox = true,
                              .name = {.size = 20, .fit = {nameBox.width, 0}}};
    const FanPriceLayout price{.plate = "ui-goldbox.png",
                               .plateY = -0.3f * card.height,
                               .coinX = pictureUnits("ui-gold.png").width / 3 - plate.width / 2,
                               // On finer windows the price stands further from the coin, as the plate grows.
                               .priceX = 5 * uiScale(),
                               .price = {.size = 8}};
    // The cards lie on the panel, as its children: at the panel's own depth, added before it, it would hide them all.
    for (int slot = 0; const ShownFan& fan : kShownFans) {
        Button& card = addFanCard(
            *this, slot++, Get_Player_String_Name(kFirstLookName, fan.name), true, [] {}, cards);
        addFanHead(card, Name("head{}-1.png", fan.head), kShownHeadScale, kShownHead);
        addFanPrice(card, kShownPrice, price);
        m_cards.push_back({&card, &addFanMark(card, kShownMark)});
        m_cards.back().mark->hide();
    }
    disableButtons(*this);
}

bool SummonsPanel::pick(Point touch) {
    const auto picked = std::ranges::find_if(m_cards, [touch](const Card& card) {
        return !card.mark->isVisible() && isNear(touch, card.plate->worldBox().centre());
    });
    if (picked == m_cards.end()) return false;

    audio().playEffect("button.mp3");
    picked->mark->show();
    if (++m_iFanCnt < kFansToPick) return true;

    for (const Card& card : m_cards) {
        if (!card.mark->isVisible()) card.mark->setFrame("mg-2.png");
        card.mark->show();
    }
    return true;
}

std::vector<Point> SummonsPanel::cardsToPick() const {
    std::vector<Point> places;
    for (const Card& card : m_cards) {
        if (std::ssize(places) + m_iFanCnt >= kFansToPick) break;
        if (!card.mark->isVisible()) places.push_back(card.plate->worldBox().centre());
    }
    return places;
}

bool SummonsPanel::isDone() const {
    return m_iFanCnt >= kFansToPick;
}

} // namespace mv::tutorial
