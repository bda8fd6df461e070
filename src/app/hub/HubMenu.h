#pragma once

#include <functional>

#include "ui/Widgets.h"

namespace mv::app {

/// The hub's buttons, and the way in which they arrive.
class HubMenu : public Node {
public:
    using Handler = std::function<void()>;

    struct Handlers {
        Handler standings, players, start, training, playerMarket, weaponMarket, bank, trophy, buyGems, challenge;
    };

    explicit HubMenu(const Handlers& handlers);

    /// Shows or hides all but the robot's challenge.
    void Bt_visible(bool visible) { m_buttons.setVisible(visible); }
    /// He is at work on the player market's button while there are players on offer.
    void showClerk(bool shown) { m_pClerk->setVisible(shown); }
    /// The height above which the news may run without hiding a button: the start button's top edge.
    float newsFloor() const { return m_newsFloor; }

private:
    Node& m_buttons;
    Node* m_pClerk = nullptr;
    float m_newsFloor = 0;
};

} // namespace mv::app
