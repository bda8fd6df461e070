#include "tutorial/Scripts.h"

// From the schedule to the first match. A step names the next, so each lesson reads from the bottom up.

namespace mv::tutorial {

namespace {

constexpr std::string_view kPressStart = "게임스타트를 눌러봐";
constexpr std::string_view kChangeOrder = "I DON'T\nLIKE YOUR LIST!!\nCHANGE IT!!";

/// The hand raised with the finger out, before the gesture's first beat.
constexpr HandAt kFingerRaised{.frame = Hand::Finger,
                               .at =
                                   [](const Measures& m) {
                                       return Point{m.body.width + m.hand.width, m.body.height / 2 + m.hand.height / 2};
                                   },
                               .rotation = -10};
constexpr HandAt kFistRaised{.rotation = -20};

/// Faces dragged onto faces, or cards onto slots: the hand travels up from the middle of the window.
constexpr Rhythm kDrag{.motion = Motion::Sweep, .counted = BY_FINGER, .cycle = 40, .talks = false};
/// A tap whose clock starts again every second beat.
constexpr Rhythm kShortTap{.motion = Motion::Point, .counted = BY_FINGER, .cycle = 20, .talks = false};
/// A silent tap whose clock runs on, so that it ends at its ninth finger.
constexpr Rhythm kSilentTap{.motion = Motion::Point, .counted = BY_FINGER, .talks = false};

} // namespace

namespace schedule {
namespace {

constexpr float kSize = 12;

/// Only the demands to start cut off the voice before them; and no line sets the gesture's clock.
constexpr Line line(std::string_view korean, std::string_view english, bool cuts = false, float size = kSize) {
    return {.text = {korean, english}, .size = size, .koreanSize = kSize, .cutsVoice = cuts};
}

constexpr Spot OwnerMove1{.body = &standingAt<1.5f>,
                          .balloon = &aboveHim<1.0f, 1.0f, 1 / 1.15f>,
                          .label = &aboveHim<1.0f, 1.0f, 1 / 1.1f>,
                          .mirrored = true};

Point dayCell(const Measures& m, float share) {
    const Size cell = Measures::sizeOf("ui-box1.png");
    return {1.5f * m.body.width + share * cell.width, m.placeOf("ui-season.png").y / m.s - 1.3f * cell.height};
}
Point startItem(const Measures& m, float share) {
    const Size start = Measures::sizeOf("ui-sc_start.png");
    return {1.5f * m.body.width + share * start.width, m.H / m.s / 2 - 3 * start.height};
}

template <Point (*Place)(const Measures&, float), float Share>
Point at(const Measures& m) {
    return Place(m, Share);
}

/// Taps beside him, from the finger raised, at two shares of a control's width along its row.
template <Point (*Place)(const Measures&, float), float First, float Second>
constexpr Gesture tapsBeside(Formula target, std::string_view raisedTo) {
    return {.rhythm = kPoint,
            .poses = {Pose{&at<Place, First>, -25}, Pose{&at<Place, Second>, -25}},
            .opening = kFingerRaised,
            .tick = std::nullopt,
            .target = target,
            .raisedTo = raisedTo};
}

constexpr Formula kToday = [](const Measures& m) { return m.placeOf("ui-box1.png", Measures::Pick::Leftmost); };
constexpr std::string_view kStartItem = "ui-sc_start.png";

// Raised beside him, his finger would rest on another day or on the drop item, or point at nothing, as the window
// goes; so it is raised onto the control that he asks for while it is shown. His taps would be on the third day, not on
// today, so they are moved onto today; those at START tap its foot as they are.
constexpr Gesture kAtDay = tapsBeside<dayCell, 2.1f, 2.2f>(kToday, {});
constexpr Gesture kAtStart = tapsBeside<startItem, 1.0f, 1.1f>(nullptr, kStartItem);
constexpr Gesture kTalking{.tick = std::nullopt};
constexpr Gesture kTalkingRaised{.opening = kFingerRaised, .tick = std::nullopt, .raisedTo = kStartItem};

constexpr Line kStart6 = line(kPressStart, "START GAME!!", true, 13);
constexpr Line kStart7 = line(kPressStart, "START GAME!!", false, 13);

constexpr float kOneFrame = 1 / 60.0f;

constexpr Step Tut_Ctrl1_3{.line = kStart7, .act = kTalkingRaised, .subStep = kMayOpenToday};
constexpr Step Tut_Ctrl1_4{.line = kStart6, .act = kAtStart, .subStep = kMayOpenToday, .then = &Tut_Ctrl1_3};
constexpr Step kStartShown{
    .line = kStart6, .act = kAtStart, .subStep = kMayOpenToday, .seconds = kOneFrame, .then = &Tut_Ctrl1_4};
constexpr Step kDayOpened{
    .line = kStart6, .act = kAtDay, .subStep = kMayOpenToday, .seconds = kOneFrame, .then = &kStartShown};
constexpr Step Tut_Ctrl1_2{.line = kStart6, .act = kAtDay, .subStep = kMayOpenToday};
constexpr Step Tut_Ctrl1_1{.line = line("우승 트로피를\n반드시 받아와", "YOU MUST\nGET WINNER'S\nTROPHY TO ME!"),
                           .act = kTalking,
                           .subStep = 1,
                           .then = &Tut_Ctrl1_2};
constexpr Step kIntroduction{.line = line("이게 너의 게임\n스케줄이야", "THIS IS YOUR\n GAME SCHEDULE!"),
                             .act = {.tick = 0},
                             .spot = &OwnerMove1,
                             .subStep = 1,
                             .then = &Tut_Ctrl1_1};

constexpr Rule kRules[] = {
    {TUTORIAL_FIRST_MATCH, Event::Opened, kIntroduction},
    {TUTORIAL_FIRST_MATCH, Event::DayOpened, kDayOpened},
};

} // namespace
const Script kScript{.rules = kRules};
} // namespace schedule

namespace lineup {
namespace {

constexpr float kSize = 15;

constexpr Line line(std::string_view korean, std::string_view english) {
    return {.text = {korean, english}, .size = kSize, .koreanSize = kSize, .cutsVoice = false};
}

constexpr Spot OwnerMove{
    .body = &standingAt<-1.5f>, .balloon = &aboveHim<-0.75f, 1.0f, 0.5f>, .label = &aboveHim<-0.75f, 1.0f, 1 / 1.75f>};
constexpr Spot OwnerMove1{.body = &standingAt<1.0f>,
                          .balloon = &aboveHim<0.0f, 1.0f, 0.5f>,
                          .label = &aboveHim<0.0f, 1.0f, 1 / 1.75f>,
                          .mirrored = true};

template <float A, float B>
constexpr Point fromList(const Measures& m) {
    return {1.5f * m.body.width + A * m.hand.width, m.H / m.s / 2 + B * m.hand.height};
}

/// From the card list up toward the slots. With our pictures these stations would end on a locked slot a row under
/// the open ones, so the sweep is stretched to begin on a card and end on the slot that it can go to.
constexpr Gesture kDragCard{.rhythm = kDrag,
                            .poses = {Pose{&fromList<3.75f, 0.2f>, -90}, Pose{&fromList<2.75f, 0.55f>, -110},
                                      Pose{&fromList<1.75f, 0.9f>, -120}, Pose{&fromList<0.75f, 1.15f>, -130}},
                            .closing = kFistRaised,
                            .target = [](const Measures& m) { return m.placeNamed(kCardToDeal); },
                            .goal = [](const Measures& m) { return m.placeNamed(kFreeSlot); }};
template <float Back>
constexpr Point atStart(const Measures& m) {
    return {2 * m.body.width - Back * m.r, m.H / m.s / 2 - 2 * m.hand.height};
}
/// The hand is raised, and held level from the first frame on. The taps would have the finger on a locked slot, so
/// they are moved onto the start button.
constexpr Gesture kAtStart{.rhythm = kSilentTap,
                           .poses = {Pose{&atStart<0.0f>}, Pose{&atStart<20.0f>}},
                           .opening = {.frame = Hand::Finger, .at = kFingerRaised.at, .rotation = 0},
                           .closing = std::nullopt,
                           .target = [](const Measures& m) { return m.placeOf("ui-se_start.png"); }};

/// Filling the last slot has him ask at once, but his reminders keep their beat.
constexpr Step Tut_Ctrl1_2{.line = line(kPressStart, "CLICK!!\nGAME START"),
                           .act = kAtStart,
                           .spot = &OwnerMove,
                           .subStep = kMayStart,
                           .keepsTime = true};
constexpr Step Tut_Ctrl1_1{.line = line("드래그 해서\n선수를 배치해", "DRAG!!\nCHOOSE YOUR\nPLAYER!!"),
                           .act = kDragCard,
                           .spot = &OwnerMove1,
                           .subStep = kMayDrag,
                           .deed = Deed::CheckLineup};
constexpr Step kIntroduction{.line = line("너의 선수목록을\n확인해봐", "MAKE YOUR\nPLAYER LIST."),
                             .spot = &OwnerMove,
                             .subStep = 1,
                             .then = &Tut_Ctrl1_1};

// A card tapped instead of dragged: he insists, then takes up the lesson where it stood.
constexpr Line kFillIt = line("빈칸을 채워!!!!", "FILL IT!!!!");
constexpr Step kFillWhileShort{
    .line = kFillIt, .spot = &OwnerMove1, .subStep = kMayDrag, .then = &Tut_Ctrl1_1, .deed = Deed::CheckLineup};
constexpr Step kFillWhileFull{
    .line = kFillIt, .spot = &OwnerMove, .subStep = kMayStart, .then = &Tut_Ctrl1_2, .deed = Deed::CheckLineup};
// The back button only brings back the lesson's first demand; the start stays open while he nags.
constexpr Step kDragAgain{.line = Tut_Ctrl1_1.line,
                          .act = kDragCard,
                          .spot = &OwnerMove1,
                          .subStep = kMayStart,
                          .then = &Tut_Ctrl1_2,
                          .deed = Deed::CheckLineup};

constexpr Rule kRules[] = {
    {TUTORIAL_FIRST_MATCH, Event::Opened, kIntroduction},
    {TUTORIAL_FIRST_MATCH, Event::LineupFull, Tut_Ctrl1_2},
    {TUTORIAL_FIRST_MATCH, Event::LineupShort, Tut_Ctrl1_1},
    {TUTORIAL_FIRST_MATCH, Event::CardTapped, kFillWhileShort, kMayDrag},
    {TUTORIAL_FIRST_MATCH, Event::CardTapped, kFillWhileFull, kMayStart},
    {TUTORIAL_FIRST_MATCH, Event::BackRefused, Tut_Ctrl1_1, kMayDrag},
    {TUTORIAL_FIRST_MATCH, Event::BackRefused, kDragAgain, kMayStart},
};

} // namespace
const Script kScript{.rules = kRules, .balloonUnder = true};
} // namespace lineup

// The versus and betting screens share the guide's places and his pointing at the faces and at the offer.
namespace {

constexpr float kTalkSize = 10;

constexpr Spot kSide{
    .body = &standingAt<-1.5f>, .balloon = &aboveHim<-1.0f, 1.5f, 0.5f>, .label = &aboveHim<-1.0f, 1.5f, 1 / 1.75f>};
constexpr Spot kMiddle{.body = &standingAt<0.0f>,
                       .balloon = &aboveHim<0.5f, 1.5f, 0.5f>,
                       .label = &aboveHim<0.5f, 1.5f, 1 / 1.75f>,
                       .stopsSlide = false};
constexpr Formula kAtFeet = [](const Measures& m) { return Point{0, m.body.height / 2}; };

/// The hand's height on the body: the window's middle, counted in the body's points or, on the betting screen, in
/// the window's.
using Height = float (*)(const Measures&);
constexpr Height kMiddleOnBody = [](const Measures& m) { return m.H / m.s / 2; };
constexpr Height kMiddleOfWindow = [](const Measures& m) { return m.H / 2; };

template <Height Y, float A, float B>
constexpr Point byHand(const Measures& m) {
    return {A * m.hand.width, Y(m) + B * m.hand.height};
}

template <Height Y>
constexpr Gesture swapFaces() {
    return {.rhythm = kDrag,
            .poses = {Pose{&byHand<Y, 1.0f, 0.9f>, -60}, Pose{&byHand<Y, 1.2f, 0.9f>, -40},
                      Pose{&byHand<Y, 1.4f, 0.9f>, -20}, Pose{&byHand<Y, 1.6f, 0.9f>, 0}},
            .closing = kFistRaised};
}
template <Height Y>
constexpr Gesture atOffer() {
    return {.rhythm = kShortTap,
            .poses = {Pose{&byHand<Y, 4.3f, -1.0f>, -65}, Pose{&byHand<Y, 4.0f, -1.0f>, -90}},
            .closing = std::nullopt};
}

constexpr Line kClickIt{.text = {"클릭해라", "CLICK IT"}, .size = 15, .koreanSize = kTalkSize};

} // namespace

namespace versus {
namespace {

constexpr int kOffering = 3;
constexpr float kPatientSeconds = 12;

constexpr Line kChuckle{
    .text = {"ㅎㅎㅎㅎ", "hhh....."}, .size = 15, .koreanSize = kTalkSize, .sound = Sound::None, .mood = Face::Smile};
constexpr Gesture kLaughing{.rhythm = kLaugh};
constexpr Gesture kAtJudge{
    .rhythm = kShortTap,
    .poses = {Pose{&byHand<kMiddleOnBody, 4.0f, -1.0f>, -45}, Pose{&byHand<kMiddleOnBody, 3.8f, -1.0f>, -45}},
    .closing = std::nullopt};
constexpr Gesture kStartTalk{
    .opening = {.frame = Hand::Finger,
                .at =
                    [](const Measures& m) {
                        return Point{m.body.width + m.hand.width / 2, m.body.height / 2 + m.hand.height / 1.5f};
                    },
                .rotation = -90},
    .closing = HandAt{.frame = Hand::Finger,
                      .at =
                          [](const Measures& m) {
                              return Point{m.body.width + m.hand.width, m.body.height / 2 + m.hand.height / 2};
                          },
                      .rotation = -20}};

constexpr Step Tut_Ctrl1_4{
    .line = {.text = {"게임스타트를 눌러봐", "START GAME!!"}, .size = 15, .koreanSize = kTalkSize},
    .act = kStartTalk,
    .subStep = kMayStart};
constexpr Step kSneaky{.line = {.text = {"게임은 치사하게\n해야지 ㅋㅋ", "YOU LITTLE\nSNEAKY BAS****"},
                                .size = 10,
                                .koreanSize = kTalkSize,
                                .sound = Sound::None,
                                .mood = Face::Smile},
                       .act = kLaughing,
                       .spot = &kSide,
                       .subStep = kMayStart,
                       .then = &Tut_Ctrl1_4};
constexpr Step kBribed{
    .line = kClickIt, .act = atOffer<kMiddleOnBody>(), .spot = &kSide, .subStep = kMayStart, .then = &Tut_Ctrl1_4};
constexpr int kRefused = 4;
constexpr Step kTooPoor{.line = kChuckle, .act = kLaughing, .spot = &kSide, .subStep = kRefused, .then = &Tut_Ctrl1_4};
// A touch beside the panel has him point at the offer once more from the middle, on the same clock to the start.
constexpr Step kTooPoorTouchedAway{.line = kClickIt,
                                   .act = atOffer<kMiddleOnBody>(),
                                   .spot = &kMiddle,
                                   .subStep = kRefused,
                                   .then = &Tut_Ctrl1_4,
                                   .keepsTime = true};
constexpr Step kBribing{.line = kChuckle, .act = kLaughing, .spot = &kSide, .subStep = kOffering, .seconds = kForever};
constexpr Line kBuyJudge{
    .text = {"넌 약하니깐 일단\n심판 매수부터 하자", "YOU ARE SO WEEK!\nNEED SOME HELP!\nBUY JUDGE!"},
    .size = 10,
    .koreanSize = kTalkSize};
// Every 12 s from the press of the offer, whether the panel was closed since or not.
constexpr Step kOfferAgain{.line = kClickIt,
                           .act = atOffer<kMiddleOnBody>(),
                           .spot = &kMiddle,
                           .subStep = kOffering,
                           .seconds = kPatientSeconds,
                           .keepsTime = true};
constexpr Step kOfferReopened{.line = kBuyJudge,
                              .act = kAtJudge,
                              .spot = &kSide,
                              .subStep = kOffering,
                              .seconds = kPatientSeconds,
                              .keepsTime = true};
constexpr Step Tut_Ctrl1_3{
    .line = kBuyJudge, .act = kAtJudge, .spot = &kSide, .subStep = kOffering, .seconds = kPatientSeconds};
constexpr Step Tut_Ctrl1_2{.line = kClickIt, .act = atOffer<kMiddleOnBody>(), .spot = &kMiddle, .subStep = kMayOffer};
/// With our pictures the sweep would pass under his faces, so it is stretched to run from his first face to the
/// second.
constexpr Gesture kReorder = [] {
    Gesture gesture = swapFaces<kMiddleOnBody>();
    gesture.target = [](const Measures& m) { return m.placeNamed(kFaceToMove); };
    gesture.goal = [](const Measures& m) { return m.placeNamed(kFaceToSwap); };
    return gesture;
}();

constexpr Step Tut_Ctrl1_1{
    .line = {.text = {"출전 순서가 별로다\n바꿔라", kChangeOrder}, .size = 12, .koreanSize = kTalkSize},
    .act = kReorder,
    .spot = &kSide,
    .subStep = 1};

constexpr Rule kRules[] = {
    {TUTORIAL_FIRST_MATCH, Event::Opened, Tut_Ctrl1_1},
    {TUTORIAL_FIRST_MATCH, Event::OrderChanged, Tut_Ctrl1_2, 1},
    {TUTORIAL_FIRST_MATCH, Event::OfferOpened, Tut_Ctrl1_3, kMayOffer},
    {TUTORIAL_FIRST_MATCH, Event::OfferOpened, kOfferReopened, kOffering},
    {TUTORIAL_FIRST_MATCH, Event::OfferClosed, kOfferAgain},
    {TUTORIAL_FIRST_MATCH, Event::JudgePressed, kBribing},
    {TUTORIAL_FIRST_MATCH, Event::JudgeRefused, kTooPoor},
    {TUTORIAL_FIRST_MATCH, Event::OfferTouchedAway, kTooPoorTouchedAway, kRefused},
    {TUTORIAL_FIRST_MATCH, Event::JudgeBought, kBribed},
    {TUTORIAL_FIRST_MATCH, Event::BribeSceneOver, kSneaky},
};

} // namespace
const Script kScript{.rules = kRules, .start = kAtFeet};
} // namespace versus

namespace bet {
namespace {

// These lines have one text for both languages. He asks for the betting button from the side: in the middle his
// balloon would cover it.
constexpr Step Tut_Ctrl1_1{.line = {.text = {kChangeOrder, kChangeOrder}, .size = 12, .koreanSize = 12},
                           .act = swapFaces<kMiddleOfWindow>()};
constexpr Step kWindowClosed{.line = {.text = {"CLICK IT", "CLICK IT"}, .size = 15, .koreanSize = 15},
                             .act = atOffer<kMiddleOfWindow>(),
                             .spot = &kSide,
                             .then = &Tut_Ctrl1_1,
                             .keepsTime = true};
constexpr Step kIntroduction{.line = Tut_Ctrl1_1.line, .act = Tut_Ctrl1_1.act, .spot = &kSide, .then = &Tut_Ctrl1_1};

constexpr Rule kRules[] = {
    {TUTORIAL_FIRST_MATCH, Event::Opened, kIntroduction},
    {TUTORIAL_FIRST_MATCH, Event::OfferClosed, kWindowClosed},
};

} // namespace
const Script kScript{.rules = kRules, .start = kAtFeet};
} // namespace bet

} // namespace mv::tutorial
