#include "season/StreakCheer.h"

#include "engine/Audio.h"
#include "ui/Widgets.h"

namespace mv::season {

namespace {

constexpr float kSlide = 210;
constexpr float kDrift = 5;

/// Turns and shifts to and fro, as a laugh shakes it.
void shake(Node& part, float degrees) {
    constexpr float kBeat = 0.2f;
    part.run(act::forever(act::sequence({act::rotateBy(kBeat, degrees), act::rotateBy(kBeat, -degrees)})));
    part.run(act::forever(act::sequence({act::moveBy(kBeat, units(0, 3)), act::moveBy(kBeat, units(0, -3))})));
}

} // namespace

// Both keep to the upper left corner, beside the stars and above the money panel: on a 3:2 window the only room
// clear of the ballpark, the panels, the new best's badge and the buttons. They count from the middle, as the
// panels do, so that a wider window shows them just as near the panels.
StreakCheer::StreakCheer(int wins)
    : m_badge(addGroup(*this, {.offset = {-209, 94}, .scale = 0.6f})),
      // He drops in from above, and drifts on until his thumb touches the badge.
      m_owner(addGroup(*this, {.offset = {kDrift - 143, 86 + kSlide}, .scale = {-0.5f, 0.5f}})) {
    setPosition(windowCentre());
    addSprite(m_badge, "re-win.png");
    addLabel(m_badge, wins, {.size = 34, .fit = {50, 0}}, {.offset = {0, 10}});

    shake(addSprite(m_owner, "tu-left-hands-4.png", {.offset = {66, 22}}), -10);
    addSprite(m_owner, "tu-body.png");
    shake(addSprite(m_owner, "tu-head-smile.png", {.offset = {3, 52}}), -6);
    shake(addSprite(m_owner, "tu-right-hands-2.png", {.offset = {-34, 8}}), 10);
    m_owner.run(act::sequence(
        {act::moveBy(0.3f, units(0, -kSlide)), act::moveBy(3, units(-kDrift, 0)), act::call([this] { moveBack(); })}));
    audio().playEffect("tu-laugh.mp3");
}

/// The badge goes; he stays, still laughing.
void StreakCheer::moveBack() {
    m_badge.run(act::scaleTo(0.1f, 0));
}

} // namespace mv::season
