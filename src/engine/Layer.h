#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Node.h"

namespace mv {

struct Touch {
    int id = 0;     ///< the same from press to release
    Point location; ///< in the window, in design units
};

/// Never empty.
using Touches = std::span<const Touch>;

/// A node of the window's size that can take touches. Its position is its bottom-left corner; it scales about its
/// centre.
class Layer : public Node {
public:
    Layer();

    /// Every enabled layer, hidden or not, gets every touch that no menu item took, the top-most layer first.
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setTouchEnabled(bool enabled) { m_touchEnabled = enabled; }

    /// Goes before the other layers, wherever it is drawn.
    bool takesTouchesFirst() const { return m_takesTouchesFirst; }
    void takeTouchesFirst() { m_takesTouchesFirst = true; }

    /// Also hears a touch that a menu item took end, after the item.
    bool hearsTakenTouchesEnd() const { return m_hearsTakenTouchesEnd; }
    void hearTakenTouchesEnd() { m_hearsTakenTouchesEnd = true; }

    virtual void touchesBegan(Touches /*touches*/) {}
    virtual void touchesMoved(Touches /*touches*/) {}
    virtual void touchesEnded(Touches /*touches*/) {}

    /// Lets a key ("Left", "Space", "A", "1") stand for a finger at a point of the window.
    void bindKey(std::string_view key, Point location);
    std::optional<Point> keyLocation(std::string_view key) const;

private:
    std::vector<std::pair<std::string, Point>> m_keys;
    bool m_touchEnabled = false;
    bool m_takesTouchesFirst = false;
    bool m_hearsTakenTouchesEnd = false;
};

/// A layer filled with one colour.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color, int opacity = 255);
    ColorLayer(Color color, int opacity, Size size);

protected:
    void draw(Canvas& canvas, const Transform& toWorld) const override;
};

/// The root of what is on the screen. Tools and tests know it by its name, which is the class name of its main layer.
class Scene : public Layer {
public:
    explicit Scene(std::string_view name) : m_name(name) {}

    const std::string& name() const { return m_name; }

private:
    std::string m_name;
};

} // namespace mv
