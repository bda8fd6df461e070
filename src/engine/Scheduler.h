#pragma once

#include <memory>
#include <vector>

namespace mv {

class Node;

/// A method of a node that is called on the frame clock.
using Selector = void (Node::*)();

/// Calls the selectors of all running nodes. The game reaches it through `Node`.
class Scheduler {
public:
    void schedule(Node& node, Selector selector, float seconds, bool repeats);
    void unschedule(const Node& node, Selector selector);
    void unscheduleAll(const Node& node);

    /// Drops a node that is about to be destroyed.
    void forget(const Node& node);

    /// From here on, what is scheduled counts as scheduled during this frame.
    void beginFrame();
    void step();

private:
    struct Timer {
        Selector selector = nullptr; ///< null once it is cancelled
        int interval = 1;
        int elapsed = 0;
        bool repeats = true;
        bool fresh = true; ///< scheduled during this frame
    };

    struct Client {
        Node* node = nullptr;
        std::vector<Timer> timers;
    };

    Client* findClient(const Node& node) const;
    Timer* findTimer(const Node& node, Selector selector) const;

    // By pointer, because a selector may schedule on other nodes while its own list is being walked.
    std::vector<std::unique_ptr<Client>> m_clients;
};

} // namespace mv
