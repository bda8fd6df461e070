/*
 * Turns a finger's travel into a page number. press records the start, drag the distance, and
 * release chooses a page through setPage, which also clears the touch.
 */
#include "ui/Paging.h"

#include <algorithm>
#include <cmath>

namespace mv {

void Paging::press(float x, bool follows) {
    m_pressX = x;
    m_dragged = 0;
    m_follows = follows;
}

void Paging::drag(float x) {
    if (m_pressX) m_dragged = x - *m_pressX;
}

void Paging::release(float x) {
    if (!m_pressX) return;
    drag(x);
    const float length = std::abs(m_dragged);
    const bool swiped = length > 0 && length >= m_rules.shortestSwipe && length <= m_rules.longestSwipe;
    // Dragging left, a negative distance, brings the next page.
    const int neighbour = m_dragged < 0 ? m_page + 1 : m_page - 1;
    // centredPage must be read before setPage clears the drag it depends on.
    setPage(swiped ? neighbour : centredPage().value_or(neighbour));
}

void Paging::cancel() {
    m_pressX.reset();
    m_dragged = 0;
}

void Paging::setPage(int page) {
    // Past either end the page stays put. The count must be at least 1, or the clamp has no valid
    // range.
    m_page = std::clamp(page, 0, m_rules.count - 1);
    cancel();
}

float Paging::offsetOf(int page) const {
    return (page - m_page) * m_rules.pitch + (m_follows ? m_dragged : 0);
}

std::optional<int> Paging::centredPage() const {
    const float shown = m_follows ? m_dragged : 0;
    const int turned = m_rules.pitch > 0 ? static_cast<int>(std::lround(shown / m_rules.pitch)) : 0;
    // With a pitch of 300 and page 2 dragged by -320, turned is -1 and page 3 is nearest, 20
    // points left of the middle.
    const int nearest = std::clamp(m_page - turned, 0, m_rules.count - 1);
    if (std::abs(offsetOf(nearest)) > m_rules.snapDistance) return std::nullopt;
    return nearest;
}

} // namespace mv
