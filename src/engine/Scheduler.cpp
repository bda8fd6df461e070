/*
 * Counts steps for each selector and calls it on its node when its interval is full. Cancelling
 * only nulls a selector or a client's node; beginFrame does the erasing, so selectors may
 * schedule, cancel or forget while step walks the lists, but must not call beginFrame. A timer
 * made since the last beginFrame is fresh, and step passes it over until the next one.
 */
#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/FrameTime.h"
#include "engine/Node.h"

namespace mv {

void Scheduler::schedule(Node& node, Selector selector, float seconds, bool repeats) {
    // Rounded up and at least 1: 2.1 frames become 3, and 0 seconds means a call on every step.
    const int interval = std::max(1, static_cast<int>(std::ceil(toFrames(seconds))));
    if (Timer* timer = findTimer(node, selector)) {
        // The elapsed count is kept: a timer at 5 that is given an interval of 3 is due on its
        // next counted step.
        timer->interval = interval;
        timer->repeats = repeats;
        return;
    }

    Client* client = findClient(node);
    if (!client) {
        client = m_clients.emplace_back(std::make_unique<Client>(&node)).get();
        node.m_hasScheduled = true;
    }
    client->timers.push_back({.selector = selector, .interval = interval, .repeats = repeats});
}

void Scheduler::unschedule(const Node& node, Selector selector) {
    if (Timer* timer = findTimer(node, selector)) timer->selector = nullptr;
}

void Scheduler::unscheduleAll(const Node& node) {
    if (Client* client = findClient(node)) {
        for (Timer& timer : client->timers) timer.selector = nullptr;
    }
}

void Scheduler::forget(const Node& node) {
    if (Client* client = findClient(node)) client->node = nullptr;
}

void Scheduler::beginFrame() {
    std::erase_if(m_clients, [](const auto& client) { return !client->node; });
    for (const auto& client : m_clients) {
        std::erase_if(client->timers, [](const Timer& timer) { return !timer.selector; });
        for (Timer& timer : client->timers) timer.fresh = false;
    }
}

void Scheduler::step() {
    // By index: both lists can grow under a call.
    for (size_t c = 0; c < m_clients.size(); ++c) {
        Client& client = *m_clients[c];
        // The node is checked again for each timer, because the last call may have stopped or
        // forgotten it.
        for (size_t t = 0; t < client.timers.size() && client.node && client.node->isRunning(); ++t) {
            Timer& timer = client.timers[t];
            if (!timer.selector || timer.fresh || ++timer.elapsed < timer.interval) continue;

            // Copied, since a timer that does not repeat loses its selector before the call. The
            // call may also move the timers in memory, so `timer` must not be used after it.
            const Selector selector = timer.selector;
            timer.elapsed = 0;
            if (!timer.repeats) timer.selector = nullptr; // before the call, which may arm it again
            (client.node->*selector)();
        }
    }
}

Scheduler::Client* Scheduler::findClient(const Node& node) const {
    if (!node.m_hasScheduled) return nullptr;
    const auto found = std::ranges::find(m_clients, &node, &Client::node);
    return found == m_clients.end() ? nullptr : found->get();
}

Scheduler::Timer* Scheduler::findTimer(const Node& node, Selector selector) const {
    Client* client = findClient(node);
    if (!client) return nullptr;
    const auto found = std::ranges::find(client->timers, selector, &Timer::selector);
    return found == client->timers.end() ? nullptr : &*found;
}

} // namespace mv
