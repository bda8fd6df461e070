/*
 * Slides two mirrored halves of a door between the window's middle and places outside it. The
 * constructor and slideTo both ask innerEdge for positions, so a door built in a state stands
 * exactly where a slide to that state would end.
 */
#include "ui/Door.h"

#include "engine/Audio.h"
#include "ui/Widgets.h"

namespace mv {

namespace {

constexpr float kSlideSeconds = 0.1f;
constexpr float kLingerSeconds = 0.5f;
constexpr float kLeft = -1;
constexpr float kRight = 1;

// Shut, both edges meet at 0.5; open, the left one is at -0.5 and the right one at 1.5 window
// widths.
Point innerEdge(float side, Door::State state) {
    return onWindow(state == Door::State::Shut ? 0.5f : 0.5f + side, 0.5f);
}

// Each half is twice its natural size on every screen: at a plain twice, on finer windows it would not cover its half.
Node& addHalf(Node& door, float side, Door::State state) {
    // Both halves are anchored at the inner edge; the negative x scale makes the left one extend
    // leftwards from it.
    return addSprite(door, "tu-door.png",
                     {.at = innerEdge(side, state), .anchor = kLeftMiddle, .scale = {2 * side, 2}});
}

} // namespace

Door::Door(State state, float logoInset)
    : m_left(addHalf(*this, kLeft, state)), m_right(addHalf(*this, kRight, state)) {
    addSprite(m_right, "tu-logo.png", {.at = onNode(m_right, 0, 0.6f) + Point{logoInset * unit(), 0}, .scale = 0.5f});
}

void Door::open(Sound sound) {
    slideTo(State::Open, sound);
}

SoundId Door::close(std::function<void()> then) {
    slideTo(State::Shut);
    // The delay runs alongside the slide, so the door has stood shut for 0.4 seconds when `then`
    // is called.
    run(act::sequence({act::delay(kLingerSeconds), act::call(std::move(then))}));
    return audio().playEffect("title-bomb.mp3");
}

void Door::slideTo(State state, Sound sound) {
    m_left.run(act::moveTo(kSlideSeconds, innerEdge(kLeft, state)));
    m_right.run(act::moveTo(kSlideSeconds, innerEdge(kRight, state)));
    if (sound == Sound::Swing) audio().playEffect("bat-swing.mp3");
}

} // namespace mv
