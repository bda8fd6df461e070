#include "season/StreakCheer.h"

#include "engine/Audio.h"
#include "ui/Widgets.h"

namespace mv::season {

namespace {

constexpr float kSlide = 210;

/// Turns and shifts to and fro, as a laugh shakes it.
void shake(Node& part, float degrees) {
    constexpr float kBeat = 0.2f;
    part.run(act::forever(act::sequence({act::rotateBy(kBeat, degrees), act::rotateBy(kBeat, -degrees)})));
    part.run(act::forever(act::sequence({act::moveBy(kBeat, units(0, 3)), act::moveBy(kBeat, units(0, -3))})));
}

} // namespace

StreakCheer::StreakCheer(int wins)
    : m_badge(addGroup(*this, {.offset = {-56, 152}})),
      // Small and close to the corner: on a 3:2 window a larger owner would hide the beaten figure on the ballpark.
      m_owner(addGroup(*this, {.offset = {kSlide - 32, 26}, .scale = {-0.6f, 0.6f}})) {
    setPosition(onWindow(1, 0));
    addSprite(m_badge, "re-win.png");
    addLabel(m_badge, wins, {.size = 34, .fit = {50, 0}}, {.offset = {0, 10}});

    shake(addSprite(m_owner, "tu-left-hands-4.png", {.offset = {66, 22}}), -10);
    addSprite(m_owner, "tu-body.png");
    shake(addSprite(m_owner, "tu-head-smile.png", {.offset = {3, 52}}), -6);
    shake(addSprite(m_owner, "tu-right-hands-2.png", {.offset = {-34, 8}}), 10);
    m_owner.run(act::sequence(
        {act::moveBy(0.3f, units(-kSlide, 0)), act::moveBy(3, units(-8, 0)), act::call([this] { moveBack(); })}));
    audio().playEffect("tu-laugh.mp3");
}

/// The badge goes; he stays, still laughing.
void StreakCheer::moveBack() {
    m_badge.run(act::scaleTo(0.1f, 0));
}

} // namespace mv::season
