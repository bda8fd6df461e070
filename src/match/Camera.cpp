#include "match/Camera.h"

#include <algorithm>

#include "ui/Metrics.h"

namespace mv::match {

Camera::Camera(Node& layer, Brawl& brawl) : m_layer(layer), m_brawl(brawl) {
    m_layer.setAnchor(0, 0);
    showWholeStadium();
}

float Camera::fullZoom() const {
    return windowSize().width / m_brawl.field.m_fRightX;
}

void Camera::lookAt(Point spot, float zoom) {
    const Size shown = kStadiumSize * (unit() * zoom);
    const Point wanted = windowCentre() - spot * zoom;
    m_layer.stopAction(m_pCamFollow);
    m_layer.setScale(zoom);
    m_layer.setPosition(std::min(std::max(wanted.x, windowSize().width - shown.width), 0.0f),
                        std::min(std::max(wanted.y, windowSize().height - shown.height), 0.0f));
}

void Camera::showWholeStadium() {
    lookAt({}, fullZoom());
}

void Camera::Choose_Player_For_Cam() {
    const auto& fighters = m_brawl.m_pFighters;
    int& index = m_brawl.m_iCamIndex;
    m_layer.setScale(1);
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
    const Size stadium = kStadiumSize * unit();
    m_layer.stopAction(m_pCamFollow);
    m_pCamFollow = m_layer.run(act::follow(leader, {0, 0, stadium.width, stadium.height}));
}

} // namespace mv::match
