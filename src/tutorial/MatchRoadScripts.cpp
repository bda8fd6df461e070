#include "tutorial/Scripts.h"

// From the schedule to the first match. A step names the next, so each lesson reads from the bottom up.

namespace mv::tutorial {

namespace {

constexpr std::string_view kPressStart = "게임스타트를 눌러봐";
constexpr Line kStartGame{{kPressStart, "START GAME!!"}};
constexpr std::string_view kSlot = "ui-se_green.png";

/// Sweeps, and these taps, are made with the mouth shut.
constexpr Rhythm kDrag{.motion = Motion::Sweep, .counted = BY_FINGER, .cycle = 40, .talks = false};
constexpr Rhythm kLongPoint{.motion = Motion::Point, .counted = BY_FINGER, .cycle = 20, .talks = false};

constexpr std::string_view kChangeOrder = "I DON'T\nLIKE YOUR LIST!!\nCHANGE IT!!";
constexpr Act kSwapFaces{
    .rhythm = kDrag, .at = {kSlot, {0.5f, 0.15f}, 0}, .angle = -90, .end = {kSlot, {0.5f, 0.15f}, 1}, .endAngle = -60};

constexpr Act keepPointing(Target target, float angle) {
    return {.rhythm = kLongPoint, .at = target, .angle = angle, .handStays = true};
}

} // namespace

namespace schedule {
namespace {

constexpr int kDayIsOpen = 3;

constexpr Step Tut_Ctrl1_3{.line = kStartGame, .spot = kRightBalloonHigh, .subStep = kDayIsOpen};
constexpr Step Tut_Ctrl1_4{.line = kStartGame,
                           .act = {kPoint, {"ui-sc_start.png", {0.9f, 0.35f}}},
                           .spot = kRightBalloonHigh,
                           .subStep = kDayIsOpen,
                           .then = &Tut_Ctrl1_3};
constexpr Step Tut_Ctrl1_2{
    .line = kStartGame, .act = {kPoint, {"ui-box1.png", {0.75f, 0.4f}}}, .spot = kRight, .subStep = kMayOpenToday};
constexpr Step Tut_Ctrl1_1{.line = {{"우승 트로피를\n반드시 받아와", "YOU MUST\nGET WINNER'S\nTROPHY TO ME!"}},
                           .spot = kRight,
                           .subStep = 1,
                           .then = &Tut_Ctrl1_2};
constexpr Step kIntroduction{.line = {{"이게 너의 게임\n스케줄이야", "THIS IS YOUR\n GAME SCHEDULE!"}},
                             .spot = kRight,
                             .subStep = 1,
                             .then = &Tut_Ctrl1_1};

constexpr Rule kRules[] = {
    {TUTORIAL_FIRST_MATCH, Event::Opened, kIntroduction},
    {TUTORIAL_FIRST_MATCH, Event::DayOpened, Tut_Ctrl1_4, kMayOpenToday},
    {TUTORIAL_FIRST_MATCH, Event::DayClosed, Tut_Ctrl1_2, kDayIsOpen},
};

} // namespace
const Script kScript = kRules;
} // namespace schedule

namespace lineup {
namespace {

/// From the list's first card to the first empty slot, which only the screen knows.
constexpr Act kDragCard{.rhythm = kDrag, .at = {"ui-box.png", {0.1f, 0.4f}}, .angle = -50, .endAngle = -90};

constexpr Step Tut_Ctrl1_2{.line = {{kPressStart, "CLICK!!\nGAME START"}},
                           .act = keepPointing({"ui-se_start.png", {0.08f, 0.5f}}, 0),
                           .spot = kLeft,
                           .subStep = kMayStart};
constexpr Step Tut_Ctrl1_1{.line = {{"드래그 해서\n선수를 배치해", "DRAG!!\nCHOOSE YOUR\nPLAYER!!"}},
                           .act = kDragCard,
                           .spot = kRight,
                           .subStep = 2,
                           .deed = Deed::CheckLineup};
constexpr Step kIntroduction{.line = {{"너의 선수목록을\n확인해봐", "MAKE YOUR\nPLAYER LIST."}},
                             .spot = kRight,
                             .subStep = 1,
                             .then = &Tut_Ctrl1_1};

// A card tapped instead of dragged: he insists, then takes up the lesson where it stood.
constexpr Line kFillIt{{"빈칸을 채워!!!!", "FILL IT!!!!"}};
constexpr Step kFillWhileShort{
    .line = kFillIt, .spot = kRight, .subStep = 2, .then = &Tut_Ctrl1_1, .deed = Deed::CheckLineup};
constexpr Step kFillWhileFull{
    .line = kFillIt, .spot = kLeft, .subStep = kMayStart, .then = &Tut_Ctrl1_2, .deed = Deed::CheckLineup};
// The back button only brings back the lesson's first demand; the start stays open while he nags.
constexpr Step kDragAgain{
    .line = Tut_Ctrl1_1.line, .spot = kRight, .subStep = kMayStart, .then = &Tut_Ctrl1_2, .deed = Deed::CheckLineup};

constexpr Rule kRules[] = {
    {TUTORIAL_FIRST_MATCH, Event::Opened, kIntroduction},
    {TUTORIAL_FIRST_MATCH, Event::LineupFull, Tut_Ctrl1_2},
    {TUTORIAL_FIRST_MATCH, Event::LineupShort, Tut_Ctrl1_1, kMayStart},
    {TUTORIAL_FIRST_MATCH, Event::CardTapped, kFillWhileShort, 2},
    {TUTORIAL_FIRST_MATCH, Event::CardTapped, kFillWhileFull, kMayStart},
    {TUTORIAL_FIRST_MATCH, Event::BackRefused, Tut_Ctrl1_1, 2},
    {TUTORIAL_FIRST_MATCH, Event::BackRefused, kDragAgain, kMayStart},
};

} // namespace
const Script kScript = kRules;
} // namespace lineup

namespace versus {
namespace {

constexpr int kOffering = 3;
constexpr float kPatientSeconds = 12;

constexpr Line kClickIt{{"클릭해라", "CLICK IT"}};
constexpr Line kChuckle{.text = {"ㅎㅎㅎㅎ", "hhh....."}, .sound = Sound::None, .mood = Face::Smile};
constexpr Act kAtOffer = keepPointing({"ui-vs_offer.png", {0.4f, 0.15f}}, -65);
constexpr Act kAtStart{.rhythm = kPoint, .at = {"ui-vs_start.png", {0.1f, 0.4f}}, .handStays = true};

constexpr Step Tut_Ctrl1_4{.line = kStartGame, .act = kAtStart, .spot = kLeftBalloonLow, .subStep = kMayStart};
constexpr Step kSneaky{.line = {.text = {"게임은 치사하게\n해야지 ㅋㅋ", "YOU LITTLE\nSNEAKY BAS****"},
                                .sound = Sound::None,
                                .mood = Face::Smile},
                       .act = {kLaugh},
                       .spot = kLeftBalloonLow,
                       .subStep = kMayStart,
                       .then = &Tut_Ctrl1_4};
constexpr Step kBribed{
    .line = kClickIt, .act = kAtStart, .spot = kLeftBalloonLow, .subStep = kMayStart, .then = &Tut_Ctrl1_4};
constexpr Step kTooPoor{.line = kChuckle, .act = {kLaugh}, .spot = kLeftBalloonLow, .subStep = 4, .then = &Tut_Ctrl1_4};
constexpr Step kBribing{
    .line = kChuckle, .act = {kLaugh}, .spot = kLeftBalloonHigh, .subStep = kOffering, .seconds = kForever};
constexpr Step kOfferAgain{
    .line = kClickIt, .act = kAtOffer, .spot = kLeftBalloonLow, .subStep = kOffering, .seconds = kPatientSeconds};
constexpr Step Tut_Ctrl1_3{
    .line = {{"넌 약하니깐 일단\n심판 매수부터 하자", "YOU ARE SO WEEK!\nNEED SOME HELP!\nBUY JUDGE!"}},
    .act = keepPointing({"ui-mm-bt_5.png", {0.3f, 0.2f}}, -45),
    .spot = kLeftBalloonBeside,
    .subStep = kOffering,
    .seconds = kPatientSeconds};
constexpr Step Tut_Ctrl1_2{.line = kClickIt, .act = kAtOffer, .spot = kLeftBalloonLow, .subStep = kMayOffer};
constexpr Step Tut_Ctrl1_1{
    .line = {{"출전 순서가 별로다\n바꿔라", kChangeOrder}}, .act = kSwapFaces, .spot = kLeftBalloonLow, .subStep = 1};

constexpr Rule kRules[] = {
    {TUTORIAL_FIRST_MATCH, Event::Opened, Tut_Ctrl1_1},
    {TUTORIAL_FIRST_MATCH, Event::OrderChanged, Tut_Ctrl1_2, 1},
    {TUTORIAL_FIRST_MATCH, Event::OfferOpened, Tut_Ctrl1_3},
    {TUTORIAL_FIRST_MATCH, Event::OfferClosed, kOfferAgain},
    {TUTORIAL_FIRST_MATCH, Event::JudgePressed, kBribing},
    {TUTORIAL_FIRST_MATCH, Event::JudgeRefused, kTooPoor},
    {TUTORIAL_FIRST_MATCH, Event::JudgeBought, kBribed},
    {TUTORIAL_FIRST_MATCH, Event::BribeSceneOver, kSneaky},
};

} // namespace
const Script kScript = kRules;
} // namespace versus

namespace bet {
namespace {

constexpr Step Tut_Ctrl1_1{.line = {{kChangeOrder, kChangeOrder}}, .act = kSwapFaces, .spot = kLeftBalloonLow};
constexpr Step kWindowClosed{.line = {{"CLICK IT", "CLICK IT"}},
                             .act = keepPointing({"ui-vs_betting.png", {0.1f, 0.4f}}, -25),
                             .spot = kLeftBalloonLow,
                             .then = &Tut_Ctrl1_1};

constexpr Rule kRules[] = {
    {TUTORIAL_FIRST_MATCH, Event::Opened, Tut_Ctrl1_1},
    {TUTORIAL_FIRST_MATCH, Event::OfferClosed, kWindowClosed},
};

} // namespace
const Script kScript = kRules;
} // namespace bet

} // namespace mv::tutorial
