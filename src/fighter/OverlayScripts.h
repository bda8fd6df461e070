#pragma once

#include <optional>
#include <vector>

#include "engine/Geometry.h"
#include "fighter/StatusOverlays.h"

namespace mv::fighter {

/// What happens to sprites `first` to `last` of a pool. Unset members stay as they are.
struct OverlayChange {
    int first = 0;
    int last = 0;
    std::optional<int> picture{};
    std::optional<Point> at{};    ///< in units on the root
    std::optional<float> scale{}; ///< times the image scale, on both axes before the next two
    std::optional<float> scaleX{};
    std::optional<float> scaleY{};
    std::optional<int> opacity{};
    std::optional<float> angle{};
    std::optional<int> z{};
    std::optional<bool> flipX{};
    std::optional<bool> flipY{};
    bool hide = false;
};

/// What happens on one step of an overlay.
struct OverlayKey {
    int step;
    int show; ///< so many sprites start afresh with the overlay's picture and place, before the changes
    std::vector<OverlayChange> changes;
};

struct Overlay {
    StatusOverlays::Pool pool;
    int picture;
    Point place;
    int z = 8;
    int loopFirst = 0; ///< the step that follows `loopLast`
    int loopLast = 0;
    std::vector<OverlayKey> keys;
};

extern const Overlay ani_Status_Power;
extern const Overlay ani_Status_Health;
extern const Overlay ani_Status_Speed;
extern const Overlay ani_Status_Aggro;
extern const Overlay ani_Status_Rosin;
extern const Overlay ani_Status_Hurray; ///< keyed by the fighter's own frame counter, so it has no loop
extern const Overlay ani_Status_Chaos;
extern const Overlay ani_Status_Stop;

} // namespace mv::fighter
