/*
 * Moves a container with the finger while one is held, and by its own speed afterwards. Touch
 * events shift it at once and add up the way in m_dragged; glide turns that sum into a speed each
 * frame and, after the release, applies it with friction and a pull back into range. The first
 * finger down inside the view owns the scroll until it is lifted or endTouch drops it.
 */
#include "engine/ScrollView.h"

#include <algorithm>

namespace mv {

namespace {
constexpr float kFriction = 0.95f;    // of the speed, kept each frame
constexpr float kEdgeFriction = 0.5f; // the same beyond the ends
constexpr float kEdgeDrag = 0.5f;     // of the finger's way, beyond the ends
constexpr float kSpring = 0.25f;      // of the way back, covered each frame
constexpr float kRestingSpeed = 0.5f;
} // namespace

ScrollView::ScrollView(Axis axis, Size view, Size content) : m_axis(axis), m_container(add<Node>(0)) {
    setContentSize(view);
    setContainerSize(content);
    setTouchEnabled(true);
    schedule(&ScrollView::glide);
}

void ScrollView::setOffset(Point offset) {
    m_container.setPosition(offset);
    m_speed = 0;
    m_gliding = false;
}

Point ScrollView::startOffset() const {
    return m_axis == Axis::Horizontal ? Point{} : Point{0, range().least};
}

void ScrollView::endTouch() {
    m_touch.reset();
    m_speed = 0;
    m_gliding = true;
}

void ScrollView::touchesBegan(Touches touches) {
    if (m_touch || !isShown() || !containsWorldPoint(touches.front().location)) return;
    m_touch = touches.front();
    m_speed = 0;
    m_dragged = 0;
    m_gliding = false;
}

void ScrollView::touchesMoved(Touches touches) {
    for (const Touch& touch : touches) {
        if (!m_touch || touch.id != m_touch->id) continue;
        const float way = along(convertToLocal(touch.location) - convertToLocal(m_touch->location));
        // Stored even while hidden, so that the container does not jump by the missed way when it
        // is shown again.
        m_touch = touch;
        if (!isShown()) continue;
        // Opposite signs mean a drag further out. At 20 beyond the end wayBack is -20, so a way of
        // 10 moves only 5; a drag back in counts in full.
        scrollBy(wayBack() * way < 0 ? way * kEdgeDrag : way);
        m_dragged += way;
    }
}

void ScrollView::touchesEnded(Touches touches) {
    if (!m_touch || std::ranges::find(touches, m_touch->id, &Touch::id) == touches.end()) return;
    m_touch.reset();
    m_gliding = true;
}

ScrollView::Range ScrollView::range() const {
    // A view of 300 over content of 500 gives -200 to 0; shorter content gives 0 to 0 and cannot
    // be scrolled.
    if (m_axis == Axis::Horizontal) return {std::min(0.0f, width() - m_container.width()), 0};
    // For a height of 300, content of 500 gives -200 to 0, and content of 200 gives 100 to 100.
    const float top = height() - m_container.height();
    return {top, std::max(0.0f, top)}; // short content rests at the top
}

float ScrollView::wayBack() const {
    const float at = along(offset());
    const auto [least, most] = range();
    return std::clamp(at, least, most) - at;
}

void ScrollView::scrollBy(float distance) {
    m_container.moveBy(m_axis == Axis::Horizontal ? Point{distance, 0} : Point{0, distance});
}

void ScrollView::glide() {
    if (m_touch) {
        // Averaged, so that a finger that has come to rest does not fling.
        m_speed = (m_speed + std::exchange(m_dragged, 0)) / 2;
        return;
    }
    if (!m_gliding) return;

    m_speed *= wayBack() == 0 ? kFriction : kEdgeFriction;
    scrollBy(m_speed);
    // Measured after the move, so it also pulls back what this frame overshot: 10 beyond the end
    // becomes 7.5.
    scrollBy(wayBack() * kSpring);
    if (std::abs(m_speed) < kRestingSpeed && std::abs(wayBack()) < kRestingSpeed) {
        scrollBy(wayBack());
        m_gliding = false;
    }
}

} // namespace mv
