#pragma once

#include <optional>
#include <utility>

#include "drive/Session.h"
#include "tutorial/Guide.h"

namespace mv::tutorial {

/// The drag that the guide's sweep shows, and whether his fingertip came onto both its ends.
struct Sweep {
    std::pair<Point, Point> drag;
    bool reachesBothEnds = false;
};

/// Watches a cycle of the sweep, which begins once he has slid in; nothing if he shows no drag.
inline std::optional<Sweep> watchSweep(drive::Session& session) {
    bool atStart = false;
    bool atEnd = false;
    for (int frame = 0; frame < 60; ++frame) {
        session.wait(1);
        const auto drag = session.find<Guide>().shownDrag();
        if (!drag) return std::nullopt;
        const Point tip = session.find<Guide>().fingertip();
        atStart = atStart || distance(tip, drag->first) < 1;
        atEnd = atEnd || distance(tip, drag->second) < 1;
    }
    const auto drag = session.find<Guide>().shownDrag();
    if (!drag) return std::nullopt;
    return Sweep{*drag, atStart && atEnd};
}

} // namespace mv::tutorial
