/*
 * Frames the match by scaling and moving its layer, either to a fixed view or with a follow action
 * tied to one fighter. Both ways stop the earlier follow action first, so the two never steer
 * together. The layer's scale also tells which view is on, as isCloseUp reads it.
 */
#include "match/Camera.h"

#include <algorithm>

#include "rig/World.h"

namespace mv::match {

Camera::Camera(Node& layer, Brawl& brawl) : m_layer(layer), m_brawl(brawl) {
    m_layer.setAnchor(0, 0);
    showWholeStadium();
}

float Camera::fullZoom() const {
    return worldWindowSize().width / m_brawl.field.m_fRightX;
}

bool Camera::isCloseUp() const {
    return m_layer.scale() >= worldToWindow();
}

void Camera::lookAt(Point spot, float zoom) {
    const float scale = zoom * worldToWindow();
    const Size window = director().windowSize();
    const Size shown = kStadiumSize * (kWorldUnit * scale);
    const Point wanted = window.centre() - spot * scale;
    m_layer.stopAction(m_pCamFollow);
    m_layer.setScale(scale);
    // Keeps the stadium's edges outside the window: with 800 of 2000 showing, x stays between
    // -1200 and 0.
    m_layer.setPosition(std::min(std::max(wanted.x, window.width - shown.width), 0.0f),
                        std::min(std::max(wanted.y, window.height - shown.height), 0.0f));
}

void Camera::showWholeStadium() {
    lookAt({}, fullZoom());
}

void Camera::Choose_Player_For_Cam() {
    const auto& fighters = m_brawl.m_pFighters;
    int& index = m_brawl.m_iCamIndex;
    // Set before the search, because Change_Camera passes the layer's current scale to the follow
    // action.
    m_layer.setScale(worldToWindow());
    // Tries the current fighter last: of three, index 1 gives 2, 0, 1. If nobody qualifies, the
    // index ends where it began.
    for (size_t tried = 0; tried < fighters.size(); ++tried) {
        index = (index + 1) % static_cast<int>(fighters.size());
        if (fighters[index]->m_iPresence >= PRESENCE_ENTERING) return Change_Camera(*fighters[index]->m_pCamTarget);
    }
}

void Camera::keepUp() {
    if (isCloseUp() && m_brawl.m_pFighters[m_brawl.m_iCamIndex]->m_iPresence < PRESENCE_ENTERING) {
        Choose_Player_For_Cam();
    }
}

void Camera::Change_Camera(const Node& leader) {
    // Bounded by the stadium's height, not a square of its width, so that no close-up shows what lies above it.
    const Size stadium = kStadiumSize * kWorldUnit;
    m_layer.stopAction(m_pCamFollow);
    m_pCamFollow = m_layer.run(act::follow(leader, {0, 0, stadium.width, stadium.height}, m_layer.scale()));
}

} // namespace mv::match
