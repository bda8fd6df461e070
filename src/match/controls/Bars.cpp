/*
 * Slides a row of buttons at the bottom edge and turns the arrow that calls it. The press and menu
 * calls only set m_raised and schedule slideOn. That steps m_depth one frame at a time,
 * unschedules itself on arrival and has layOut place everything from these two values.
 */
#include "match/controls/Bars.h"

namespace mv::match {

namespace {
constexpr float kGap = 4; ///< units
}

Bars::Bars(std::function<void()> onArrow)
    : m_row(addGroup(*this)), m_pArrowItem(addButton(*this, "mg-floor_arrow.png", std::move(onArrow))) {
    layOut();
}

void Bars::addToRow(std::string_view frame, std::function<void()> onPress) {
    addButton(m_row, frame, std::move(onPress));
    lineUp(m_row);
}

void Bars::active_menu() {
    m_pArrowItem.show();
    slide(true);
}

void Bars::unactive_menu() {
    m_pArrowItem.hide();
    slide(false);
}

void Bars::slide(bool up) {
    m_raised = up;
    schedule(&Bars::slideOn);
}

void Bars::slideOn() {
    // A call for the place where the row already lies leaves m_depth alone, so it stays between 0
    // and kSlideFrames.
    if (!isReady()) m_depth += m_raised ? -1 : 1;
    if (isReady()) unschedule(&Bars::slideOn);
    layOut();
}

void Bars::layOut() {
    const float middle = windowCentre().x;
    const float rowHeight = pictureSize("mg-floor_1.png").height;
    const float arrowHeight = pictureSize("mg-floor_arrow.png").height;
    const float slideStep = rowHeight * 2 / 3 - 5 * unit();
    m_row.setPosition(middle, rowHeight / 2 - slideStep * static_cast<float>(m_depth));
    m_pArrowItem.setPosition(middle, m_raised ? rowHeight + arrowHeight : arrowHeight / 2);
    m_pArrowItem.setRotation(m_raised ? 0 : -180);
}

void lineUp(Node& row) {
    float right = 0;
    for (const auto& item : row.children()) {
        const float width = item->width() * item->scaleX();
        item->setX(right + width / 2);
        right += width + kGap * unit();
    }
    // At a unit of 1, widths 60 and 40 first sit at 30 and 84 with right at 108; the shift of (4 -
    // 108) / 2 = -52 drops the trailing gap and leaves them at -22 and 32.
    for (const auto& item : row.children()) item->moveBy({(kGap * unit() - right) / 2, 0});
}

} // namespace mv::match
