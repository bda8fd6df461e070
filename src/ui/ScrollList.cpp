/*
 * Holds the rows at the top of a container whose height may change.
 */
#include "ui/ScrollList.h"

namespace mv {

ScrollList::ScrollList(Rect area) : ScrollView(Axis::Vertical, area.size(), {}), m_rows(container().add<Node>(0)) {
    setPosition(area.origin());
    scrollToTop();
}

void ScrollList::setListHeight(float height) {
    // From 300 to 400 the offset falls by 100, cancelling the rows' rise.
    setOffset(offset() + Point{0, container().height() - height});
    setContainerSize({width(), height});
    m_rows.setY(height);
    endTouch();
}

} // namespace mv
