#include "tutorial/Scripts.h"

// A step names the next, so each lesson reads from the bottom up.

namespace mv::tutorial {

namespace {

constexpr Act keepPointing(Target target, float angle = -25) {
    return {.rhythm = kPoint, .at = target, .angle = angle, .handStays = true};
}

} // namespace

namespace hall {
namespace {

constexpr Act kAtFacility = keepPointing({"tr-helth.png", {0.3f, 0.3f}});

constexpr Step Tut_Ctrl1_1{
    .line = {{"하나 골라봐", "CHOOSE\nONE!!"}}, .act = kAtFacility, .spot = kLeft, .subStep = kMayChoose};
constexpr Step kIntroduction{.line = {{"6가지 훈련\n시설이 있어", "We have 6\ndifferent\nworkout\nfacilities"}},
                             .act = kAtFacility,
                             .spot = kLeft,
                             .then = &Tut_Ctrl1_1};

constexpr Rule kRules[] = {{TUTORIAL_TRAINING, Event::Opened, kIntroduction}};

} // namespace
const Script kScript = kRules;
} // namespace hall

namespace sessions {
namespace {

/// Every facility has its own pictures, so the screen says where the first card is.
constexpr Act kAtFirstCard = keepPointing({});

constexpr Step Tut_Ctrl1_3{
    .line = {{"LV1 선택해", "LV1 CLICK!!"}}, .act = kAtFirstCard, .spot = kLeftBalloonHigh, .subStep = kMayChoose};
constexpr Step Tut_Ctrl1_2{.line = {{"LV1 선택해", "Click lv1 game."}},
                           .act = kAtFirstCard,
                           .spot = kLeftBalloonHigh,
                           .subStep = kMayChoose,
                           .then = &Tut_Ctrl1_3};
constexpr Step Tut_Ctrl1_1{.line = {{"LV.2 이상은 시설\n업그레이드하면 오픈되니깐\n그리 알라고",
                                     "LV.2 and LV.3\nsessions will\nopen with\nfacilities upgrade"}},
                           .spot = kLeftBalloonHigh,
                           .subStep = 1,
                           .then = &Tut_Ctrl1_2};
constexpr Step kIntroduction{.line = {{"모든 훈련은\n3가지 타입의\n미니게임으로\n구성되어있다",
                                       "Each facility\nhas 3 different\ntraining\nsessions"}},
                             .spot = kLeftBalloonHigh,
                             .then = &Tut_Ctrl1_1};

constexpr Rule kRules[] = {{TUTORIAL_TRAINING, Event::Opened, kIntroduction}};

} // namespace
const Script kScript = kRules;
} // namespace sessions

namespace trainee {
namespace {

constexpr Text kClickStart{"게임스타트를 눌러봐", "CLICK\nSTART!!"};
constexpr Act kAtStart = keepPointing({"ui-pl_startgamebt.png", {0.1f, 0.6f}}, 20);
/// The bar in the card, as the list has them too.
constexpr Act kAtCondition = keepPointing({}, -45);

constexpr Step Tut_Ctrl1_4{.line = {.text = kClickStart, .sound = Sound::Yell, .mood = Face::Angry},
                           .act = kAtStart,
                           .spot = kLeft,
                           .subStep = kMayStart};
constexpr Step Tut_Ctrl1_3{
    .line = {kClickStart}, .act = kAtStart, .spot = kLeft, .subStep = kMayStart, .then = &Tut_Ctrl1_4};
constexpr Step Tut_Ctrl1_2{.line = {{"컨디션이 떨어지면\n나가리니깐 잘 관리하라고",
                                     "BE CAREFUL.\nIF HIS CONDITION\nTOO LOW, HE WIIL\nGET SERIOUS\nPROBLEM"}},
                           .act = kAtCondition,
                           .spot = kLeft,
                           .subStep = 1,
                           .then = &Tut_Ctrl1_3};
constexpr Step kCondition{.line = {{"이거봐봐. 이게\n선수 컨디션이야", "LOOK!!\nTHIS IS CONDITION\nOF THIS PLAYER"}},
                          .act = kAtCondition,
                          .spot = kLeft,
                          .subStep = 1,
                          .then = &Tut_Ctrl1_2};
constexpr Step Tut_Ctrl1_1{.line = {{"훈련할 선수를\n선택해봐", "CHOOSE\nPLAYER TO\nTRAIN!!"}},
                           .act = keepPointing({"ui-box.png", {0.85f, 0.5f}}),
                           .spot = kRight};

constexpr Rule kRules[] = {
    {TUTORIAL_TRAINING, Event::Opened, Tut_Ctrl1_1},
    {TUTORIAL_TRAINING, Event::CardOpened, kCondition, 0},
};

} // namespace
const Script kScript = kRules;
} // namespace trainee

} // namespace mv::tutorial
