// Columns: body, left hand, right hand, right foot, left foot, head.
#include "rig/scenes/Celebrations.h"

#include "rig/gaits/Mannerisms.h"
#include "rig/scenes/Stagecraft.h"

namespace mv::rig::scenes {

// clang-format off
const Motion kJumpForJoy{{{5, -6, 0}, {15, 20, -40}, {-23, 35, -60}}, {
    at(0,  {{0, -0.1, 0},    {0, -1.8, 0},  {0, -1.8, 0},  {},               {},               {0, -0.5, 0}}),
    at(10, {{0.3, 3, 0},     {0.3, 7, 0},   {0.3, 7, 0},   {0.5, 2.5, 3},    {0.5, 2.5, 3},    {0, 0.8, 0}}),
    at(20, {{-0.3, -2.3, 0}, {-0.3, -3, 0}, {-0.3, -3, 0}, {-0.5, -2.5, -3}, {-0.5, -2.5, -3}, {0, -0.3, 0}}),
    at(30, {{0, -0.6, 0, Divide::Both}, {0, -2.2, 0}, {0, -2.2, 0}}),
}};

// The steps are changes added to the starting pose, and each column adds up to zero, so the loop
// closes without a jump. The left hand's heights, for example, are -2, -6, -0.2, 1, 1 and 6.2.
// Whoever changes one step must take the difference back in another.
const Motion kFistPumps{{{10, 0, -20}, {0, 60, -65}, {-15, 0, -85}, {5, 0, 0}, {-5, 0, 0}, {15, 2, -10}}, {
    at(0,  {{-1, 0, 2},   {1.5, -2, 0}, {-0.5, -1, 0},    {}, {}, {-0.5, 0, 0}}),
    at(10, {{0, 0, 1},    {-2, -6, 0},  {0.5, -0.5, 0},   {}, {}, {-0.8, -0.2, 1}}),
    at(20, {{-0.5, 0, 1}, {0, -0.2, 0}, {2.2, 6.5, 2},    {}, {}, {0, 0, 1}}),
    at(30, {{0.5, 0, -1}, {0.5, 1, 0},  {-1, -0.2, 0},    {}, {}, {0.3, 0, -1}}),
    at(40, {{0, 0, -1},   {1, 1, 0},    {-0.8, -4, 0}}),
    at(50, {{1, 0, -2},   {-1, 6.2, 0}, {-0.4, -0.8, -2}, {}, {}, {1, 0.2, -1}}),
}};

// The columns cancel out here too: the right foot turns by 2.2 and 2, and the last step takes back
// the whole 4.2.
const Motion kVictoryJig{{{}, {10, 20, -40}, {-33, 35, -60}, {5, 0, -20}, {-14, 13, 0}}, {
    at(0,  {{0, -0.5, 0}, {1, -0.5, 0},  {1.8, -0.5, 0}, {0, 0, 2.2},        {0, -0.5, 0}, {0, -0.3, 0}}),
    at(10, {{0, -0.6, 0}, {0, -0.8, 0},  {-1, -2.3, 0},  {},                 {0, -0.8, 0}, {0, -0.3, 0}}),
    at(20, {{0, 0.2, 0},  {-1, -0.5, 0}, {-1, -0.3, 0},  {0, 0.4, 0},        {},           {0, 0.3, 0}}),
    at(30, {{0, 0.2, 0},  {-0.5, 1, 0},  {-0.5, 1, 0},   {0.4, 0.8, 2},      {},           {0, 0.3, 0}}),
    at(40, {{0, 0.7, 0},  {0.5, 0.8, 0}, {0.7, 2.1, 0},  {-0.4, -1.2, -4.2}, {0, 1.3, 0}}),
}};

namespace {

// The gulps are an odd number of alternating steps, up, down and up, so one step is left over: the
// right hand ends them 1.6 higher. The later steps allow for this, with 3.6, 1.6 and 0.6 up
// against 0.6, 3.2 and 2 down. An even count would leave the hand too low at the end.
const Motion kDrink{{{0, -2, 15}, {-43, 5, 110}, {29, -9, 10}, {3, 0, 0}, {-2, 0, 0}, {2, 0, 10}}, {
    at(0,  {{0, 0, 1},       {},              {0.3, -0.6, 0},  {},            {}, {0.3, -0.3, 1}}),
    // Head back, and gulps.
    at(10, {{0.5, 0, -5},    {-3.8, 0.3, 0},  {0.8, 3.6, -12}, {},            {}, {1.5, 1.6, -6}}),
    {20, alternating({{0.3, 0.3, -1}, {-0.1, 0, 0}, {-0.2, 1.6, -2}}, 3)},
    at(50, {{-0.1, 0.2, 0},  {-0.1, 0, -1},   {-0.3, 0.6, -1}, {-0.4, 2, -2}, {}, {0.1, 0.1, -0.5}}),
    // Wipes his mouth.
    at(60, {{-0.5, -0.2, 7}, {5, -0.5, 1},    {-2, -3.2, -7},  {1.4, -2, 2},  {}, {-2.1, -1.8, 8}}),
    at(70, {{-0.8, 0, 0},    {-0.4, 0.3, 0},  {-0.3, 0, -3},   {-1, 0, 0},    {}, {0.9, 0.2, -3}}),
    at(80, {{0.6, -0.3, -2}, {-0.6, -0.1, 0}, {1.7, -2, -11},  {},            {}, {-0.8, 0.2, 0.5}}),
}};

// From one foot to the other, armpits to the world.
const Motion kHurrayDance{{{-5, 7, 40}, {22, 63, -110}, {0, 35, -60}, {}, {10, 4, 90}, {15, 10, -50}}, {
    at(0,  {{-0.1, -0.4, -1}, {0.6, -1, 1},    {-0.2, 0.7, 1},  {},          {0, 0.1, -2},   {-0.6, -0.9, 3}}),
    at(10, {{0.8, -0.8, -3},  {-1.8, -1.8, 2}, {-0.8, 0.5, 0},  {},          {-1, -0.4, -7}, {-0.8, -0.4, 2.8}}),
    at(20, {{1, 0.6, -3},     {-0.2, -0.6, 0}, {0, 1.5, 2},     {0, -1, -9}, {-0.8, 0, 0},   {-1.1, 0.8, 5}}),
    at(30, {{-0.1, -0.3, 1},  {0.7, 0.4, 0},   {0.1, -0.5, -1}, {0, 0.2, 2}, {},             {0.3, -0.5, -2}}),
    at(40, {{-0.3, -0.2, 2},  {0, 1.2, 1},     {0.2, -0.4, -1}, {0, 0.8, 7}, {0.8, 0, 0},    {0.8, -0.3, -3}}),
    at(50, {{-1.3, 1.1, 4},   {0.7, 1.8, -4},  {0.7, -1.8, -1}, {},          {1, 0.3, 9},    {1.4, 1.3, -5.8}}),
}};

// The four trembling steps cancel in pairs and fill the frames from 10 to 50. The last step takes
// 18 frames instead of ten and so ends at 88, together with the last cue in buff().
const Motion kBuff{{{0, -5, 0}, {15, 2, -90}, {-5, 0, -60}, {5, 0, 0}, {-5, 0, 0}, {3, 0, 10}}, {
    // Crouches and trembles.
    at(0,  {{0, -1, 0},   {-1.2, -2.1, 1}, {0.8, -1.8, -1}, {}, {}, {-0.8, 0.5, 2}}),
    {10, alternating({{-0.5, 0, 0}, {-0.5, 0, 0}, {-0.5, 0, 0}}, 4)},
    // Rises, and sweeps the strength out to the team.
    at(50, {{0, 1, 0},    {0, 2.3, 6},     {-1, 2.5, -6},   {}, {}, {1.5, -0.2, -4}}),
    at(60, {{0, 0.1, 0},  {0.3, 1.5, 2},   {-0.8, 2.2, -2}, {}, {}, {0.8, 0.5, -1}}),
    at(70, {{0, -0.1, 0}, {0.9, -1.7, -9}, {1, -2.9, 9},    {}, {}, {-1.5, -0.8, 3}}, 18),
}};

// A closed round of four steps. kFanCheer plays seven, one round and three steps of the next, and
// at 70 puts a step of its own in place of the fourth, which brings the hands down to where
// kArmsOut begins.
const Steps kArmsUp{
    {{0, -1, 0},   {0, -1, 0},      {0, -1, 0},       {},         {},            {-0.3, 0, 1}},
    {{0, 1.5, 0},  {-1.4, 6, -1},   {1, 5.7, 1},      {},         {},            {0.5, 0.4, -2}},
    {{0, 0.3, 0},  {-1.5, 2.5, -1}, {0.5, 2.2, 1},    {1, 0, -3}, {-1, 0.7, 3},  {0.7, 0.3, -2}},
    {{0, -0.8, 0}, {2.9, -7.5, 2},  {-1.5, -6.9, -2}, {-1, 0, 3}, {1, -0.7, -3}, {-0.9, -0.7, 3}},
};
// Also cut short after seven steps, at 150, where kFanCheer's own step leads over to the air
// punches.
const Steps kArmsOut{
    {{0, -1, 0},   {-0.5, -0.5, 1}, {0.5, -0.5, 0}, {},         {},            {-0.3, 0, 1}},
    {{0, 1.5, 0},  {1, 1.5, 0},     {-1.4, 2, 0},   {},         {},            {0.5, 0.4, -2}},
    {{0, 0.3, 0},  {1.5, 0.5, 0},   {-1.5, 0.5, 0}, {1, 0, -3}, {-1, 0.7, 3},  {0.7, 0.3, -2}},
    {{0, -0.8, 0}, {-2, -1.5, -1},  {2.4, -2, 0},   {-1, 0, 3}, {1, -0.7, -3}, {-0.9, -0.7, 3}},
};
// kFanCheer plays two whole rounds up to 240 and then picks the steps by index to fit them around
// the turns, so there must be four, in this order.
const Steps kAirPunch{
    {{0, -0.7, 0},   {0, -0.7, 0},    {0, -0.7, 0},   {}, {},           {-0.3, 0, 1}},
    {{-0.5, 1.2, 1}, {0.8, 3.2, -1},  {0.2, -0.5, 0}, {}, {0.5, 0, 0},  {1.5, 0.4, -4}},
    {{-0.5, 0.7, 1}, {-0.3, 1.9, 0},  {0.3, 0.4, 0},  {}, {},           {0.5, 0.1, -1}},
    {{1, -1.2, -2},  {-0.5, -4.4, 1}, {-0.5, 0.8, 0}, {}, {-0.5, 0, 0}, {-1.7, -0.5, 4}},
};

// Each figure's last step leads into the next. The frames at 240 and 290 are left out for turning.
const Motion kFanCheer{{{0, -12, 0}, {7, -10, -60}, {-15, -7, -90}, {-3, 0, 0}, {-8, 0, 0}, {0, -2, 10}}, {
    {0, repeated(kArmsUp, 7)},
    at(70,  {{0, -1, 0},   {0.4, -8, 8},    {0, -7.3, -8},  {-1, 0, 3}, {1, -0.7, -3}, {-0.9, -0.7, 3}}),
    {80, repeated(kArmsOut, 7)},
    at(150, {{0, -0.8, 0}, {0.5, -1.3, -7}, {0.7, -1.3, 7}, {-1, 0, 3}, {1, -0.7, -3}, {-0.9, -0.7, 3}}),
    {160, repeated(kAirPunch, 8)},
    at(241, kAirPunch[0], 9),
    {250, {kAirPunch[1], kAirPunch[2], kAirPunch[3], kAirPunch[0]}},
    at(291, kAirPunch[1], 9),
    {300, {kAirPunch[2], kAirPunch[3]}},
}};
// clang-format on

Cue flipFeet(bool flipped) {
    return together({flipX(SLOT_LFOOT, flipped), flipX(SLOT_RFOOT, flipped)});
}

// Both hands use the left hand's pictures, so the right one has to be mirrored separately:
// hurrayDance() flips it in the same cue, and buff() calls mirroredRightHand ten frames earlier.
Cue flatHands() {
    return together({leftHand(lhands(kFlat)), rightHand(lhands(kFlat))});
}

// Raises the flag and leaves clearing it to others.
void signalHit(Figure& figure) {
    figure.m_iHitNow = static_cast<int>(Hit::On);
}

} // namespace

Cue relaxHiredHands() {
    return when(isType<TYPE_MERCENARY_1, TYPE_MERCENARY_2, TYPE_MERCENARY_5>,
                together({gaits::hiredHands(kRelaxed), order(SLOT_LHAND, kFarHand), order(SLOT_RHAND, kNearHand)}));
}

// The hand goes flat at 60, just as the motion starts to wipe the mouth, so the two must be moved
// together.
Track drink() {
    return {.motion = kDrink, .cues = {{60, 70, {rightHand(rhands(kFlat))}}}};
}

// The feet are flipped from 20 to 50, the stretch in which the right foot turns by -9 and comes
// back by 2 and 7. The first cue unflips them again for the next round.
Track hurrayDance() {
    return {.motion = kHurrayDance,
            .speed = fixedSpeed(1.5f),
            .cues = {{0, 10, {flatHands(), flipX(SLOT_RHAND), flipFeet(false)}},
                     {20, 30, {flipFeet(true)}},
                     {50, 60, {flipFeet(false)}}}};
}

// Until 50 the left hand is in front and borrows the right hand's picture, flipped. When it goes
// behind with a picture of its own, the flip must be withdrawn as well. The hit is signalled
// throughout the final sweep.
Track buff() {
    return {
        .motion = kBuff,
        .cues = {
            {0, 10, {leftHand(rhands(kRelaxed), kNearHand), flipX(SLOT_LHAND), rightHand(rhands(kRelaxed))}},
            {50, 60, {leftHand(lhands(kRelaxed), kFarHand), flipX(SLOT_LHAND, false), mirroredRightHand(kNearHand)}},
            {60, 70, {flatHands()}},
            {70, 88, {signalHit}},
        }};
}

Track fanCheer() {
    // The toes follow the air punch: in with its second step, at 170, 210, 250 and 291, and out
    // with its fourth, at 190, 230, 270 and 310. If the steps in kFanCheer move, these cues must
    // move too.
    const Cue toesIn = flipX(SLOT_LFOOT, false);
    const Cue toesOut = flipX(SLOT_LFOOT);
    // The length is given because the last step ends at 320, and the final unmirror needs the ten
    // frames after it. Each mirroring is undone before the next one, in the frames at 240 and 290
    // that the motion leaves free.
    return {.motion = kFanCheer,
            .length = 330,
            .cues = {
                {0, 10, {rightHand(lhands(kRelaxed)), flipX(SLOT_RHAND), toesOut}},
                {170, 180, {toesIn}},
                {190, 200, {toesOut}},
                {210, 220, {mirror, toesIn}},
                {230, 240, {toesOut}},
                {240, 241, {unmirror}},
                {241, 250, {mirrorIfFacingLeft}},
                {250, 260, {toesIn}},
                {270, 280, {toesOut}},
                {290, 291, {unmirror}},
                {291, 300, {mirror, toesIn}},
                {310, 320, {toesOut}},
                {320, 330, {unmirror}},
            }};
}

void playShowOff(Figure& figure, const Track& jumpForJoy, const Track& fistPumps, const Track& victoryJig) {
    const int variant = figure.m_iIdleVariant;
    // Any variant other than 0 and 1, even one out of range, plays the jig.
    playTrack(figure, variant == 0 ? jumpForJoy : variant == 1 ? fistPumps : victoryJig);
}

bool playTeamMove(Figure& figure, int code, const Track& drink, const Track& hurrayDance, const Track& buff) {
    // An unknown code returns before any track is played, so the caller can go on to try its own
    // moves.
    switch (code) {
        case ATK_DRINK: playTrack(figure, drink); break;
        case ATK_HURRAY_DANCE: playTrack(figure, hurrayDance); break;
        case ATK_BUFF: playTrack(figure, buff); break;
        default: return false;
    }
    return true;
}

} // namespace mv::rig::scenes
