/*
 * Steers walkers over the field: it makes a step toward a target, tells when the target is
 * reached, and keeps points and steps within the edges.
 */
#include "match/brawl/Field.h"

namespace mv::match {
namespace {

constexpr float kEdgeMargin = 3;

} // namespace

// The slack grows with the stride, so a fast walker does not step over its target for ever: a
// stride of 10 units arrives within 13.5.
bool Field::chk_Arrival(Point position, Point target, Point step) const {
    const auto slack = [this](float stride) { return 1.2f * std::abs(stride) + 1.5f * m_fUnit; };
    return std::abs(position.x - target.x) <= slack(step.x) && std::abs(position.y - target.y) <= slack(step.y);
}

// A point just inside an edge stays put; one on or over it lands 3 units inside.
Point Field::adjust_BoundaryPos(Point position) const {
    const Box inside = inset(kEdgeMargin, kEdgeMargin);
    if (position.x <= m_fLeftX) position.x = inside.left;
    if (position.x >= m_fRightX) position.x = inside.right;
    if (position.y <= m_fBottomY) position.y = inside.bottom;
    if (position.y >= m_fTopY) position.y = inside.top;
    return position;
}

Point Field::Convert_MoveSpd(Point position, Point step) const {
    const Box inside = inset(kEdgeMargin, kEdgeMargin);
    // Turns only a step that leads outward, so a walker already heading back is not turned again.
    if ((position.x <= inside.left && step.x < 0) || (position.x >= inside.right && step.x > 0)) step.x = -step.x;
    if ((position.y <= inside.bottom && step.y < 0) || (position.y >= inside.top && step.y > 0)) step.y = -step.y;
    return step;
}

Point Set_MoveSpeed(Point from, Point to, float speed) {
    const float length = distance(from, to);
    // Coinciding points would otherwise divide by zero.
    return length == 0 ? Point{} : (to - from) * speed / length;
}

} // namespace mv::match
