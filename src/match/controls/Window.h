#pragma once

#include <functional>

#include "fighter/myHero.h"
#include "ui/Widgets.h"

namespace mv::match {

/// A panel in the middle of the screen, with a title and a close button, over the running match. It starts hidden.
class Window : public Sprite {
public:
    Window(const Text& title, std::function<void()> onClose);

    /// Brings what it shows up to date with the match.
    virtual void refresh() = 0;

    /// Whether a touch is meant for it. The strip above it counts too.
    bool takes(Point touch) const;

protected:
    /// Marks a fighter as sent in, knocked out or no longer available; one who still waits has no mark.
    static void showState(Sprite& mark, const myHero& fighter);
};

} // namespace mv::match
