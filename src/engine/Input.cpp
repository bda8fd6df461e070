/*
 * Queues touches and keys as they arrive and plays them to a node tree when deliver is called. A
 * press becomes a finger that belongs either to the topmost menu item under it or to the layers,
 * and that choice holds until the finger ends. Keys become touches at a place that a layer names
 * for them. Handlers can stop the scene or remove nodes, hence the checks of isRunning between
 * steps.
 */
#include "engine/Input.h"

#include <algorithm>

#include "engine/Menu.h"

namespace mv {

namespace {

MenuItem* topItemAt(Node& root, Point location) {
    MenuItem* top = nullptr;
    root.walk(Node::Walk::Shown, [&](Node& node) {
        auto* item = dynamic_cast<MenuItem*>(&node);
        // Later nodes are drawn above earlier ones, so the last match is the top one.
        if (item && item->isEnabled() && item->containsWorldPoint(location)) top = item;
    });
    return top;
}

/// In the order in which they get touches.
std::vector<Layer*> layersOf(Node& root) {
    std::vector<Layer*> first;
    std::vector<Layer*> rest;
    root.walk(Node::Walk::All, [&](Node& node) {
        if (auto* layer = dynamic_cast<Layer*>(&node)) (layer->takesTouchesFirst() ? first : rest).push_back(layer);
    });
    // The one drawn last, on top, hears first.
    std::vector<Layer*> layers(first.rbegin(), first.rend());
    layers.insert(layers.end(), rest.rbegin(), rest.rend());
    return layers;
}

// With takenByItem, the touch is told only to those layers that ask to hear the end of touches an
// item took.
void tellLayers(Node& root, void (Layer::*handler)(Touches), Touch touch, bool takenByItem = false) {
    std::vector<Layer*> layers = layersOf(root);
    std::erase_if(layers, [&](const Layer* layer) {
        return !layer->isTouchEnabled() || (takenByItem && !layer->hearsTakenTouchesEnd());
    });
    for (Layer* layer : layers) {
        // An earlier handler may have removed it or left the scene.
        if (layer->isRunning() && layer->isTouchEnabled()) (layer->*handler)({&touch, 1});
    }
}

std::optional<Point> keyLocation(Node& root, std::string_view key) {
    for (const Layer* layer : layersOf(root)) {
        if (const auto location = layer->keyLocation(key)) return location;
    }
    return std::nullopt;
}

} // namespace

void Input::press(int id, Point location) {
    m_events.push_back({Phase::Began, {id, location}});
}

void Input::move(int id, Point location) {
    m_events.push_back({Phase::Moved, {id, location}});
}

void Input::release(int id, Point location) {
    m_events.push_back({Phase::Ended, {id, location}});
}

void Input::pressKey(std::string_view key) {
    if (!key.empty()) m_events.push_back({.phase = Phase::Began, .key = std::string(key)});
}

void Input::releaseKey(std::string_view key) {
    if (!key.empty()) m_events.push_back({.phase = Phase::Ended, .key = std::string(key)});
}

void Input::cancelAll() {
    m_events.push_back({Phase::Lost});
}

void Input::deliver(Node* root) {
    // The queue is emptied first, so events that a handler adds wait for the next delivery.
    // Without a running root the rest of the batch is dropped.
    for (const Event& event : std::exchange(m_events, {})) {
        if (!root || !root->isRunning()) break;
        switch (event.phase) {
            case Phase::Began: begin(*root, event); break;
            case Phase::Moved:
            case Phase::Ended: continueTouch(*root, event); break;
            case Phase::Lost: loseFingers(root); break;
        }
    }
}

void Input::begin(Node& root, Event event) {
    // A second press of the same finger means that its release was lost.
    continueTouch(root, {Phase::Lost, event.touch, event.key});
    if (!root.isRunning()) return;

    if (!event.key.empty()) {
        const auto location = keyLocation(root, event.key);
        if (!location) return;
        // Each key press gets a fresh id by counting down, by which loseFingers can find it
        // without the key.
        event.touch = {--m_lastKeyId, *location};
    }

    MenuItem* item = topItemAt(root, event.touch.location);
    m_fingers.push_back({event.touch, event.key, item != nullptr, item});
    if (item) {
        item->setPressed(true);
    } else {
        tellLayers(root, &Layer::touchesBegan, event.touch);
    }
}

void Input::continueTouch(Node& root, const Event& event) {
    const auto found = std::ranges::find_if(m_fingers, [&](const Finger& finger) {
        return event.key.empty() ? finger.touch.id == event.touch.id : finger.key == event.key;
    });
    if (found == m_fingers.end()) return;

    // A lost finger ends at its last known location, and a key's release at the place where its
    // press was put.
    if (event.key.empty() && event.phase != Phase::Lost) found->touch = event.touch;
    // Copied before erasing, since the iterator dies then and the handlers called below may change
    // m_fingers.
    const Finger finger = *found;
    const bool ends = event.phase != Phase::Moved;
    if (ends) m_fingers.erase(found);

    if (!finger.taken) {
        tellLayers(root, ends ? &Layer::touchesEnded : &Layer::touchesMoved, finger.touch);
    } else if (MenuItem* item = finger.item) {
        // Sliding off the item releases it and sliding back presses it again; it is activated only
        // when the finger is lifted inside.
        const bool inside = item->isRunning() && item->isShown() && item->isEnabled() &&
                            item->containsWorldPoint(finger.touch.location);
        item->setPressed(inside && !ends);
        if (inside && event.phase == Phase::Ended) item->activate();
    }
    // Activation may have stopped the root, as a scene change does.
    if (finger.taken && ends && root.isRunning()) tellLayers(root, &Layer::touchesEnded, finger.touch, true);
}

void Input::loseFingers(Node* root) {
    while (root && !m_fingers.empty()) continueTouch(*root, {Phase::Lost, m_fingers.back().touch});
    m_fingers.clear();
}

void Input::dropRemovedItems() {
    for (Finger& finger : m_fingers) {
        // The finger still counts as taken, so the rest of its touch does not pass to the layers
        // as if it were theirs.
        if (finger.item && !finger.item->isRunning()) finger.item = nullptr;
    }
}

} // namespace mv
