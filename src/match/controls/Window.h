#pragma once

#include "fighter/myHero.h"
#include "ui/MatchControls.h"

namespace mv::match {

/// A panel over the running match.
class Window : public MatchPanel {
public:
    using MatchPanel::MatchPanel;

    /// Brings what it shows up to date with the match.
    virtual void refresh() = 0;

    /// Whether a touch is meant for it. The strip above it counts too.
    bool takes(Point touch) const;

protected:
    /// Marks a fighter as sent in, knocked out or no longer available; one who still waits has no mark.
    static void showState(Sprite& mark, const myHero& fighter);
};

} // namespace mv::match
