/*
 * Holds the guide's lessons for three training screens as constant data, one script each for a
 * Tutor to play. A rule matches the stage and an event to a first step, and a step's then points
 * to its follower; a step without one starts again when its time runs out. The sub-step of the
 * running step decides which controls work: one opens when that number reaches its constant in
 * Scripts.h.
 */
#include "tutorial/Scripts.h"

// A step names the next, so each lesson reads from the bottom up. No line here sets the gesture's clock, and a
// pointing hand stays where it pointed when the gesture is over.

namespace mv::tutorial {

namespace {

// The texts run Korean then English, but the sizes run the other way: line(k, e, 11, 15) sets size
// 11 and koreanSize 15.
constexpr Line line(std::string_view korean, std::string_view english, float size, float koreanSize) {
    return {.text = {korean, english}, .size = size, .koreanSize = koreanSize};
}

} // namespace

namespace hall {
namespace {

constexpr Spot OwnerMove{.body = &standingAt<-1.5f>,
                         .balloon = &aboveHim<-1.0f, 1.0f, 1 / 1.15f>,
                         .label = &aboveHim<-1.0f, 1.0f, 1 / 1.1f>};

/// Each step starts the clock again before its line; the line leaves the hand's picture.
constexpr Gesture kAtFacility{.rhythm = kPoint,
                              .poses = tapping<1.9f, 1.1f, 1.8f, 1.0f>(-25),
                              .opening = {.frame = Hand::Keep},
                              .closing = std::nullopt};
constexpr Line kChooseOne = line("하나 골라봐", "CHOOSE\nONE!!", 15, 15);

// Has no follower, so whenever its time runs out the Tutor starts it over and the prompt comes
// back, until the lesson is dismissed or the screen is leaving.
constexpr Step Tut_Ctrl1_2{.line = kChooseOne, .act = kAtFacility, .subStep = kMayChoose};
constexpr Step Tut_Ctrl1_1{.line = kChooseOne, .act = kAtFacility, .subStep = kMayChoose, .then = &Tut_Ctrl1_2};
constexpr Step kIntroduction{
    .line = line("6가지 훈련\n시설이 있어", "We have 6\ndifferent\nworkout\nfacilities", 15, 15),
    .act = kAtFacility,
    .spot = &OwnerMove,
    .then = &Tut_Ctrl1_1};

constexpr Rule kRules[] = {{TUTORIAL_TRAINING, Event::Opened, kIntroduction}};

} // namespace
// The extern declaration in Scripts.h gives this const external linkage; without that include it
// would be private to this file and no screen could link to it.
const Script kScript{.rules = kRules, .balloonUnder = true};
} // namespace hall

namespace sessions {
namespace {

constexpr Spot OwnerMove{
    .body = &standingAt<-1.5f>, .balloon = &aboveHim<-1.0f, 1.0f, 1.0f>, .label = &aboveHim<-1.0f, 1.0f, 1.1f>};

constexpr Gesture kAtFirstCard{
    .rhythm = kPoint, .poses = tapping<1.4f, 0.9f, 1.3f, 0.8f>(-25), .closing = std::nullopt, .tick = std::nullopt};
constexpr Gesture kTalking{.closing = std::nullopt, .tick = std::nullopt};

constexpr Step Tut_Ctrl1_3{
    .line = line("LV1 선택해", "LV1 CLICK!!", 11, 15), .act = kAtFirstCard, .subStep = kMayChoose};
constexpr Step Tut_Ctrl1_2{.line = line("LV1 선택해", "Click lv1 game.", 11, 15),
                           .act = kAtFirstCard,
                           .subStep = kMayChoose,
                           .then = &Tut_Ctrl1_3};
// Sub-step 1 is below kMayChoose, 3, so choosing stays shut while he explains; the number jumps to
// 3 with Tut_Ctrl1_2.
constexpr Step Tut_Ctrl1_1{.line = line("LV.2 이상은 시설\n업그레이드하면 오픈되니깐\n그리 알라고",
                                        "LV.2 and LV.3\nsessions will\nopen with\nfacilities upgrade", 9, 10),
                           .act = kTalking,
                           .subStep = 1,
                           .then = &Tut_Ctrl1_2};
constexpr Step kIntroduction{.line = line("모든 훈련은\n3가지 타입의\n미니게임으로\n구성되어있다",
                                          "Each facility\nhas 3 different\ntraining\nsessions", 11, 10),
                             .act = {.closing = std::nullopt},
                             .spot = &OwnerMove,
                             .then = &Tut_Ctrl1_1};

constexpr Rule kRules[] = {{TUTORIAL_TRAINING, Event::Opened, kIntroduction}};

} // namespace
const Script kScript{.rules = kRules, .balloonUnder = true};
} // namespace sessions

namespace trainee {
namespace {

constexpr Spot OwnerMove{.body = &standingAt<-1.5f>,
                         .balloon = &aboveHim<-1 / 1.5f, 1.0f, 1 / 1.15f>,
                         .label = &aboveHim<-1 / 1.5f, 1.0f, 1 / 1.1f>,
                         .stopsSlide = false};
// Only the introduction puts him here. A step without a spot leaves him where he is, so
// Tut_Ctrl1_1 keeps this place until kCondition moves him to OwnerMove.
constexpr Spot OwnerMove1{.body = &standingAt<0.5f>,
                          .balloon = &aboveHim<0.0f, 1.0f, 1 / 1.15f>,
                          .label = &aboveHim<0.0f, 1.0f, 1 / 1.1f>,
                          .mirrored = true,
                          .stopsSlide = false};

// A larger C is lower. With a body 100 wide, a hand 40 by 50 and a window 320 units high, <1.5f,
// 1.8f, 0.4f> gives 150 + 72 = 222 across and 160 - 20 = 140 up. The numbers are template
// parameters so that a constexpr pose can hold a plain function address.
template <float B, float A, float C>
constexpr Point nearMiddle(const Measures& m) {
    return {B * m.body.width + A * m.hand.width, m.H / m.s / 2 - C * m.hand.height};
}

constexpr Gesture pointing(Pose a, Pose b) {
    return {.rhythm = kPoint, .poses = {a, b}, .closing = std::nullopt, .tick = std::nullopt};
}
constexpr Gesture kAtList = pointing({&nearMiddle<1.5f, 1.8f, 0.4f>, -25}, {&nearMiddle<1.5f, 1.9f, 0.3f>, -25});
constexpr Gesture kAtCondition = pointing({&nearMiddle<2.0f, 2.0f, 0.4f>, -45}, {&nearMiddle<2.0f, 1.9f, 0.3f>, -45});
constexpr Gesture kAtStart =
    pointing({&nearMiddle<1.5f, 2.3f, 2.2f>, std::nullopt}, {&nearMiddle<1.5f, 2.2f, 2.2f>, std::nullopt});

constexpr Text kClickStart{"게임스타트를 눌러봐", "CLICK\nSTART!!"};

// Ends the chain, so it is this angry yell that repeats; Tut_Ctrl1_3 asks once without it.
constexpr Step Tut_Ctrl1_4{
    .line = {.text = kClickStart, .sound = Sound::Yell, .mood = Face::Angry}, .act = kAtStart, .subStep = kMayStart};
constexpr Step Tut_Ctrl1_3{.line = {.text = kClickStart}, .act = kAtStart, .subStep = kMayStart, .then = &Tut_Ctrl1_4};
constexpr Step Tut_Ctrl1_2{
    .line = line("컨디션이 떨어지면\n나가리니깐 잘 관리하라고",
                 "BE CAREFUL.\nIF HIS CONDITION\nTOO LOW, HE WIIL\nGET SERIOUS\nPROBLEM", 11, 11),
    .act = kAtCondition,
    .spot = &OwnerMove,
    .subStep = 1,
    .then = &Tut_Ctrl1_3};
constexpr Step kCondition{
    .line = line("이거봐봐. 이게\n선수 컨디션이야", "LOOK!!\nTHIS IS CONDITION\nOF THIS PLAYER", 11, 11),
    .act = kAtCondition,
    .spot = &OwnerMove,
    .subStep = 1,
    .then = &Tut_Ctrl1_2};
constexpr Line kChoosePlayer{.text = {"훈련할 선수를\n선택해봐", "CHOOSE\nPLAYER TO\nTRAIN!!"}};
// The player ends this step, not the clock: with no follower it repeats until a CardOpened event
// starts kCondition.
constexpr Step Tut_Ctrl1_1{.line = kChoosePlayer, .act = kAtList};
/// The same line, from the gesture's first beat.
constexpr Step kIntroduction{.line = kChoosePlayer,
                             .act = {.rhythm = kAtList.rhythm, .poses = kAtList.poses, .closing = std::nullopt},
                             .spot = &OwnerMove1,
                             .then = &Tut_Ctrl1_1};

// The 0 limits the card rule to sub-step 0. kCondition and its followers carry 1 or 2, so opening
// a card again does not restart the explanation.
constexpr Rule kRules[] = {
    {TUTORIAL_TRAINING, Event::Opened, kIntroduction},
    {TUTORIAL_TRAINING, Event::CardOpened, kCondition, 0},
};

} // namespace
const Script kScript{.rules = kRules, .balloonUnder = true};
} // namespace trainee

} // namespace mv::tutorial
