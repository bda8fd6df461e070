#include "ui/VersusBoard.h"

#include <algorithm>
#include <span>
#include <utility>

#include "engine/Audio.h"
#include "state/Levels.h"
#include "ui/Badges.h"
#include "ui/Flourishes.h"
#include "ui/Metrics.h"
#include "ui/Widgets.h"

namespace mv {
namespace {

constexpr int kColumns = 10;
constexpr int kFaceLag = 5; ///< frames by which the faces follow their slots

constexpr std::string_view kPlate = "ui-vs_button_back.png";
constexpr std::string_view kBar = "ui-vs_bar.png";
constexpr std::string_view kSquare = "ui-se_green.png";

// In units. The plate's and bars' offsets are divided by the UI scale, so they draw closer together on finer windows;
// what lies on a bar grows with it.
constexpr float kTopBarHeight = 32;
constexpr float kLevelStrip = 0.475f; ///< of the bar's width, from its middle
constexpr float kRowGap = 25;
constexpr float kReach = 30;     ///< of a face, for a finger or a dragged face
constexpr float kTapSlack = 100; ///< a touch that strays farther is no tap

constexpr float kLogoScale = 0.6f;
constexpr float kFaceScale = 0.75f;
constexpr PlayerTile::Depths kFaceDepths{.resting = 5, .lifted = 20};

float fine(float units) {
    return units / uiScale();
}

bool isWithin(float reach, Point a, Point b) {
    return distance(a, b) <= reach * unit();
}

} // namespace

VersusBoard::VersusBoard(int upperTeam, int lowerTeam, std::string_view centrePiece, const PlayerTile::Look& faces,
                         VersusRows rows)
    : m_plate(addGroup(*this, {.at = windowCentre(), .offset = {0, -fine(kTopBarHeight) / 2}, .z = 2})),
      m_centrePiece(centrePiece),
      m_upper(buildSide(upperTeam, 1, faces, rows)),
      m_lower(buildSide(lowerTeam, -1, faces, rows)) {
    addSprite(m_plate, kPlate, {.z = -2});
    schedule(&VersusBoard::Ani_Ctrl);
}

VersusBoard::Side VersusBoard::buildSide(int team, float direction, const PlayerTile::Look& faces, VersusRows rows) {
    const int level = game().TeamData[team].lv;
    // The bars touch the plate, the upper one a little left and overlapping it, the lower a little right and apart.
    const Size barSize = pictureUnits(kBar);
    const float touching = (barSize.height + pictureUnits(kPlate).height) / 2;
    // Where the two bars and the plate are taller than the room under the top bar, or the bars with their stagger
    // wider than the window, they close in on the plate and on the middle just enough to stay on the window: at
    // 960x640 the lower bar's frame would run 3 units below the window's foot.
    const Size window = windowSize() * (1 / unit());
    const float stagger = std::clamp((window.width - barSize.width) / 2, 0.0f, fine(10));
    const Point offset{-direction * stagger, direction > 0 ? touching - fine(5) : -touching - fine(2)};
    Point bar = m_plate.position() + offset * unit();
    const float lowest = barSize.height / 2;
    const float highest = window.height - kTopBarHeight - barSize.height / 2;
    bar.y = std::clamp(bar.y, lowest * unit(), std::max(lowest, highest) * unit());
    addSprite(*this, kBar, {.at = bar}).setFlipX(direction < 0);
    addLabel(*this, Name("LV {}", level).view(), {.size = 15},
             {.at = bar, .offset = {direction * kLevelStrip * barSize.width, 0}, .rotation = direction * 90});

    Side side{.team = team, .openSlots = MAX_SLOT_CNT(level)};
    for (int i = 0; i < kMaxSquadSize; ++i) {
        const int column = i % kColumns;
        const int row = i / kColumns;
        const Size square = pictureUnits(kSquare);
        const Point pitch{rows.gap + square.width, kRowGap + square.height};
        const Point offset{(column - 4.5f) * pitch.x - direction * rows.shift,
                           barSize.height / 2 - 1.1f * square.height - row * pitch.y};
        Slot& slot = side.slots[i];
        slot.square =
            &addSlotSquare(*this, i >= side.openSlots, {.at = bar, .offset = offset, .z = 1, .visible = false});
        if (column + 1 < kColumns) {
            addSprite(*slot.square, "ui-se_line.png", {.anchor = kLeftMiddle, .scale = 0.8f, .z = -1});
        }

        const PlayerStrt_ player = game().GetPlayerInfoInSequenceArray(team, i);
        if (i >= side.openSlots || !player.exists()) continue;
        slot.face = &add<PlayerTile>(kFaceDepths.resting, Character{player.name, team}, PlayerTile::Style::Slot,
                                     kFaceScale, faces)
                         .withDepths(kFaceDepths)
                         .withNameInHand();
        slot.face->setPosition(slot.square->position());
        slot.face->hide();
    }
    return side;
}

void VersusBoard::Ani_Ctrl() {
    // A column a frame: the upper side from the left, the lower from the right.
    for (int i = 0; i < kMaxSquadSize; ++i) {
        const int column = i % kColumns;
        for (const auto& [slot, turn] :
             {std::pair(m_upper.slots[i], column), {m_lower.slots[i], kColumns - 1 - column}}) {
            slot.square->setVisible(m_introFrame >= turn);
            if (slot.face) slot.face->setVisible(m_introFrame >= turn + kFaceLag);
        }
    }
    ++m_introFrame;
    if (m_introFrame == kColumns) Snd_Ctrl();
    if (m_introFrame < kColumns + kFaceLag) return;
    unschedule(&VersusBoard::Ani_Ctrl);
    m_bFacesShown = true;
    if (onRevealed) onRevealed();
}

void VersusBoard::Snd_Ctrl() {
    addLogo(m_upper.team, -1);
    addLogo(m_lower.team, 1);
    audio().playEffect("bat-gun.mp3");
    scheduleOnce(&VersusBoard::Thrd_Ctrl, 0.5f);
}

void VersusBoard::Thrd_Ctrl() {
    audio().playEffect("fireball.mp3");
    if (onIntroEnd) onIntroEnd();
}

void VersusBoard::addLogo(int team, float direction) {
    // From two button widths out, trailing a dotted line, to just beside the button in the middle.
    const float button = pictureUnits(m_centrePiece).width;
    const Point start{direction * 2 * button, 0};
    addSprite(m_plate, "ui-vs_Dotted_line.png",
              {.offset = start, .anchor = {direction < 0 ? 0.0f : 1.0f, 0.5f}, .z = -1});
    Sprite& logo = addSprite(m_plate, teamLogo(team), {.offset = start, .scale = 3});
    const float beside = button / 2 + pictureUnits(teamLogo(team)).width / 3 + 2;
    const float rest = kLogoScale * uiScale();
    logo.run(act::sequence({act::scaleTo(0.1f, 0.8f * rest), act::scaleTo(0.1f, 1.1f * rest), act::scaleTo(0.1f, rest),
                            act::moveTo(0.2f, units(direction * beside, 0)), act::wobble(rest, 0.1f, 0.1f)}));
}

std::vector<int> VersusBoard::upperOrder() const {
    std::vector<int> ids;
    for (const Slot& slot : std::span(m_upper.slots).first(m_upper.openSlots)) {
        ids.push_back(slot.face ? slot.face->character().id : CHAR_NONE);
    }
    return ids;
}

std::optional<Point> VersusBoard::upperFace(int slot) const {
    if (slot >= m_upper.openSlots || !m_upper.slots[slot].face) return std::nullopt;
    const Sprite& square = *m_upper.slots[slot].square;
    return square.convertToWorld(onNode(square, 0.5f, 0.5f));
}

namespace {

/// The first of a side's faces, in its order, that lies within reach of a point.
auto* firstFaceNear(auto& side, Point point, float reach) {
    for (auto& slot : std::span(side.slots).first(side.openSlots)) {
        if (slot.face && isWithin(reach, slot.face->position(), point)) return &slot;
    }
    return decltype(&side.slots[0]){};
}

bool isAtLeast(float reach, Point a, Point b) {
    return distance(a, b) >= reach * unit();
}

} // namespace

void VersusBoard::press(Point touch) {
    if (!m_bFacesShown || m_gesture != Gesture::None) return;
    m_gesture = Gesture::Pressed;
    m_grabbed = m_reorderable ? firstFaceNear(m_upper, touch, kReach) : nullptr;
    if (m_grabbed) {
        m_ptGrabOrigin = m_grabbed->face->position();
        return;
    }
    m_ptGrabOrigin = touch;
    if (!m_pressReach) return;
    const Slot* face = firstFaceNear(m_upper, touch, m_pressReach->upper);
    if (!face) face = firstFaceNear(m_lower, touch, m_pressReach->lower);
    m_ptGrabOrigin = face ? face->face->position() : Point{};
}

void VersusBoard::move(Point touch) {
    if (m_gesture == Gesture::Pressed) {
        if (!m_grabbed && isAtLeast(kTapSlack, touch, m_ptGrabOrigin)) m_gesture = Gesture::None;
        if (m_grabbed && isAtLeast(kReach, touch, m_ptGrabOrigin)) {
            m_gesture = Gesture::Dragging;
            m_grabbed->face->setLifted(true);
        }
    }
    if (m_gesture == Gesture::Dragging) m_grabbed->face->setPosition(touch);
}

std::optional<Character> VersusBoard::release(Point touch, bool opensCard) {
    const Gesture gesture = std::exchange(m_gesture, Gesture::None);
    if (gesture == Gesture::Dragging) exChange_Face();
    m_grabbed = nullptr;
    m_ptGrabOrigin = {};
    return gesture == Gesture::Pressed && opensCard ? tapFace(touch) : std::nullopt;
}

void VersusBoard::exChange_Face() {
    audio().playEffect("head-move.mp3");
    PlayerTile& dropped = *m_grabbed->face;
    dropped.setLifted(false);
    // It takes the first open slot in order within reach, an empty one too, and that slot's face takes its place.
    Slot* target = nullptr;
    for (Slot& slot : std::span(m_upper.slots).first(m_upper.openSlots)) {
        if (&slot != m_grabbed && isWithin(kReach, slot.square->position(), dropped.position())) {
            target = &slot;
            break;
        }
    }
    if (target) std::swap(target->face, m_grabbed->face);
    for (const Slot& slot : m_upper.slots) {
        if (slot.face) slot.face->setPosition(slot.square->position());
    }
    if (target && onSwap) onSwap();
}

std::optional<Character> VersusBoard::tapFace(Point touch) {
    const bool below = touch.y < m_plate.y();
    const Slot* slot = firstFaceNear(below ? m_lower : m_upper, touch, below ? m_tapReach.lower : m_tapReach.upper);
    if (!slot) return std::nullopt;
    audio().playEffect("button.mp3");
    slot->face->wobble();
    return slot->face->character();
}

} // namespace mv
