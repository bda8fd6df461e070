/*
 * Keeps the scene graph: who owns which child, in what order, and where each is placed and drawn.
 * Changing z only marks the parent's list as unsorted, and children() sorts it when it is next
 * read. Transforms are not cached: toWorld climbs to the root on each call, while render passes
 * the product down.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cassert>

#include "engine/Canvas.h"
#include "engine/Director.h"

namespace mv {

namespace {
// Shared by all nodes: each setZ takes the next number, which orders siblings of equal z.
uint64_t lastArrival = 0;
}

Node::~Node() {
    // One by one, so that a child's destructor finds the list whole.
    while (!m_children.empty()) m_children.back()->detach();
    if (m_hasScheduled) scheduler().forget(*this);
    if (m_actionCount > 0 || m_followed) director().m_actions.forget(*this);
}

void Node::adopt(std::unique_ptr<Node> child, int z) {
    assert(child && !child->m_parent);
    Node& added = *m_children.emplace_back(std::move(child));
    added.m_parent = this;
    // Needs m_parent set first, so that the new parent's list is marked unsorted.
    added.setZ(z);
    added.setRunning(m_running);
}

// The node must have a parent. Ownership moves out before the erase, which would otherwise destroy
// the node, and the order of the remaining siblings is untouched.
std::unique_ptr<Node> Node::detach() {
    auto& siblings = m_parent->m_children;
    const auto entry =
        std::find_if(siblings.rbegin(), siblings.rend(), [this](auto& node) { return node.get() == this; });
    std::unique_ptr<Node> self = std::move(*entry);
    // The base of a reverse iterator lies one past its element, so stepping on by one first makes
    // it point at the element itself.
    siblings.erase(std::next(entry).base());
    m_parent = nullptr;
    return self;
}

void Node::removeFromParent() {
    if (m_parent) director().retire(detach());
}

void Node::removeAllChildren() {
    while (!m_children.empty()) m_children.back()->removeFromParent();
}

const std::vector<std::unique_ptr<Node>>& Node::children() const {
    if (!std::exchange(m_childrenSorted, true)) {
        std::ranges::sort(m_children, {}, [](const auto& child) { return std::pair(child->m_z, child->m_arrival); });
    }
    return m_children;
}

void Node::setZ(int z) {
    m_z = z;
    m_arrival = ++lastArrival;
    if (m_parent) m_parent->m_childrenSorted = false;
}

void Node::setRunning(bool running) {
    m_running = running;
    for (const auto& child : m_children) child->setRunning(running);
}

bool Node::isShown() const {
    return m_visible && (!m_parent || m_parent->isShown());
}

// Skew acts first, then scale, then rotation.
Transform Node::toParent() const {
    Transform map{.a = m_scale.x, .d = m_scale.y};
    if (m_rotation != 0) {
        const float sine = std::sin(toRadians(m_rotation));
        const float cosine = std::cos(toRadians(m_rotation));
        map = Transform{.a = cosine, .b = -sine, .c = sine, .d = cosine} * map;
    }
    if (m_skew != Point{})
        map = map * Transform{.b = std::tan(toRadians(m_skew.y)), .c = std::tan(toRadians(m_skew.x))};

    const Point pivot{m_anchor.x * m_contentSize.width, m_anchor.y * m_contentSize.height};
    // Keeps the pivot in place under the map. For position (100, 50), a 40 by 20 box, anchor (0.5,
    // 0.5) and scale 2, the pivot is (20, 10) and the origin (100, 50) - (40, 20) = (60, 30).
    // Placed by its corner, the node gets (120, 60) - (40, 20) = (80, 40).
    const Point origin = (m_placedByCorner ? m_position + pivot : m_position) - map.apply(pivot);
    map.tx = origin.x;
    map.ty = origin.y;
    return map;
}

Transform Node::toWorld() const {
    return m_parent ? m_parent->toWorld() * toParent() : toParent();
}

ActionId Node::run(Action action) {
    return director().m_actions.start(*this, std::move(action));
}

void Node::stopAction(ActionId id) {
    if (m_actionCount > 0) director().m_actions.stop(id);
}

void Node::stopAllActions() {
    director().m_actions.stopAll(*this);
}

Scheduler& Node::scheduler() {
    return director().m_scheduler;
}

void Node::render(Canvas& canvas, const Transform& parentToWorld) const {
    if (!m_visible) return;
    const Transform map = parentToWorld * toParent();
    if (m_clipsChildren) canvas.beginClip(map.apply(contentBox()));
    // children() sorts the list, so the negative depths come first and one iterator serves both
    // loops.
    auto child = children().begin();
    for (; child != m_children.end() && (*child)->m_z < 0; ++child) (*child)->render(canvas, map);
    // Zero opacity skips only the node's own picture; its children are still drawn.
    if (m_opacity > 0) draw(canvas, map);
    for (; child != m_children.end(); ++child) (*child)->render(canvas, map);
    if (m_clipsChildren) canvas.endClip();
}

} // namespace mv
