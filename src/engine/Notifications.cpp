#include "engine/Notifications.h"

#include <algorithm>
#include <vector>

namespace mv {

namespace {
std::vector<Observer*> observers;
}

Observer::Observer(std::string_view name, std::function<void()> callback)
    : m_name(name), m_callback(std::move(callback)) {
    observers.push_back(this);
}

Observer::~Observer() {
    std::erase(observers, this);
}

void postNotification(std::string_view name) {
    // Over a copy, since a callback may add or destroy observers.
    for (Observer* observer : std::vector(observers)) {
        if (std::ranges::count(observers, observer) > 0 && observer->m_name == name) observer->m_callback();
    }
}

} // namespace mv
