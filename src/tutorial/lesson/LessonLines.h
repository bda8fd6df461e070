#pragma once

#include "tutorial/Guide.h"

// What the guide says in the first match, in the order in which he says it, and how he points. Every line cuts off
// the last one's voice and starts its gesture from the first beat.

namespace mv::tutorial::lesson_line {

inline constexpr float kSize = 10;

constexpr Line line(std::string_view korean, std::string_view english, float size = kSize) {
    return {.text = {korean, english}, .size = size, .koreanSize = size};
}

inline constexpr Line kChoosePlayer = line("선수를 선택해", "CHOOSE PLAYER!!");
inline constexpr Line kAttack = line("저 자식을 공격해", "ATTACK THAT JUNK!");
inline constexpr Line kGetBat = line("방망이를 주워", "GET BAT!!");
inline constexpr Line kAttackAgain = line("저 자식을 또 공격해", "ATTACK THAT JUNK\nAGAIN!!");
inline constexpr Line kSwitchPlayer = line("이건 플레이어\n변경 버튼이야", "THIS IS SWITCH\nPLAYER BUTTON");
inline constexpr Line kSelectAll = line("이건 모든 선수\n선택 버튼이야", "THIS IS\nSELECT ALL\nPLAYER BUTTON");
inline constexpr Line kBreakBox =
    line("기술을 얻어야지.\n저 상자를 부셔버려", "TIME TO GET SKILL!\nATTACK THAT BOX!\nATTACK!");
inline constexpr Line kTakeSkill = line("기술 먹어!", "EAT ITTTTTTTTT!!!!");
inline constexpr Line kUseSkill = line("기술을 바로 사용해!", "USE IT\nIMMEDIATELY!!");
inline constexpr Line kOpenPlayers =
    line("더 이상 선수가 필요없으니깐\n저 버튼을 클릭해.\n그리고 선수들을\n쓰레기통으로 보내",
         "YOU DON'T\nNEED MORE PLAYER!!\nCLICK THAT BUTTON\nDRAG PLAYER TO TRASH", 9);
inline constexpr Line kDragToTrash = line("선수를 쓰레기통으로\n드래그해", "DRAG PLAYER TO\nTRASH!!");
inline constexpr Line kCallFans = line("필요할 때 광팬을\n소환할 수 있어", "CALL THESE\nGROUPIE WHEN\nYOU NEED HELP.");
inline constexpr Line kBeginSoon{
    .text = {"금방 시작한다", "BEGIN SOON!!"}, .size = kSize, .koreanSize = kSize, .mood = Face::Smile};

} // namespace mv::tutorial::lesson_line

namespace mv::tutorial::lesson_gesture {

/// The size of a corner button's picture, for the poses that point at one.
inline Size button() {
    return Measures::sizeOf("mg-right_2.png");
}

template <float A, float B>
constexpr Point acrossField(const Measures& m) {
    return {m.W / m.s / 2 + A * m.hand.width, m.H / m.s / 2 + B * m.hand.height};
}
template <float A, float Rows, float Units>
constexpr Point atButton(const Measures& m) {
    return {m.W / m.s / 2 + m.body.width - A * button().width, m.H / m.s - Rows * button().height + Units * m.r};
}
template <float A, float Units>
constexpr Point towardBox(const Measures& m) {
    return {A * m.body.width - Units * m.r / m.s, m.body.height / 2};
}
template <float A, float Units, float B>
constexpr Point towardSlot(const Measures& m) {
    return {A * m.body.width - Units * m.r / m.s, m.H / m.s - B * m.body.height};
}
template <float A>
constexpr Point atBat(const Measures& m) {
    return {A * m.body.width, 1.2f * Measures::sizeOf("item-box1-1.png").height};
}
template <float A, float B>
constexpr Point sweepOnBody(const Measures& m) {
    return {A * m.body.width, m.H / m.s / 2 + B * m.hand.height};
}
template <float A>
constexpr Point sweepByHand(const Measures& m) {
    return {A * m.hand.width, m.H / m.s / 2};
}

/// A line takes the hand back to rest but leaves its picture: once he has pointed, the finger stays out until the
/// end of a tap on the field closes his hand.
inline constexpr HandAt kAtRest{.frame = Hand::Keep};

constexpr Gesture pointing(Pose a, Pose b) {
    return {.rhythm = kPoint, .poses = {a, b}, .opening = kAtRest, .closing = std::nullopt};
}

inline constexpr Gesture kAtField{.rhythm = kPoint,
                                  .poses = {Pose{&acrossField<0.1f, -1.0f>, 0}, Pose{&acrossField<0.2f, -1.0f>, 0}},
                                  .opening = kAtRest,
                                  .closing = HandAt{.rotation = -20}};
inline constexpr Gesture kAtOpponent = pointing({&acrossField<1.6f, 0.0f>, -25}, {&acrossField<1.7f, 0.0f>, -25});
inline constexpr Gesture kAtBat = pointing({&atBat<1.1f>, 0}, {&atBat<1.2f>, 0});
/// The lower button of a corner.
inline constexpr Gesture kAtLowerButton =
    pointing({&atButton<0.8f, 3.1f, 10.0f>, -25}, {&atButton<0.7f, 3.0f, 10.0f>, -25});
inline constexpr std::string_view kSwitchButton = "switch player";
/// The same at the switch-player button. These taps would stop the hand short of it, on the face or the cap of the
/// player that it switches to as the window goes, so they are moved onto the button.
inline constexpr Gesture kAtSwitchPlayer = [] {
    Gesture gesture = kAtLowerButton;
    gesture.target = [](const Measures& m) { return m.placeNamed(kSwitchButton); };
    return gesture;
}();
/// The upper one.
inline constexpr Gesture kAtUpperButton =
    pointing({&atButton<0.8f, 2.1f, 5.0f>, -35}, {&atButton<0.7f, 2.0f, 5.0f>, -35});
/// These poses keep most of the hand within his width, where it would hide behind him, so it is drawn over him.
inline constexpr Gesture kAtBox{.rhythm = kPoint,
                                .poses = {Pose{&towardBox<1.7f, 100.0f>, 25}, Pose{&towardBox<1.8f, 100.0f>, 25}},
                                .opening = kAtRest,
                                .closing = std::nullopt,
                                .handInFront = true};
inline constexpr Gesture kAtSlot =
    pointing({&towardSlot<1.9f, 170.0f, 0.8f>, -45}, {&towardSlot<1.8f, 170.0f, 0.9f>, -45});
/// The places that the lesson names for his sweeps.
inline constexpr std::string_view kFaceToBin = "face to bin";
inline constexpr std::string_view kBin = "bin";
inline constexpr std::string_view kFirstFan = "first fan";
inline constexpr std::string_view kLastFan = "last fan";

/// Longer than the wait for the reminder, so that it never stops. With our panel these stations would miss the
/// faces and the bin, so the sweep is stretched to run from a face still to be binned to the bin.
inline constexpr Gesture kToTrash{.rhythm = {.motion = Motion::Sweep, .counted = BY_FINGER, .cycle = 40, .limit = 20},
                                  .poses = {Pose{&sweepOnBody<1.5f, 0.5f>, -90}, Pose{&sweepOnBody<1.8f, 0.0f>, -65},
                                            Pose{&sweepOnBody<2.0f, -0.5f>, -35}, Pose{&sweepOnBody<2.4f, -1.5f>, 0}},
                                  .opening = kAtRest,
                                  .closing = std::nullopt,
                                  .target = [](const Measures& m) { return m.placeNamed(kFaceToBin); },
                                  .goal = [](const Measures& m) { return m.placeNamed(kBin); }};
/// From the corner where he stands these stations would lie beside the panel, so they are laid over the cards that
/// are still to be picked.
inline constexpr Gesture kOverFans{.rhythm = kSweep,
                                   .poses = {Pose{&sweepByHand<1.0f>, -90}, Pose{&sweepByHand<2.0f>, -90},
                                             Pose{&sweepByHand<3.0f>, -90}, Pose{&sweepByHand<4.0f>, -90}},
                                   .opening = kAtRest,
                                   .closing = std::nullopt,
                                   .target = [](const Measures& m) { return m.placeNamed(kFirstFan); },
                                   .goal = [](const Measures& m) { return m.placeNamed(kLastFan); }};
inline constexpr Gesture kFarewell{
    .opening = kAtRest,
    .closing = HandAt{
        .frame = Hand::Finger,
        .at =
            [](const Measures& m) {
                return Point{m.body.width + m.hand.width - 100 * m.r / m.s, m.body.height / 2 + m.hand.height / 2};
            },
        .rotation = -20}};

} // namespace mv::tutorial::lesson_gesture
