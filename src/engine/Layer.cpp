/*
 * Sizes layers to the window, keeps the points that keys stand for, and fills a colour layer's box
 * with one polygon.
 */
#include "engine/Layer.h"

#include <array>

#include "engine/Canvas.h"
#include "engine/Director.h"

namespace mv {

Layer::Layer() {
    setContentSize(director().windowSize());
    setAnchor(0.5f, 0.5f);
    placeByCorner();
}

void Layer::bindKey(std::string_view key, Point location) {
    // A key has one binding at most, so binding it again replaces its point.
    std::erase_if(m_keys, [&](const auto& binding) { return binding.first == key; });
    m_keys.emplace_back(key, location);
}

std::optional<Point> Layer::keyLocation(std::string_view key) const {
    for (const auto& [name, location] : m_keys) {
        if (name == key) return location;
    }
    return std::nullopt;
}

ColorLayer::ColorLayer(Color color, int opacity) : ColorLayer(color, opacity, director().windowSize()) {}

ColorLayer::ColorLayer(Color color, int opacity, Size size) {
    Node::setColor(color);
    Node::setOpacity(opacity);
    // Replaces the window size that the Layer constructor has already set.
    setContentSize(size);
}

void ColorLayer::draw(Canvas& canvas, const Transform& toWorld) const {
    // Each corner is mapped on its own, so a turned or skewed layer keeps its slanted outline.
    const auto corner = [&](float x, float y) { return Vertex{.position = toWorld.apply(Point{x, y})}; };
    const std::array corners{corner(0, 0), corner(width(), 0), corner(width(), height()), corner(0, height())};
    canvas.drawPolygon(nullptr, corners, {color(), static_cast<uint8_t>(opacity())});
}

} // namespace mv
