#pragma once

#include <functional>

#include "state/Records.h"
#include "ui/Widgets.h"

namespace mv::team {

/// One of my players in the management list, with his figures and his buttons.
class RosterRow : public Sprite {
public:
    /// The hero and a pledged player get no button to dismiss them.
    RosterRow(const PlayerStrt_& player, int team, std::function<void()> onRecover, std::function<void()> onDismiss);

    /// Buttons that are off let touches through.
    void setButtonsEnabled(bool recover, bool dismiss);

private:
    void addIdentity(const PlayerStrt_& player, int team);
    void addFigures(const PlayerStrt_& player, int team);

    Button* m_recover = nullptr;
    Button* m_dismiss = nullptr; ///< none for the hero and a pledged player
};

} // namespace mv::team
