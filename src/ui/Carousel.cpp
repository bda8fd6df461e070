/*
 * Shows a row of card groups that a finger can turn. The touch handlers pass presses, drags and
 * releases of one finger to a Paging and move no node themselves. The scheduled scalecontrol reads
 * the offsets back from it and sets position, scale, opacity, controls and dots.
 */
#include "ui/Carousel.h"

#include <algorithm>

#include "ui/Widgets.h"

namespace mv {

namespace {

constexpr std::string_view kDot = "ui-teamselectpage.png";
constexpr float kSnapDistance = 100;
constexpr float kSmallestScale = 0.4f;
constexpr int kFaintestOpacity = 50;
constexpr int kControlsZ = 100;

// The pitch comes in points, the other distances in units. With a pitch of 300 and longDragsSkip,
// a drag of 620 is too long for a swipe and settles two cards on; without it, the same drag turns
// one card.
Paging::Rules pagingRules(const Carousel::Setup& setup) {
    Paging::Rules rules{setup.count, setup.pitch, kSnapDistance * unit(), setup.shortestSwipe * unit()};
    if (setup.longDragsSkip) rules.longestSwipe = setup.pitch;
    return rules;
}

} // namespace

Carousel::Carousel(const Setup& setup)
    : m_paging(pagingRules(setup)), m_recedes(setup.recedes), m_dragWidth(setup.dragWidth) {
    for (int i = 0; i < setup.count; ++i) {
        Node& node = addGroup(*this, {.offset = {0, setup.y}});
        Node* dot = nullptr;
        if (setup.dotsY) {
            // Dots stand two widths apart: three cards start at -2 and give -2, 0 and 2.
            const float first = setup.firstDot.value_or(1.0f - setup.count);
            const Point along{(first + 2 * i) * pictureSize(kDot).width, 0};
            dot = &addSprite(*this, kDot, {.at = windowCentre() + along, .offset = {0, *setup.dotsY}, .z = 1});
        }
        m_cards.push_back({&node, &addGroup(node, {.z = kControlsZ}), dot});
    }
    setTouchEnabled(true);
    schedule(&Carousel::scalecontrol);
    scalecontrol();
}

void Carousel::touchesBegan(Touches touches) {
    if (m_paging.isTouched() || !isShown() || (isLocked && isLocked())) return;
    m_finger = touches.front().id;
    const float x = touches.front().location.x;
    m_paging.press(x, !m_dragWidth || std::abs(x - windowCentre().x) <= *m_dragWidth / 2);
}

void Carousel::touchesMoved(Touches touches) {
    if (touches.front().id == m_finger) m_paging.drag(touches.front().location.x);
}

void Carousel::touchesEnded(Touches touches) {
    if (!m_paging.isTouched() || touches.front().id != m_finger) return;
    // The page is settled first, so onRelease already sees the new one. After a cancel neither
    // runs.
    m_paging.release(touches.front().location.x);
    if (onRelease) onRelease();
}

void Carousel::scalecontrol() {
    if (isLocked && isLocked()) m_paging.cancel();
    for (int index = 0; const Card& card : m_cards) {
        const float offset = m_paging.offsetOf(index);
        const bool centred = isCentred(index++);
        // A card 300 points away gets scale 0.7 and opacity 155. A centred one counts as 0 away
        // even while it is still off the middle.
        const float away = centred || !m_recedes ? 0 : std::abs(offset);

        card.node->setX(windowCentre().x + offset);
        card.node->setScale(std::max(kSmallestScale, 1 - away / 1000));
        setTreeOpacity(*card.node, std::max(kFaintestOpacity, static_cast<int>(255 - away / 3)));
        card.controls->setVisible(centred);
        if (card.dot) card.dot->setScale((centred ? 2 : 1) * uiScale());
    }
}

} // namespace mv
