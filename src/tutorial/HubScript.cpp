/*
 * Holds the hub's lessons as constant data: steps with a line, a gesture and often a spot, chained
 * through `then`, and a table of rules that names the step with which each chain begins. A chain
 * stops at a step without `then`, and where the player has to do something first, such as open the
 * status window, the lesson goes on through the rule for that event. Steps and spots are linked by
 * address, so they stay at namespace scope, and a step has to be defined before the one that names
 * it.
 */
#include "tutorial/Scripts.h"

// A step names the next, so each lesson reads from the bottom up. The hub's lines let a voice that still plays run
// on, and leave the gesture's clock running unless a step sets it.

namespace mv::tutorial::hub {

namespace {

constexpr float kKoreanSize = 11;

constexpr Line line(std::string_view korean, std::string_view english, float size, Sound sound = Sound::Voice) {
    // `size` is for the English text alone; Korean lines all share one size.
    return {.text = {korean, english}, .size = size, .koreanSize = kKoreanSize, .sound = sound, .cutsVoice = false};
}

// The spots stand on the height of the team's value bar.
float base(const Measures& m) {
    // With a window 640 high, a bar of 20, a body of 100 and both scales at 1, `bar` is 640 - 215
    // + 1 = 426, and his middle comes to 213 - 110 = 103. The balloons of both spots are raised
    // from this same height.
    const float bar = m.H - 10.75f * Measures::sizeOf("ui-bar1.png").height * m.s + m.r;
    return bar / 2 - 1.1f * m.body.height * m.s;
}

// The left spot: he stands one and a half of his widths from the window's middle, with the balloon
// half a width nearer to it. The text sits a tenth of the balloon's height above the balloon's own
// middle.
constexpr Spot OwnerMove{.body =
                             [](const Measures& m) {
                                 return Point{m.W / 2 - 1.5f * m.body.width * m.s, base(m)};
                             },
                         .balloon =
                             [](const Measures& m) {
                                 return Point{m.W / 2 - m.body.width * m.s, base(m) + 1.55f * m.balloon.height * m.s};
                             },
                         .label =
                             [](const Measures& m) {
                                 return Point{m.W / 2 - m.body.width * m.s, base(m) + 1.65f * m.balloon.height * m.s};
                             }};
// The right spot, mirrored so that he faces the middle. Its distances are shorter than on the
// left: one width for him, half a width for the balloon.
constexpr Spot OwnerMove1{
    .body =
        [](const Measures& m) {
            return Point{m.W / 2 + m.body.width * m.s, base(m)};
        },
    .balloon =
        [](const Measures& m) {
            return Point{m.W / 2 + 0.5f * m.body.width * m.s, base(m) + 1.55f * m.balloon.height * m.s};
        },
    .label =
        [](const Measures& m) {
            return Point{m.W / 2 + 0.5f * m.body.width * m.s, base(m) + 1.65f * m.balloon.height * m.s};
        },
    .mirrored = true};

constexpr Gesture talk(std::optional<int> tick = std::nullopt) {
    // Without a tick the mouth carries on from the last gesture's beat; the count of changes
    // starts anew all the same.
    return {.rhythm = kTalk, .tick = tick};
}
constexpr Gesture point(std::array<Pose, 4> poses, std::optional<int> tick = std::nullopt, Formula target = nullptr) {
    // No opening is given, so the hand starts as a fist at rest and first moves at the next tick
    // that divides by 10. From tick 0 that is pose 1 at 10 and pose 0 at 20, with the pointing
    // finger from 15 on. The ninth finger beat, at 135, ends the gesture and the default closing
    // takes the hand back.
    return {.rhythm = kPoint, .poses = poses, .tick = tick, .target = target};
}

// Where the taps would put his finger beside the button that his line names, or on another, they are moved onto it.
using Pick = Measures::Pick;
// Start and training buttons show the same picture, so they are told apart by height alone.
// Another button with this picture, above or below them, would draw the finger to itself.
constexpr Formula kStartButton = [](const Measures& m) { return m.placeOf("mm-bt1.png", Pick::Highest); };
constexpr Formula kTrainingButton = [](const Measures& m) { return m.placeOf("mm-bt1.png", Pick::Lowest); };
// Worked out again at each pose beat, so the finger follows a button that moves. While the picture
// is not shown, the finger goes to the window's middle.
constexpr Formula kPlayerMarket = [](const Measures& m) { return m.placeOf("mm-bt2-1.png"); };
constexpr Formula kRefreshButton = [](const Measures& m) { return m.placeOf("mm-recuirt-bt1.png"); };
constexpr Formula kWeaponBooth = [](const Measures& m) { return m.placeOf("mm-bt2-2.png"); };
constexpr Formula kBank = [](const Measures& m) { return m.placeOf("mm-bt2-3.png"); };
constexpr Formula kStatusButton = [](const Measures& m) { return m.placeOf("ui-sc_status.png"); };

// As `point` sets a target but no goal, both poses of a tap are moved by the same distance. What
// stays of these numbers on the screen is the angle and the way from one pose to the other.
constexpr auto kAtStart = tapping<2.0f, 1.4f, 1.9f, 1.3f>(-25);
constexpr auto kAtPlayerMarket = tapping<2.1f, 1.7f, 2.0f, 1.6f>(-25);
constexpr auto kAtRefresh = tapping<1.5f, 1.0f, 1.4f, 1.1f>(45);
constexpr auto kAtStatus = tapping<3.2f, 2.8f, 3.1f, 2.7f>(-25);
constexpr auto kAtTraining = tapping<1.4f, 0.8f, 1.5f, 0.7f>(35);
constexpr auto kAtWeaponMarket = tapping<2.1f, 1.0f, 2.0f, 0.9f>(-25);
constexpr auto kAtBank = tapping<2.1f, 0.2f, 2.0f, 0.1f>(-25);

// The welcome.

constexpr Step Tut_Ctrl1_3{.line = line("게임스타트를 눌러봐!", "CLICK!!\nGAME START", 12),
                           .act = point(kAtStart, std::nullopt, kStartButton),
                           .spot = &OwnerMove1,
                           .subStep = kMayStart};
// `Sound::Head` plays no voice. The mouth may move once at the start instead, and that already
// counts as one of the nine changes.
constexpr Step Tut_Ctrl1_2{
    .line = line("팀을 먼저\n키워보자.", "First.\nplay game\nto upgrade\nyour team.", 13, Sound::Head),
    .act = talk(),
    .subStep = 1,
    .then = &Tut_Ctrl1_3};
constexpr Step Tut_Ctrl1_1{.line = line("지금부터 게임 설명을\n해줄거니깐 잘 보고\n배우라고",
                                        "Let me show you\nhow to play\nthe game, so\nlisten carefully!", 9),
                           .act = talk(),
                           .subStep = 1,
                           .then = &Tut_Ctrl1_2};
// The laugh keeps the default tick of 0 and counts only finger beats, one in 15 frames, so it
// lasts 9 * 15 = 135 frames. The farewell's laugh lets the tick run on, so its first count can
// come sooner.
constexpr Step kWelcome{.line = line("모르반틀을\n플레이해줘서 고마워", "WELCOME TO\nMORVANTLE", 11, Sound::Laugh),
                        .act = {.rhythm = kLaugh},
                        .spot = &OwnerMove,
                        .subStep = 1,
                        .then = &Tut_Ctrl1_1};

// After the first match: recruiting. On the left spot he would stand over the player market's button, which these
// lines ask for, so they are said from the right.

constexpr const Spot& kClearOfMarket = OwnerMove1;

constexpr Step Tut_Ctrl2_3{.line = line("플레이어\n마켓으로 가자", "GO TO\nplayer MARKET!", 12, Sound::Head),
                           .act = point(kAtPlayerMarket, 0, kPlayerMarket),
                           .subStep = 4};
// Says the same as the step that follows it, but with a voice and with the move to the right spot;
// the follower repeats it without a voice and sets another sub-step.
constexpr Step kRecruited{.line = line("플레이어\n마켓으로 가자", "GO TO\nplayer MARKET!", 12),
                          .act = point(kAtPlayerMarket, 0, kPlayerMarket),
                          .spot = &kClearOfMarket,
                          .subStep = kMayEnterMarket,
                          .then = &Tut_Ctrl2_3};
// Reached through the rule for `RecruitOpened`, not through a `then`, so it cannot count on the
// place where an earlier step put him.
constexpr Step Tut_Ctrl2_2{.line = line("버튼을 눌러!", "CLICK!!\nBUTTON.", 12),
                           .act = point(kAtRefresh, 0, kRefreshButton),
                           .spot = &OwnerMove, // where the line before would have left him
                           .subStep = 2};
// The chain stops here until the player opens recruiting, which brings the step above through its
// rule.
constexpr Step Tut_Ctrl2_1{.line = line("플레이어 마켓을\n클릭해봐", "CLICK!!\nplayer marketG\nBUTTON.", 12),
                           .act = point(kAtPlayerMarket, 0, kPlayerMarket),
                           .spot = &kClearOfMarket,
                           .subStep = kMayRecruit};
// From tick 0 the mouth changes at 5, 10 and so on, so the ninth change ends the talk at tick 45.
constexpr Step kTooFewPlayers{.line = line("너 선수가 너무 적다", "I THINK\nYOU NEED\nMORE PLAYER.", 12),
                              .act = talk(0),
                              .spot = &OwnerMove,
                              .then = &Tut_Ctrl2_1};

// After the market: the players' status, and off to training.

constexpr Step Tut_Ctrl4_2{.line = line("트레이닝으로 가봐", "GO TO\nTRAINING!", 15, Sound::Head),
                           .act = point(kAtTraining, 0, kTrainingButton),
                           .subStep = kMayTrain};
// Starting at tick 1 still puts the ninth mouth change at 45, so the talk takes 44 frames instead
// of 45.
constexpr Step Tut_Ctrl4_1{
    .line = line("트레이닝 게임으로\n선수들을 성장시켜라", "Training gamese\nmake your player\nstronger.", 10),
    .act = talk(1),
    .spot = &OwnerMove1,
    .subStep = 2,
    .then = &Tut_Ctrl4_2};
constexpr Step kStatusShown{.line = line("플레이어 정보를\n 볼 수 있어", "YOU CAN SEE\nTHE PLAYER\nINFORMATION", 12),
                            .act = talk(),
                            .subStep = 2,
                            .seconds = 8,
                            .then = &Tut_Ctrl4_1,
                            .deed = Deed::CloseStatus};
// Has no `then`: the lesson goes on with `kStatusShown`, through the rule for `StatusOpened`,
// which is listed under `TUTORIAL_SCHEDULE`.
constexpr Step Tut_Ctrl3_1{.line = line("STATUS\n버튼을 눌러", "CLICK!!\nSTATUS\nBUTTON.", 15),
                           .act = point(kAtStatus, 0, kStatusButton),
                           .spot = &OwnerMove};

// After training: the farewell.

constexpr Step Tut_Ctrl5_3{.line = line("잘해보고 나머지는\n하면서 배워.\n트로피 꼭 따고",
                                        "HAVE FUN!\nAND GET SHINY\nTROPHY FOR ME!", 10, Sound::Laugh),
                           .act = {.rhythm = kLaugh, .tick = std::nullopt},
                           .deed = Deed::EndTutorial};
constexpr Step Tut_Ctrl5_2{
    .line = line("잘했다! 이제 넌\n알건 다 알았다!", "GOOD JOB!\nNOW YOU KNOW\nALL YOU NEED!", 10),
    .act = talk(),
    .then = &Tut_Ctrl5_3};
// The tick runs on from the line before, so the first tap may come at either pose, and the gesture
// ends with the ninth finger beat from there, after 135 frames at most.
constexpr Step Tut_Ctrl5_1{.line = line("만약 돈이 필요하면\n은행에 가봐.\n좋은게 많이\n있을거다.",
                                        "if you need\nmore money,\nthen go to bank.", 10),
                           .act = point(kAtBank, std::nullopt, kBank),
                           .seconds = 5,
                           .then = &Tut_Ctrl5_2};
// The start of the last chain: weapon market, bank, praise, and the laugh whose deed ends the
// tutorial.
constexpr Step kWeaponMarket{.line = line("여기는 무기거래소야.\n좋은무기 많으니깐\n둘러보라고.",
                                          "tihs is\nweapon market.\nit has a lot\nof good stuff", 10),
                             .act = point(kAtWeaponMarket, 0, kWeaponBooth),
                             .spot = &OwnerMove,
                             .seconds = 5,
                             .then = &Tut_Ctrl5_1};

// Each row pairs a tutorial stage with an event, and no pair occurs twice. The first match has
// three rows, told apart by the event alone. Only first steps belong here, since the others are
// reached through `then`.
constexpr Rule kRules[] = {
    {TUTORIAL_WELCOME, Event::NoticeClosed, kWelcome, 0},
    {TUTORIAL_FIRST_MATCH, Event::Opened, kTooFewPlayers},
    {TUTORIAL_FIRST_MATCH, Event::RecruitOpened, Tut_Ctrl2_2},
    {TUTORIAL_FIRST_MATCH, Event::Recruited, kRecruited},
    {TUTORIAL_STATUS, Event::Opened, Tut_Ctrl3_1},
    {TUTORIAL_SCHEDULE, Event::StatusOpened, kStatusShown},
    {TUTORIAL_TRAINING, Event::Opened, kWeaponMarket},
};

} // namespace

// As the place of his body, this puts his middle on the window's left edge, from where either spot
// lies to the right.
const Script kScript{.rules = kRules, .start = [](const Measures& m) { return Point{0, m.body.height / 2}; }};

} // namespace mv::tutorial::hub
