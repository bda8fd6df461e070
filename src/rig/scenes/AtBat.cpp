// Columns: body, left hand, right hand, right foot, left foot, head, cap.
#include "rig/scenes/AtBat.h"

#include <utility>

#include "rig/scenes/Stagecraft.h"

namespace mv::rig::scenes {
namespace {

// --- The pitch

// clang-format off
constexpr Step kOnTheMound{{}, {8, -10, -30}, {51, 0, -30}};
// A complete pose, not a movement like the steps below it: the cocking cue strikes it, and kThrow
// then moves on from there. Changing it therefore shifts where the throw and everything after it
// ends up.
constexpr Step kArmCocked{{-5, 10, 20}, {12, 7, 200}, {-20, 53, -60}, {-7, 0, 0}, {15, 10, 50}, {10, 3, 0}};

// Two steps of ten units each. They are over 20 units after the wind-up starts, and the figure
// then holds still until the cocked pose is struck at 40.
const Steps kWindUp{
    {{0.6, 0.3, -1.5}, {-1.9, 4, 2},    {-4, 3, -4},     {0.5, 1.6, 0}, {}, {1.2, 1.3, -1.5}},
    {{0, 0.3, -1.5},   {-1.4, 0.8, -6}, {-4.2, 0.3, -2}, {1, 1.7, -6},  {}, {-0.9, 0.1, 0}},
};
// Both scenes share the throw and the recovery, and place them 50 and 80 units after the start of
// the wind-up. The cues in pitching() count on these distances.
constexpr Step kThrow{{-0.3, 0.9, 4}, {-1.3, 0, -14}, {5.8, -6.2, 14}, {}, {-1.4, 3.3, 5}, {2.5, 0.8, -4}};
constexpr Step kRecover{{0.7, -1.7, -6}, {-2.8, 0.2, 4}, {-5, 1, 1}, {0.5, 0, 0}, {-0.2, -4.3, -10}, {-3.4, -1, 4}};
// clang-format on

/// The cues of a pitch whose wind-up begins at `start`.
std::vector<TimedCues> pitching(float start, const PitcherLook& look) {
    // The times below are offsets from `start`, which must equal the time of kWindUp in the motion
    // played with them. Otherwise hands, glove and shoes change at the wrong moment of the throw.
    const Cues windUp{faceLeft, turnBack, look.gloveBack, rightHand(rhands(kTucked), kFarHand - 1),
                      order(SLOT_RFOOT, kNearFoot)};
    const Cues cock{faceRight,
                    torso(kFrontView),
                    order(SLOT_HEAD, 3),
                    look.gloveBack,
                    order(SLOT_LHAND, 2),
                    flipX(SLOT_LHAND),
                    order(SLOT_LFOOT, kFarFoot - 1),
                    order(SLOT_WEAPON, 8),
                    strike(kArmCocked)};
    // Takes back what the cocking cue did to the left hand: the mirroring is switched off and the
    // hand returns to its far layer. Without the explicit false the glove would stay mirrored
    // after the throw.
    const Cues release{flipX(SLOT_LHAND, false),       look.gloveOpen,           order(SLOT_LHAND, kFarHand),
                       stepping(SLOT_LFOOT, kFarFoot), rightHand(rhands(kFlat)), order(SLOT_WEAPON, -2)};
    // The shoe is copied into the lambda because the cue outlives this call, while `look` is a
    // reference that may not.
    const auto land = [shoe = look.landingShoe](Figure& figure) { figure.showFoot(SLOT_LFOOT, shoe); };
    // With a start of 20 the cues fall at 20, 60, 70 and 100. The last two meet kThrow at 70 and
    // kRecover at 100 in the offence motion. The ball's own flight takes up 80 to 100, so
    // dropObject comes just as it ends.
    return {{start, start + 10, windUp},
            {start + 40, start + 50, cock},
            {start + 50, start + 60, release},
            {start + 80, start + 90, {dropObject, land, rightHand(rhands(kRelaxed))}}};
}

/// Both hands on the bat, and both in view.
TimedCues battingGrip() {
    // Lasts until 30, when both batters make their first move.
    return {0, 30, {order(SLOT_LHAND, kNearHand - 1)}};
}

// Every part loops, and the length is given outright because the motions run out at different
// times. The head umpire of the defence scene makes his last step at 280, yet has to wait until
// 460 before he starts over.
Track role(const Motion& motion, float length, std::vector<TimedCues> cues = {}) {
    return {.motion = motion, .end = TrackEnd::Restart, .length = length, .cues = std::move(cues)};
}

} // namespace

namespace offence {
namespace {

// One length for all parts keeps the scene in step when it restarts. The parts meet only through
// their numbers: the ball flies until 100, when the batter's head jerks back, and at 250 he
// charges while the pitcher puts up his fists and the catcher gives chase. Moving one of these
// times means moving the others.
constexpr float kLength = 350;

// clang-format off
const Motion kPitcher{kOnTheMound, {
    {20, kWindUp},
    at(70, kThrow),
    at(80, {.weapon = {-5, -6.3, -30}}, 20),
    at(100, kRecover),
    // Shrugs.
    at(140, {.head = {-0.4, 0.2, 2}}),
    at(150, {{0, 0.3, 0},  {0.6, 0.6, 0},   {-0.6, 0.6, 0},  {},          {}, {-0.8, 0.2, 2}}),
    {160, alternating({{0, 0.3, 0}, {0, 0.6, -2}, {-1.2, 0.6, -2}, {}, {}, {-0.2, 0.1, 1}}, 2)},
    at(180, {{0, -0.3, 0}, {-0.6, -0.6, 0}, {0.6, -0.6, 0},  {},          {}, {1.2, -0.4, -4}}),
    // Puts up his fists.
    at(250, {{1.5, 0, 0},  {5, 2, -10},     {0.5, 0.5, -13}, {2.3, 0, 0}, {}, {0.3, -0.3, 0}}),
    {260, repeated({
        {{0, -0.6, 0}, {-0.6, 0.3, 0}, {0.3, 0.6, 0},   {}, {}, {0, -0.2, 0}},
        {{0, -0.4, 0}, {0, 0.2, 0},    {0, 0.8, 0},     {}, {}, {0, -0.1, 0}},
        {{0, 1, 0},    {0.6, -0.5, 0}, {-0.3, -1.4, 0}, {}, {}, {0, 0.3, 0}},
    }, 9)},
}};

// The bat leaves the hands at 200: from there withObject gives it a step apart from theirs, and at
// 220 and 230 it moves alone. The charge at 260 is nine steps of ten units, which fill the track
// up to 350.
const Motion kBatter{withObject({{}, {-60, 3, -10}, {-8, 5, -30}, {5, 0, 0}, {-10, 0, 0}}, {}), {
    // Lifts bat and foot, and takes the ball on the head.
    at(30,  {{0.3, 0.2, -0.5},  {1.8, 0.2, -7}, {1.8, 0, -7},      {-0.4, 1.8, -2}, {},           {0.2, 0, -0.5}}),
    at(60,  {{0.3, 0, -1},      {-0.1, 0, -1},  {-0.1, 0, -1},     {0.1, 0.3, 0}}),
    at(100, {{-1, 0, 4},        {2.2, 2.3, 3},  {6.7, 2.5, 6},     {0.3, -2.1, 2},  {},           {-1.5, -0.5, 7}}),
    at(110, {{0.2, -0.2, -0.5}, {3.2, -0.6, 0}, {0.3, -0.6, 0},    {},              {0.3, 0, 0}}),
    // Shakes with pain.
    {120, alternating({{1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}}, 6)},
    // Hurls the bat down.
    at(180, {{0.6, 0.4, -3},    {-5, 4, -5},    {-9, 4, -5},       {},              {0, 0.6, -1}, {0.8, 0.5, -4}}),
    at(190, {{0, 0.1, -0.5},    {-2, -0.5, -1}, {-2, -0.5, -1}}),
    at(200, withObject({{-0.6, -0.6, 3.5}, {2.5, -6.7, 19}, {6, -5, 20}, {}, {}, {0.3, -0.2, 1}}, {3, -3, 1})),
    at(210, withObject({{0.1, 0, -0.5}, {0, 0.3, 0}, {-0.3, -0.3, 0}, {}, {}, {0.2, 0.2, -2}}, {3, 2, 2})),
    at(220, {.weapon = {0.5, -0.4, 0, Divide::Both}}),
    at(230, {.weapon = {0, -1.6, -2, Divide::Both}}),
    // Charges.
    at(250, {{-0.3, 0.2, -0.5}, {5, 2, -12},    {-3.9, -0.2, -10}, {-3, 0.4, 2},    {4, 1.3, 2},  {0.8, 0, -2.5}}),
    {260, swinging({
        {{0, -0.7, 0},   {-1, -0.8, 1},   {1, -0.8, -1},   {0.3, 0.8, 6},  {0, -1.9, -1},  {0, -0.3, 0.5}},
        {{0, -0.2, 0.5}, {-1.6, -0.4, 2}, {1.6, -0.4, -2}, {1.4, 0.4, 0},  {-1.6, 0, 0},   {0.2, -0.1, 0}},
        {{0, 0.9, -0.5}, {-1, 1.2, 1},    {1, 1.2, -1},    {1.3, 0.3, -7}, {-1.4, 0.4, 2}, {-0.2, 0.4, -0.5}},
    }, 9)},
}};

// Kept apart because the run uses it twice: six steps from 260 take it to 320, and the first and
// third steps are played once more from 330 to fill the track to 350.
const Steps kCatcherStride{
    {{0, -0.6, 0.5}, {-0.8, -0.8, 1}, {0.8, -0.8, -1}, {0.4, 1, -2},    {0, -1.2, 0}, {-0.3, -0.3, 1}},
    {{0, -0.2, 0},   {-1.2, -0.2, 1}, {1.2, -0.2, -1}, {1.2, 0.4, -4},  {-1.4, 0, 2}, {0.3, 0.3, -1}},
    {{0, 0.8, -0.5}, {-0.8, 1, 1},    {0.8, 1, -1},    {0.9, -0.3, -4}, {-1.1, 0.1, 8}},
};

// Runs after the batter.
const Motion kCatcher{{{}, {-10, 5, 110}, {-10, 5, 90}}, {
    at(250, {{}, {1.7, 2, -11}, {0.5, 0.8, -9}, {-2.5, 0.1, 10}, {2.8, 1.2, 0}, {1.7, 0.4, -2}}),
    {260, swinging(kCatcherStride, 6)},
    {330, {kCatcherStride[0], kCatcherStride[2]}},
}};

// The step at 340 is the exact opposite of the one at 310, so the hands go back by the way they
// came: the left moves by -1.5 and 1.2, then by 1.5 and -1.2.
const Motion kHeadUmpire{{}, {
    // Steps between them.
    at(270, {{0, -0.8, 0},   {-1.4, 1, 11},   {-3.5, 0.7, 6}, {-2, 0.6, 5},      {1.3, 0, 0},  {0.6, -0.5, 0}}),
    at(280, {{0.3, 1.5, 0},  {0.4, 2.5, 0},   {-0.7, 2.5, 0}, {-1.5, 0, -2},     {2.5, 2, 3}}),
    at(290, {{0, -0.5, 0},   {0, 0.1, 0},     {0, 0.1, 0},    {0.7, 0, 9},       {0, -1.7, -5}}),
    // Waves the game off.
    at(300, {{-0.3, 0.3, 0}, {1.5, 1.5, -14}, {1, 2, 19},     {-1.2, -0.2, -11}, {-0.5, 0, 2}, {-0.6, 0.5, 0}}),
    at(310, {{},             {-1.5, 1.2, -1}, {2, 1.2, 1}}),
    {320, alternating({{}, {-1.6, 0.6, -4}, {1, 0.6, 4}}, 2)},
    at(340, {{},             {1.5, -1.2, 1},  {-2, -1.2, -1}}),
}};

// Walks in.
const Motion kBystander{{}, {
    at(250, {{0, 0.3, 0.5}, {-1.5, 0.3, 7}, {-1, 0.3, 8}, {-2.4, 0, 0}, {2.6, 1.3, 2}, {0.5, 0, -0.5}}),
    {260, swinging({
        {{0, -0.6, 0}, {-0.4, -0.6, 1}, {0.4, -0.6, -1}, {0, 0.6, 6},    {0.4, -1.3, -2}},
        {{0, 0.1, 0},  {-0.8, 0, 2},    {0.8, 0, -2},    {1, 0.5, 0},    {-1.3, 0, 0}},
        {{0, 0.5, 0},  {-0.4, 0.6, 1},  {0.4, 0.6, -1},  {1.2, 0.2, -4}, {-1.3, 0, 0}},
    }, 9)},
}};
// clang-format on

} // namespace

Track pitcher(const PitcherLook& look) {
    // The start of 20 is the time of kWindUp in this scene's motion. The sparring at the end adds
    // up to zero over its three steps, and nine steps make three full rounds, so the fists finish
    // where they began.
    Track track = role(kPitcher, kLength, pitching(20, look));
    // The cocking cue had turned him to the right. He faces left again just as his fists come up
    // at 250.
    track.cues.push_back({250, 260, {faceLeft, look.gloveOpen}});
    track.atEnd = {dropObject};
    return track;
}

Track batter() {
    // The pictures follow the motion: the far hand changes layer as the ball strikes at 100, both
    // hands open as the bat is hurled at 200, and the bat is gone before he runs at 250.
    return role(kBatter, kLength,
                {battingGrip(),
                 {100, 110, {order(SLOT_LHAND, kFarHand)}},
                 {200, 210, {rightHand(rhands(kFlat), kNearHand), leftHand(lhands(kFlat), kFarHand)}},
                 {250, 260, {dropObject, rightHand(rhands(kRelaxed)), leftHand(lhands(kRelaxed))}}});
}

Track catcher() {
    // The mitt is set once at the start and stays; he turns only when the chase begins.
    return role(kCatcher, kLength, {{0, 10, {mitt(kMittClosed), order(SLOT_LHAND, kFarHand)}}, {250, 260, {faceLeft}}});
}

Track headUmpire() {
    // The mirrored hand arrives together with the sweep of the arms that waves the game off.
    return role(kHeadUmpire, kLength, {{300, 310, {mirroredRightHand(kFarHand)}}});
}

Track bystander() {
    return role(kBystander, kLength);
}

} // namespace offence

namespace defence {
namespace {

// Again one length for all parts. The bat's flight ends at 140, just as the pitcher starts to
// topple; the catcher sets off at 200 and the umpires follow between 200 and 230. Each of the long
// closing gestures is timed to run out at or shortly before 460.
constexpr float kLength = 460;

// clang-format off
const Motion kPitcher{kOnTheMound, {
    {30, kWindUp},
    at(80, kThrow),
    at(90, {.weapon = {-2, -6.3, -30, Divide::Both}}, 20),
    at(110, kRecover),
    // Heels over head, and flat on his back.
    at(140, {{1.2, 0.2, -5}, {0.6, 2, -15},  {-0.9, 1.7, -18}, {2, 1.6, -5},   {3, 0.6, -3},      {2.9, 1.2, -5}}),
    at(150, {{0.6, 1.8, -5}, {-2.4, 1, -3},  {-1.5, 0, -4},    {1, 3.4, -6},   {2.4, 3, -6},      {-0.6, 0, 1}}),
    at(160, {{-1, 2, -3, Divide::Both}, {-1.6, 0, -2}, {-0.6, -0.4, -2}, {-1.4, 3, -4}, {-0.6, 3.4, -5}}),
    at(170, {{0.4, -2.4, 2}, {0.4, -2.2, 2}, {1.6, -2.6, 8},   {1, -4, 4},     {0.4, -4, 3},      {-1, -0.6, 2}}),
    at(180, {{0.3, -1.8, 2}, {0.4, -1.8, 2}, {1.4, -1.8, 8},   {0.2, -3.4, 3}, {-0.6, -3.4, 2.5}, {-0.8, -0.5, 1.5}}),
}};

// The bat has steps of its own from 90 to 140. The fist shaking adds up to zero, as the right
// hand's heights of 2.3, -3.2 and 0.9 show, so it can be repeated without the arm creeping away.
const Motion kBatter{{{-5, -1, 10}, {-99, 32, 50}, {-40, 42, 30}, {10, 0, 0}, {-10, 0, 0}, {16, -2, -20}}, {
    // Loads, and swings right round.
    at(30, {{0.8, 0.1, -2}, {-0.5, -0.1, 0.5}, {-0.5, -0.1, 0.5}, {0.4, 1, -1},    {0.7, 0, 0}, {0.1, 0.2, -0.5}}),
    at(40, {{0.2, 0.4, -1, Divide::Both}, {-1.3, -0.5, 0}, {-1.3, -0.5, 0}, {-0.2, 0.5, 0}}),
    at(70, {{0, -0.6, 1},   {7, -5.4, -11},    {6, -6.1, -11},    {-0.2, -1.5, 1}, {},          {-1.5, -0.1, 3.5}}),
    at(80, {{0.3, 0.3, 0},  {6.5, 4, -18},     {7.5, 4, -18},     {-0.3, 0, 0},    {0.3, 0, 0}, {-0.3, 0, 1.5}}),
    // The bat tumbles away.
    at(90, withObject({{}, {-8, 0, -15}, {-9.2, 0, -15}, {-2, 0.4, 3}, {4, 0, 0}, {0.5, 0.5, -2}},
                      {1.5, -7, 6.5, Divide::Both})),
    at(100, {.weapon = {-0.5, -9, -9, Divide::Both}}),
    at(110, {.weapon = {4.5, -4.5, -4, Divide::Both}}),
    at(120, {.weapon = {2, -3.5, -9, Divide::Both}}),
    at(130, {.weapon = {-1, 4, -13, Divide::Both}}),
    at(210, {{-0.5, 0.1, 1}, {4.5, -0.5, 14}, {0, -1, 14}, {2, -0.4, -3}, {-4, 0, 0}, {-0.2, -0.5, -0.5}}),
    // Shakes his fist, and looks back.
    at(350, {{0.5, 0.1, -2}, {-1.3, -0.9, -9}, {3.2, -1.2, -20}, {}, {}, {0.3, -0.2, -1}}),
    {360, repeated({
        {{},         {},         {-1.6, 2.3, 0}, {}, {}, {-0.2, 0.4, 0}},
        {{0, 0, 1},  {0, 0, 2},  {1.3, -3.2, 2}, {}, {}, {0.2, -0.4, 0}},
        {{0, 0, -1}, {0, 0, -2}, {0.3, 0.9, -2}},
    }, 8)},
    at(440, {{-1.5, 0.5, 3}, {3, 0, -10}, {1, 1, 0},    {},          {},          {-0.1, 0.1, 0}}),
    at(450, {{0.2, 0, -1},   {0.2, 0, 0}, {-0.5, 0, 0}, {0.2, 0, 0}, {0.2, 0, 0}, {-2.5, 0, 0}, {0.7, 0, 0}}),
}};

// The rant is a round of three steps that adds up to zero, but 17 steps stop one short of the
// sixth round. The head's step at 430 is the same as the missing third one and brings it back
// level.
const Motion kCatcher{{}, {
    // Marches up to the batter.
    at(200, {{0, 0.3, 0.5},   {-2, 0.2, 6},     {-1.5, 0, 6},    {-2.4, 0, 0},     {2.4, 1.2, 2},    {0.4, 0, -0.5}}),
    at(210, {{0, 0.4, 0},     {0.8, 0.6, -1},   {-0.8, 0.6, 2},  {2.6, 1.7, 2},    {-2.2, -1.2, -2}, {0, 0.3, -0.5}}),
    at(220, {{0, -0.9, 0},    {-0.8, -0.9, 2},  {0.8, -0.9, -2}, {-1.2, -1.7, -2}, {0.6, 0.6, 5}}),
    at(230, {{0, 0.7, 0},     {-0.6, 0.8, 2},   {0.6, 0.8, -1},  {-1.2, 0, 0},     {1.6, 0.8, -4},   {0.3, 0.2, -0.5}}),
    at(240, {{0, -0.5, -0.5}, {0.6, -0.3, -1},  {-0.4, -0.3, 1}, {2, 0, 0},        {-2.2, -1.4, -1}, {0.3, -0.4, 0}}),
    // Rants, and shoves him.
    at(250, {{},              {2.8, -0.7, -10}, {3.5, 1.7, -14}}),
    {260, repeated({
        {{}, {-1, -0.5, 0},   {-0.7, -1.5, 0}, {}, {}, {-0.5, 0.1, 2}},
        {{}, {-0.5, -0.5, 0}, {-1, -1.4, 0},   {}, {}, {-0.5, 0.2, 1}},
        {{}, {1.5, 1, 0},     {1.7, 2.9, 0},   {}, {}, {1, -0.3, -3}},
    }, 17)},
    at(430, {{0.4, 0, -1.5},  {-2.5, 1.5, 2},   {-3, 0, 14},     {},               {},               {1, -0.3, -3}}),
    at(440, {{-1.2, 0.2, 4, Divide::Both}, {7, 0.5, 0}, {2, 1.5, 8}}),
    at(450, {{0.3, -0.1, -1}, {-1, 0, 0},       {0.3, -0.3, 0}}),
}};

// Walks over to the pitcher.
const Motion kHeadUmpire{{}, {
    at(230, {{0, -0.8, 0}, {-2, 0, 9},      {-2.5, 0.2, 8},  {-2.2, 0, 0},     {1.6, 0.4, 5}}),
    at(240, {{0, 1.3, 0},  {-0.5, 2, 0},    {0.5, 2, -1},    {-0.4, 0, 0},     {1.2, 1.2, -4}, {0.4, 0.3, -1}}),
    at(250, {{0, -0.3, 0}, {0.3, -0.4, 0},  {-0.3, -0.4, 0}, {0.3, 0.6, 6},    {0, -1.6, -1}}),
    at(260, {{0, -1, 0},   {0.7, -1.6, -1}, {-0.7, -1.6, 1}, {1.3, 0.4, 0},    {-1.6, 0, 0},   {-0.3, -0.6, 1}}),
    at(270, {{0, 1.3, 0},  {0.3, 2, 0},     {-0.3, 2, 1},    {1.2, 0.6, -5},   {-1.4, 0, 0},   {0.4, 0, 0.5}}),
    at(280, {{0, -0.4, 0}, {-0.8, -0.6, 1}, {0.8, -0.6, -1}, {-0.2, -1.6, -1}, {0.2, 0, 0}}),
}};

// The side umpires come running, and wave both arms over their heads.
constexpr Step kSetOff{{0, -0.8, 1}, {-6.2, -0.4, 5}, {1.8, -2.3, -2}, {-1.6, 0, 0}, {1.5, 0.4, 8}, {0.5, -0.2, -1}};
// Six steps, with the feet trading roles after the third. Every column adds up to zero, so the run
// can be repeated for any number of steps without the limbs drifting apart; keep that balance when
// changing a number.
const Steps kRun{
    {{0.2, 0.8, 1},    {-0.8, 2.1, 2}, {3, 1.2, -1},     {-0.9, 0.4, 5},  {2.1, 0.4, -2},  {1, 0.4, -1}},
    {{},               {0.5, 1.5, 4},  {1.8, 1, -2},     {1.1, 0.5, 8},   {0.3, -0.9, -8}},
    {{-0.2, -0.8, -1}, {3, -5.5, -9},  {-7.5, -0.7, 8},  {0.6, -0.3, -7}, {-3.1, 0.1, 2},  {-0.8, -0.4, 1}},
    {{0.2, 0.8, 1},    {3.3, 1.3, -2}, {-0.2, 2.2, 2},   {2.1, 0.4, -2},  {-0.9, 0.5, 5},  {1, 0.4, -1}},
    {{},               {2.8, 0, -2},   {0, 1.5, 4},      {0.3, -0.9, -8}, {1.1, 0.5, 8}},
    {{-0.2, -0.8, -1}, {-8.8, 0.6, 7}, {2.9, -5.2, -11}, {-3.2, -0.1, 4}, {0.5, -0.6, -5}, {-1.2, -0.4, 1}},
};
// The third step undoes the second and the fourth undoes the first, so the arms swing out and back
// along one path.
const Steps kWave{
    {{}, {-1.8, 2, -4}, {3.5, 1.7, 4}},
    {{}, {-1, 0.7, -4}, {1.5, 0.2, 4}},
    {{}, {1, -0.7, 4},  {-1.5, -0.2, -4}},
    {{}, {1.8, -2, 4},  {-3.5, -1.7, -4}},
};

// Ten steps of the run are one full round and four steps more. The step at 310 halts him from that
// point in the stride, so another count would need another halt.
const Motion kSecondUmpire{{}, {
    at(200, kSetOff),
    {210, repeated(kRun, 10)},
    at(310, {{-1, 0, 1},    {0.6, 3, 4},   {5, -2, 0},       {-1.2, -0.7, -4}, {-0.8, -0.3, -5}}),
    {320, repeated({
        {{-0.3, 0, 1}, {0.3, 0, 0}, {0.8, 0.2, 0}},
        {{0.3, 0, -1}, {0.3, 0, 0}, {-0.8, -0.2, 0}},
    }, 3)},
    at(350, {{1, -0.3, -4}, {-1, 2.5, -6}, {-6.2, 5.3, -18}, {},               {}, {-1, 0, 2}}),
    {360, repeated(kWave, 10)},
}};

// Four steps of the run stop at the same point of the stride as the second umpire's ten. He then
// stands still from 270 until he raises his arms at 360, one step after his colleague's go up.
const Motion kBystander{{}, {
    at(210, kSetOff),
    {220, repeated(kRun, 4)},
    at(260, {{0, -0.6, -2}, {-3, 0.9, 9},  {-0.8, -1.1, 1}, {-0.8, -1, -4}, {0.2, -0.5, -4}, {-0.8, -0.2, 2}}),
    at(360, {{},            {0.5, 6, -15}, {2, 5.6, -15}}),
    {370, repeated(kWave, 9)},
}};
// clang-format on

} // namespace

Track pitcher(const PitcherLook& look) {
    // The wind-up begins ten units later than in the offence scene, and so do the throw at 80 and
    // the recovery at 110.
    return role(kPitcher, kLength, pitching(30, look));
}

Track batter() {
    // The bat is dropped only after its flight has ended at 140; an earlier drop would cut the
    // tumbling short. The turn of the head at 450 goes with the motion's last row, the one row
    // here that also shifts the cap.
    return role(kBatter, kLength,
                {battingGrip(),
                 {90, 100, {turnBack, order(SLOT_RHAND, kFarHand)}},
                 {140, 210, {dropObject}},
                 {210, 220, {faceFront}},
                 {450, 460, {turnHead()}}});
}

Track catcher() {
    return role(kCatcher, kLength, {{200, 210, {faceLeft}}});
}

Track headUmpire() {
    return role(kHeadUmpire, kLength);
}

Track secondUmpire() {
    Track track = role(kSecondUmpire, kLength, {{350, 360, {mirroredRightHand(kNearHand)}}});
    // Set for the whole track, not in a time window, so he faces left while running as well as
    // while waving.
    track.always = {faceLeft};
    return track;
}

Track bystander() {
    // Without cues he keeps the pictures and the facing he came with; only the motion is his.
    return role(kBystander, kLength);
}

} // namespace defence
} // namespace mv::rig::scenes
