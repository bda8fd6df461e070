/*
 * Tells the guide what to say and do on the lobby and market screens while the lesson is at
 * TUTORIAL_STATUS. Each screen's rules pick a step for an event; the step carries the words, the
 * gesture and the place to stand, and its `then` names what follows when its seconds run out. A
 * step without `then` repeats until an event brings another. Steps are linked by address, so a
 * follower is defined above the step that names it.
 */
#include "tutorial/Scripts.h"

namespace mv::tutorial {

namespace {

constexpr float kSize = 15;

// Half the body's height, scaled by m.s: a body 120 high at scale 2 gives 120.
float feet(const Measures& m) {
    return m.body.height * m.s / 2;
}

} // namespace

namespace lobby {
namespace {

/// Nor does a line cut off the last one's voice, or change the hand's picture.
constexpr Line line(std::string_view korean, std::string_view english) {
    return {.text = {korean, english}, .size = kSize, .koreanSize = kSize, .cutsVoice = false};
}

// He stands right of the middle and does not move.
constexpr Formula kBody = &standingAt<1.5f>;
// Measured from the body's middle, so it moves with kBody. With a body of 90 by 120, a balloon 60
// high and scale 2, the shift is -180 across and 120 + 40 = 160 up.
constexpr Formula kBalloon = [](const Measures& m) {
    return kBody(m) + Point{-m.body.width * m.s, feet(m) + m.balloon.height * m.s / 3};
};
constexpr Spot kStill{.body = kBody,
                      .balloon = kBalloon,
                      .label =
                          [](const Measures& m) {
                              return kBalloon(m) + Point{0, m.label.height * 0.25f};
                          },
                      .mirrored = true,
                      .slides = false};

constexpr Rhythm kSlowPoint{.motion = Motion::Point, .counted = BY_POSE, .poseFrames = 20};
constexpr HandAt kHandDown{.frame = Hand::Keep};

// Reached only through kGoToMarket, then repeated every 5 seconds.
constexpr Step Tut_Ctrl1_1{.line = line("플레이어\n마켓을 클릭해", "CLICK\nPLAYER\nMAKET!!"),
                           .act = {.rhythm = kWave, .opening = kHandDown, .closing = std::nullopt},
                           .spot = &kStill,
                           .seconds = 5};
constexpr Step kGoToMarket{.line = line("플레이어\n마켓으로 가라", "GO TO\nPLAYER\nMARKET"),
                           .act = {.rhythm = kSlowPoint,
                                   .poses = tapping<2.9f, 1.2f, 3.0f, 1.2f>(-45),
                                   .opening = kHandDown,
                                   .closing = HandAt{.rotation = std::nullopt}},
                           .spot = &kStill,
                           .seconds = 5,
                           .then = &Tut_Ctrl1_1};

constexpr Rule kRules[] = {{TUTORIAL_STATUS, Event::Opened, kGoToMarket}};

} // namespace
// The start and the mirroring match kStill, so he already stands where his first step puts him.
const Script kScript{
    .rules = kRules, .start = kBody, .startsMirrored = true, .hand = Hand::Finger, .balloonUnder = true};
} // namespace lobby

namespace market {
namespace {

constexpr Line line(std::string_view korean, std::string_view english) {
    return {.text = {korean, english}, .size = kSize, .koreanSize = kSize};
}

constexpr Spot OwnerMove{.body = &standingAt<-1.5f>,
                         .balloon = &aboveHim<-1.0f, 1.0f, 1 / 1.15f>,
                         .label = &aboveHim<-1.0f, 1.0f, 1 / 1.1f>,
                         .stopsSlide = false};
// OwnerMove with the signs of its sideways shares turned round, and the figure mirrored to match.
constexpr Spot OwnerMove1{.body = &standingAt<1.5f>,
                          .balloon = &aboveHim<1.0f, 1.0f, 1 / 1.15f>,
                          .label = &aboveHim<1.0f, 1.0f, 1 / 1.1f>,
                          .mirrored = true,
                          .stopsSlide = false};

// Dividing by m.s turns the window's height into the body's points. With H 960, scale 2 and a body
// of 100 by 120, shares 1.4 and 1.5 give (140, 240 - 180 = 60).
template <float X, float Y>
constexpr Point belowMiddle(const Measures& m) {
    return {X * m.body.width, m.H / m.s / 2 - Y * m.body.height};
}
// Counts down from the window's full height in hands, not bodies.
template <float X, float Y>
constexpr Point belowTop(const Measures& m) {
    return {X * m.body.width, m.H / m.s - Y * m.hand.height};
}

/// A line leaves the hand's picture as it is.
constexpr HandAt kHandDown{.frame = Hand::Keep};
/// The taps would have the finger on the refresh button, so they are moved onto the card's purchase button.
constexpr Gesture kAtCard{
    .rhythm = kPoint,
    .poses = {Pose{&belowMiddle<1.4f, 1.5f>, -25}, Pose{&belowMiddle<1.5f, 1.4f>, -25}},
    .opening = kHandDown,
    .target = [](const Measures& m) { return m.placeOf("mk-button_1.png", Measures::Pick::Middlemost); }};
/// Every move of the mouth counts too, so this one is short.
constexpr Gesture kAtBack{.rhythm = {.motion = Motion::Point, .counted = BY_MOUTH | BY_FINGER},
                          .poses = {Pose{&belowTop<3.5f, 2.0f>, -55}, Pose{&belowTop<3.4f, 2.1f>, -55}},
                          .opening = kHandDown};

// Names no spot, so he stays wherever the step before left him.
constexpr Step Tut_Ctrl1_2{
    .line = line("메인 메뉴로 돌아가", "BACK TO\nMAIN MENU"), .act = kAtBack, .subStep = kMayLeave};
// After the default 3 seconds the praise gives way to the plain reminder; gesture and sub-step
// stay the same.
constexpr Step kBought{.line = line("좋아!\n메인 메뉴로 돌아가", "GOOD!\nGO BACK TO\nMAIN MENU"),
                       .act = kAtBack,
                       .spot = &OwnerMove1,
                       .subStep = kMayLeave,
                       .then = &Tut_Ctrl1_2};
constexpr Step Tut_Ctrl1_1{.line = line("그 놈을 사", "BUY!\nHIM!"), .act = kAtCard, .spot = &OwnerMove, .subStep = 1};

// No rule names a sub-step, so each answers its event however far the lesson has come.
constexpr Rule kRules[] = {
    {TUTORIAL_STATUS, Event::Opened, Tut_Ctrl1_1},
    {TUTORIAL_STATUS, Event::PlayerBought, kBought},
    {TUTORIAL_STATUS, Event::NobodyAffordable, Tut_Ctrl1_2},
};

} // namespace
const Script kScript{.rules = kRules, .hand = Hand::Finger, .balloonUnder = true};
} // namespace market

} // namespace mv::tutorial
