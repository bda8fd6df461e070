#pragma once

#include <memory>
#include <vector>

#include "engine/Action.h"

namespace mv {

/// Plays every running action, in the order in which they were started. The game reaches it through `Node`.
class ActionRunner {
public:
    ActionId start(Node& node, Action action);
    void stop(ActionId id);
    void stopAll(const Node& node);

    /// Drops whatever moves or follows a node that is about to be destroyed.
    void forget(const Node& node);

    void step();

private:
    struct Playing {
        Node* node = nullptr; ///< null once it has ended
        ActionId id{};
        Action action;
        size_t index = 0;
        float elapsed = 0; ///< frames into the current step
        std::optional<Point> start{};
    };

    static void advance(Playing& playing);
    static void end(Playing& playing);

    // By pointer, because a callback may start more actions while its own is being played.
    std::vector<std::unique_ptr<Playing>> m_playing;
    uint64_t m_lastId = 0;
};

} // namespace mv
