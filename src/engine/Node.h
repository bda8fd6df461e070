#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Action.h"
#include "engine/Geometry.h"
#include "engine/Scheduler.h"
#include "engine/Transform.h"

namespace mv {

class Canvas;

/// A place in the scene graph. A plain node draws nothing and serves as a group or a sprite batch.
///
/// Children inherit position, rotation, scale, skew and hiding; not colour, opacity or flip. y is up, angles are
/// degrees clockwise, and a child's position counts from the bottom-left corner of its parent's content box.
class Node {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // The tree. A parent owns its children; pointers to them stay good until the end of the frame of their removal.

    /// Builds a child at depth z: `auto& ball = add<Sprite>(2, "ball.png")`.
    template <std::derived_from<Node> T, typename... Args>
    T& add(int z, Args&&... args) {
        return addChild(std::make_unique<T>(std::forward<Args>(args)...), z);
    }

    template <std::derived_from<Node> T>
    T& addChild(std::unique_ptr<T> child, int z = 0) {
        T& added = *child;
        adopt(std::move(child), z);
        return added;
    }

    /// Takes the node out of the scene at once and destroys it at the end of the frame.
    void removeFromParent();
    void removeAllChildren();

    Node* parent() const { return m_parent; }
    /// In drawing order.
    const std::vector<std::unique_ptr<Node>>& children() const;
    /// The first direct child of that class, or null.
    template <std::derived_from<Node> T>
    T* findChild() const {
        for (const auto& child : children()) {
            if (auto* found = dynamic_cast<T*>(child.get())) return found;
        }
        return nullptr;
    }

    /// Children below 0 are drawn behind their parent. Setting z, even to the same value, puts the node last among
    /// equals.
    int z() const { return m_z; }
    void setZ(int z);

    /// Whether it belongs to the scene that is playing. Only then do its selectors, actions and touches run.
    bool isRunning() const { return m_running; }

    // Placement.

    Point position() const { return m_position; }
    float x() const { return m_position.x; }
    float y() const { return m_position.y; }
    void setPosition(Point position) { m_position = position; }
    void setPosition(float x, float y) { m_position = {x, y}; }
    void setX(float x) { m_position.x = x; }
    void setY(float y) { m_position.y = y; }
    void moveBy(Point offset) { m_position += offset; }

    float rotation() const { return m_rotation; }
    void setRotation(float degrees) { m_rotation = degrees; }

    float scale() const { return m_scale.x; }
    float scaleX() const { return m_scale.x; }
    float scaleY() const { return m_scale.y; }
    void setScale(float scale) { m_scale = {scale, scale}; }
    void setScale(float x, float y) { m_scale = {x, y}; }
    void setScaleX(float x) { m_scale.x = x; }
    void setScaleY(float y) { m_scale.y = y; }

    float skewX() const { return m_skew.x; }
    float skewY() const { return m_skew.y; }
    void setSkew(float degreesX, float degreesY) { m_skew = {degreesX, degreesY}; }

    /// The point of the content box that lies at `position` and about which the node turns; (1, 1) is its top right.
    Point anchor() const { return m_anchor; }
    void setAnchor(Point anchor) { m_anchor = anchor; }
    void setAnchor(float x, float y) { m_anchor = {x, y}; }

    /// The size before scaling.
    Size contentSize() const { return m_contentSize; }
    float width() const { return m_contentSize.width; }
    float height() const { return m_contentSize.height; }
    void setContentSize(Size size) { m_contentSize = size; }

    Transform toParent() const;
    Transform toWorld() const;
    Point convertToWorld(Point local) const { return toWorld().apply(local); }
    Point convertToLocal(Point world) const { return toWorld().inverse().apply(world); }
    /// The box around the content in the parent's coordinates, and in the window's.
    Rect boundingBox() const { return toParent().apply(contentBox()); }
    Rect worldBox() const { return toWorld().apply(contentBox()); }
    bool containsWorldPoint(Point world) const { return contentBox().contains(convertToLocal(world)); }

    // Appearance.

    /// The node's own flag; `isShown` also asks its ancestors.
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    /// Whether its children show only inside its content box (upright around it, if it is turned).
    void setClipsChildren(bool clips) { m_clipsChildren = clips; }
    void show() { m_visible = true; }
    void hide() { m_visible = false; }
    bool isShown() const;

    /// Multiplies the picture.
    Color color() const { return m_color; }
    virtual void setColor(Color color) { m_color = color; }

    /// Eight bits that wrap: 255 + 1 is 0.
    int opacity() const { return m_opacity; }
    virtual void setOpacity(int opacity) { m_opacity = static_cast<uint8_t>(opacity); }

    // Actions. Several may run at once; where they write the same property, the one started last wins.

    ActionId run(Action action);
    void stopAction(ActionId id);
    void stopAllActions();
    int actionCount() const { return m_actionCount; }

    // Selectors: `schedule(&Hub::BackPressed)`. The first call comes after one interval, and never in the same frame.
    // Scheduling a scheduled selector changes its interval and keeps its elapsed time.

    template <std::derived_from<Node> T>
    void schedule(void (T::*method)(), float seconds = 0) {
        scheduler().schedule(*this, static_cast<Selector>(method), seconds, true);
    }
    template <std::derived_from<Node> T>
    void scheduleOnce(void (T::*method)(), float seconds) {
        scheduler().schedule(*this, static_cast<Selector>(method), seconds, false);
    }
    template <std::derived_from<Node> T>
    void unschedule(void (T::*method)()) {
        scheduler().unschedule(*this, static_cast<Selector>(method));
    }
    /// This node's selectors only: not its children's, and not its actions.
    void unscheduleAll() { scheduler().unscheduleAll(*this); }

    // Walking the tree.

    enum class Walk { Shown, All };

    /// Calls `visit` with this node and its descendants, from the back to the front. It must not change the tree.
    template <typename Visitor>
    void walk(Walk which, Visitor&& visit) {
        if (which == Walk::Shown && !m_visible) return;
        auto child = children().begin();
        for (; child != m_children.end() && (*child)->m_z < 0; ++child) (*child)->walk(which, visit);
        visit(*this);
        for (; child != m_children.end(); ++child) (*child)->walk(which, visit);
    }

    /// Draws the node and its descendants.
    void render(Canvas& canvas, const Transform& parentToWorld = {}) const;

protected:
    /// Draws the node's own picture.
    virtual void draw(Canvas& /*canvas*/, const Transform& /*toWorld*/) const {}

    /// For layers: `position` is the bottom-left corner, whatever the anchor.
    void placeByCorner() { m_placedByCorner = true; }

private:
    friend class ActionRunner;
    friend class Director;
    friend class Scheduler;

    static Scheduler& scheduler();

    Rect contentBox() const { return {0, 0, m_contentSize.width, m_contentSize.height}; }
    void adopt(std::unique_ptr<Node> child, int z);
    std::unique_ptr<Node> detach();
    void setRunning(bool running);

    Node* m_parent = nullptr;
    mutable std::vector<std::unique_ptr<Node>> m_children; // sorted only when somebody looks
    uint64_t m_arrival = 0;
    int m_z = 0;

    Point m_position;
    Point m_anchor;
    Point m_scale{1, 1};
    Point m_skew;
    float m_rotation = 0;
    Size m_contentSize;
    Color m_color;
    uint8_t m_opacity = 255;

    int m_actionCount = 0;
    bool m_visible = true;
    bool m_clipsChildren = false;
    bool m_running = false;
    bool m_placedByCorner = false;
    bool m_hasScheduled = false;
    mutable bool m_followed = false;
    mutable bool m_childrenSorted = true;
};

} // namespace mv
