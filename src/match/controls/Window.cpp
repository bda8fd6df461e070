/*
 * Accepts touches between the panel's sides and above its bottom edge, with no upper limit, and
 * picks a fighter's mark, where death goes before having gone.
 */
#include "match/controls/Window.h"

#include "match/brawl/Kinds.h"

namespace mv::match {

bool Window::takes(Point touch) const {
    const Point local = convertToLocal(touch);
    return local.x > 0 && local.x < width() && local.y > 0;
}

void Window::showState(Sprite& mark, const myHero& fighter) {
    mark.setVisible(fighter.m_iPresence != PRESENCE_WAITING);
    if (fighter.m_iState == ACT_DEAD) return mark.setFrame("mg-3.png");
    mark.setFrame(fighter.m_iPresence == PRESENCE_GONE ? "mg-2.png" : "mg-check.png");
}

} // namespace mv::match
