#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Layer.h"

namespace mv {

class MenuItem;

/// Collects fingers and keys between frames and hands them to a scene's menu items and layers.
class Input {
public:
    /// Locations are in design units. Ids are the caller's own, 0 or more.
    void press(int id, Point location);
    void move(int id, Point location);
    void release(int id, Point location);

    /// A key that a layer has bound acts as a finger; any other does nothing.
    void pressKey(std::string_view key);
    void releaseKey(std::string_view key);

    /// The fingers that are down are lost: layers see them end, and no item fires.
    void cancelAll();

private:
    friend class Director;

    enum class Phase { Began, Moved, Ended, Lost };

    struct Event {
        Phase phase;
        Touch touch{};
        std::string key{};
    };

    struct Finger {
        Touch touch;
        std::string key{};
        bool taken = false;       ///< by an item
        MenuItem* item = nullptr; ///< null again once that item has left the scene
    };

    /// Delivers what has been collected; with no root it is dropped.
    void deliver(Node* root);
    /// Ends the touches that are down, at once.
    void loseFingers(Node* root);
    /// Called before removed nodes are destroyed.
    void dropRemovedItems();

    void begin(Node& root, Event event);
    void continueTouch(Node& root, const Event& event);

    std::vector<Event> m_events;
    std::vector<Finger> m_fingers;
    int m_lastKeyId = 0; ///< keys count down from -1
};

} // namespace mv
