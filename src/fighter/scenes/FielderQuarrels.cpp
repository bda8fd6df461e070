// The three quarrels between the umpires and a catcher, a pitcher, or both.
// Columns: body, left hand, right hand, right foot, left foot, head.

#include "fighter/scenes/Quarrels.h"

namespace mv::fighter {
namespace {

using namespace rig;
using namespace rig::scenes;

// Backchat and rout both start their head umpire from this stance, and the steps that follow are
// nudges added to it, so a change here shifts his later poses in both scenes. The standoff builds
// a stance of its own.
constexpr Step kHeadUmpireStance = armsAkimbo({-23, 15, 90}, {-38, 17, 70});
// Feet and head stay out of it. The umpire alternates it six times, which cancels out. The pitcher
// in rout starts from its reverse and takes five, so he ends 0.3 off to the other side.
constexpr Step kTremble{{-0.3, 0, 0}, {-0.3, 0, 0}, {-0.3, 0, 0}};

// The catcher talks back once too often, and the head umpire punches him.
namespace backchat {

// clang-format off
constexpr Step kCatcherTalks{{0, 0.2, 0}, {0.3, -0.5, 0}, {-0.3, 0.5, 0}, {}, {}, {0.2, 0.4, -1}};

// Steps in a run are ten apart, so a run fills ten times its count: six talking steps from 10 end
// at 70, and seven from 120 end at 190, just where the gesture begins. Alternating steps undo one
// another, so the even run returns to its starting pose, while the odd one leaves one
// kCatcherTalks in the pose that the gesture builds on. Whoever lengthens a run must move what
// follows.
const Motion kCatcher{{{}, {10, 33, -70}, {-30, 20, 80}, {}, {-10, 0, 0}, {20, -2, -20}}, {
    {10, alternating(kCatcherTalks, 6)},
    {120, alternating(kCatcherTalks, 7)},
    // Makes a rude gesture.
    at(190, {{0.5, -1.4, 0.5}, {-3.4, -5, 7},   {1, -1, 0},       {1.7, 0, 0}, {},         {-1.7, -0.6, 3}}),
    at(200, {{1.5, 1.5, -2.5}, {5, 7, -8},      {0.5, 0, 3},      {},          {},         {1.3, 0.8, -2}}),
    // Takes the punch.
    at(230, {{0.4, 0.3, -1},   {-2.2, -4.5, 5}, {-1.5, -0.5, -3}, {},          {1, 0, 0},  {-5, 0.5, 5}}),
    at(240, {{0.2, 0, 0},      {0.1, 0, 0},     {0.1, 0, 0},      {},          {},         {0.1, 0, 0}}),
    at(250, {{-1.3, 0.3, 0},   {-4.5, 2.5, 5},  {-1, -0.5, -6},   {},          {-1, 0, 0}, {4.5, 0, -5}}),
    // Squares up.
    at(260, {{-0.7, -0.2, 6},  {3, 3.3, 15},    {5.5, 4.7, 12},   {},          {},         {-2, 0.5, 6}}),
    at(270, {{-0.1, -0.1, 0},  {},              {},               {},          {},         {-0.2, -0.2, 0}}),
    {280, alternating({{-0.3, 0, 0, Divide::Both}, {-0.3, 0, 0}, {-0.3, 0, 0}}, 5)},
}};

constexpr Step kUmpireTalks{{0.3, 0.3, 0}, {0, 0.3, 0}, {0.6, 0.6, 0}, {}, {}, {0, 0, -0.5}};

// Runs on the same clock as the catcher. The first gesture at 70 comes as the catcher's first run
// ends, and the right hand shoots out by 16 at 230, the time of the step in which the catcher
// takes the punch. The tables are fixed and neither figure reacts to the other, so the blow lands
// only while both keep the same times.
const Motion kHeadUmpire{kHeadUmpireStance, {
    at(70,  {{0.3, -0.6, 1},  {-6.3, 0.8, -1}, {9.8, -2.7, -13}, {0.8, 0, 0},    {}, {0.5, 0, -1}}),
    {80, alternating(kUmpireTalks, 4)},
    {130, alternating(kUmpireTalks, 7)},
    // Winds up, and punches.
    at(200, {{1, 1, -4},      {7, -3.3, -6},   {-6, -0.5, 0},    {},             {}, {2, 3, -4}}),
    at(210, {{0, -0.3, 0},    {0, -0.3, 0},    {0, -0.6, 0},     {},             {}, {0, -0.3, 0}}),
    at(220, {{-1.8, -0.4, 2}, {-1.5, 0.3, -1}, {-7.7, 3.2, 5},   {-1, 1.5, -1},  {}, {-3.3, -2.7, 7}}),
    at(230, {{0.2, -0.4, 3},  {-5, 3, 4},      {16, 0.5, 0},     {1.3, -1.5, 1}, {}, {0.3, 0, 0}}),
    // Squares up.
    at(250, {{0.7, 0.5, -4},  {5.5, -2.5, -5}, {-14, -2, 4},     {},             {}, {-0.9, 1.1, -1}}),
    at(260, {{-1, 0.7, 6},    {0.8, -0.5, 4},  {4, 5, 5},        {},             {}, {-0.5, 0.5, 3}}),
    {270, alternating(kTremble, 6)},
}};

// Eggs them on.
const Motion kSideUmpire{kAtEase, {
    at(200, {{0.5, 0.2, 1}, {3.3, 2.4, -10}, {0, 2.7, 0}, {1.5, 0, 0}, {}, {0.9, 0.2, -2}}),
    {210, repeated({
        {{0, 0.2, 0},  {0, 0.4, 0},     {0, 0.4, 0},   {}, {}, {0, 0.2, -0.5}},
        {{0, -0.2, 0}, {-0.5, -0.9, 0}, {0, -1.9, -3}, {}, {}, {0, -0.3, 0.5}},
        {{},           {0.5, 0.5, 0},   {0, 1.5, 3},   {}, {}, {0, 0.1, 0}},
    }, 13)},
}};
// clang-format on

Cue snapMaskedHead(bool turned) {
    // Both cues get the same flag, so the cap layer is mirrored and restored together with the
    // head.
    return together({snapHead(turned), flipX(SLOT_CAP_LAYER, turned)});
}

} // namespace backchat

// The head snaps round at 230 with the punch and must be turned back by a cue of its own at 250,
// when the motion also brings the head forward again by 4.5 after knocking it back by 5.
const Track ani_Event_Type_jud_cat_1 = acting(
    backchat::kCatcher,
    {{0, 10, {faceLeft}}, {230, 240, {backchat::snapMaskedHead(true)}}, {250, 260, {backchat::snapMaskedHead(false)}}});
const Track ani_Event_Type_jud_cat_2 = acting(backchat::kHeadUmpire);
// Both side umpires share one motion. Its egging-on is a cycle of three steps that add up to
// nothing, as the body's 0.2, -0.2 and 0 show, so it can repeat without drifting. Thirteen steps
// from 210 end at 340.
const Track ani_Event_Type_jud_cat_3 = acting(backchat::kSideUmpire);
// Differs from the right judge only in this facing cue, whose window closes at 200, when the
// shared motion makes its first move.
const Track ani_Event_Type_jud_cat_4 = acting(backchat::kSideUmpire, {{0, 200, {faceLeft}}});

// The pitcher takes on all three umpires, one after another.
namespace rout {

// clang-format off
const Motion kPitcher{{{}, {-15, 3, 90}, {-18, 7, 95}, {5, 0, 0}, {-10, 0, 0}, {5, 0, 0}}, {
    // Comes off the mound, and argues.
    at(10,  {{},               {0.7, 2, 0},      {-1.4, 2, 0},     {0.5, 0, 0},   {-0.5, 0, 0},  {-0.2, -0.3, 0}}),
    at(20,  {{0, 0.4, 1},      {2, 2.5, -16},    {0, -0.2, 0},     {0, 0, -3},    {0.6, 1.3, 5}, {0.4, -0.4, 0}}),
    at(30,  {{0, -1.3, 0},     {1.6, -3.5, 0},   {0, -1, -2},      {-2.5, 0, 3},  {2.5, 0, 0}}),
    at(40,  {{0, 1.1, -1},     {-2, 3, 0},       {-0.2, 1.3, 2},   {-2.5, 0, 0},  {2, 0.5, -1},  {-0.4, 0.4, 0}}),
    at(50,  {{0, 0.2, 1},      {0.4, 0.5, 0},    {0.2, -0.3, 0},   {0.5, 1, 5},   {0, -1.8, -7}, {0.4, -0.4, 0}}),
    at(60,  {{0, -1.3, 0},     {1.6, -3.5, 0},   {0, -1, -2},      {2.5, 0, 0},   {-2.5, 0, 3}}),
    at(70,  {{0.5, 0.8, -1},   {-1, 1.5, 0},     {0, 2, 2},        {2.5, -1, -5}, {-2.5, 0, 0},  {-0.5, 0.5, 0}}),
    at(130, {{0.3, -0.5, 0.5}, {-2, -1.5, 15},   {0.8, -1.5, 0}}),
    {140, alternating({{-0.3, 0.5, -0.5}, {0, 1.5, 0}, {-0.8, 1.5, 0}}, 2)},
    // Swats the head umpire.
    at(170, {{0, 0.7, -2},     {-0.5, 4.5, -17}, {-2, -0.5, 0},    {},            {},            {0, 0.4, -1}}),
    at(180, {{-0.8, -0.3, 4},  {1.5, -6.5, 19},  {2.6, 3.2, 0},    {},            {},            {1, 0, 0}}),
    // Takes the second one's punch, and butts him.
    at(210, {{0, 0.8, -4},     {0.5, 1, -19},    {2.2, -5.3, -15}, {},            {},            {0.7, 0, -1}}),
    at(230, {{-0.4, 0.4, 0},   {},               {0.5, 0, 0},      {},            {},            {-0.7, 0.6, 0}}),
    at(240, {{0.3, -0.7, 4},   {1.5, 0, 1},      {1, -0.3, -1},    {},            {},            {-1.7, 0.5, 5}}),
    at(250, {{0.3, 0, -4},     {-4.5, 2, 1},     {-4.2, -0.3, 1},  {},            {},            {1.5, -0.5, -4}}),
    at(260, {{-0.3, 0, 0},     {-1, 0, 0},       {-1, 0, 0},       {},            {},            {-0.3, 0, 0}}),
    // Collars the third, lifts him and slams him down.
    at(270, {{0.9, 1, 5},      {8.5, 1.5, 9},    {3, 6, 12},       {1.5, 0, 0},   {},            {-0.3, 0.2, 0}}),
    at(280, {{0, -0.5, -5},    {1, 2.5, -22},    {-3, -2.7, 0},    {},            {},            {0.5, -0.8, 1}}),
    at(300, {{0, 0.5, 0},      {0, 4, 0},        {0, 0.5, 0},      {},            {},            {0, 0.3, 0}}),
    at(310, {{0, 0, 5},        {-1.5, -9, -4},   {3.5, 3, 4},      {},            {},            {0, -0.5, 0}}),
    // Roars.
    at(330, {{0.5, -0.8, -3},  {-2.7, 4.5, -18}, {0.8, 0.5, -16},  {},            {},            {0.8, 0.3, -2}}),
    {340, alternating(reversed(kTremble), 5)},
}};

// Four walking steps from 30 end at 70, where he comes to a halt. The calming gesture also has
// four steps, an even number, so it is back in its starting pose by 130 and he waits there. He
// falls at 180, the time of the pitcher's swat, and has no step after 190, so he stays down.
const Motion kHeadUmpire{kHeadUmpireStance, {
    // Goes to meet him.
    at(20,  {{0.4, 0.4, -1}, {-0.5, 1.5, 0}, {-0.7, 0.8, 0}, {-0.5, 1.7, -1},   {},              {0.5, 0, -1}}),
    {30, strides({
        {{},              {0, 0.1, 0},    {0, 0.1, 0},  {1.2, -1.7, -3}, {0.8, 0.3, 12}, {0, 0.1, 0}},
        {{-0.4, -1.3, 1}, {0.5, -2, 0},   {1, -1.5, 0}, {-2.5, 0, 4},    {1.6, 0.4, -8}, {-0.5, 0, 1}},
        {{0.4, 1.3, -1},  {-0.5, 1.9, 0}, {-1, 1.4, 0}, {-2.5, 0, 0},    {2.5, 1.5, -3}, {0.5, -0.1, -1}},
    }, 4)},
    at(70,  {{0, -0.4, 1},   {1, -1.4, 0},   {1, -1.4, 0},   {-0.5, -0.3, -12}, {-0.5, -0.4, 2}, {-0.5, 0, 1}}),
    // Tries to calm him down.
    at(80,  {{0, 0, -0.5},   {2.2, 0, -12},  {0, -0.7, -12}, {},                {},              {0, 0.2, -0.5}}),
    {90, alternating({{0, 0, 0.5}, {0.5, -0.3, 0}, {0.5, -0.3, 0}, {}, {}, {0, -0.2, 0.5}}, 4)},
    // Falls on his face.
    at(180, {{-2, 1, 9},     {1.3, -5.3, 5}, {10, -4.3, 5},  {1, 0.5, 13},      {-3, -0.5, 12},  {-2, 0.7, 4}}),
    at(190, {{0, 0.2, 0},    {0, 0.2, 0},    {},             {},                {},              {0, 0.3, 0}}),
}};

// Lifts only the right foot, by 1.5 and with a turn of 3. The first step of kStride sets it down
// again with -1.5, so the two tables have to be changed together.
constexpr Step kSetOff{{0.3, 0.4, 1}, {-3.2, 1.9, 0}, {6.3, -1.1, -9}, {1.1, 1.5, 3}};
// Body and hands add up to zero over the three steps: the left hand's x goes -1, 1, 0. The feet
// pass each other, the right moving 0.5 - 2.5 - 2.5 = -4.5 and the left 1 + 1.5 + 2 = 4.5. The
// left foot ends raised by 1.7 and turned by 3, much as kSetOff left the right one, so the next
// stride can begin with the feet exchanged.
const Steps kStride{
    {{},           {-1, 1, 0},  {1.5, 0, -2},    {0.5, -1.5, -6}, {1, 1, 15}},
    {{0, -0.4, 0}, {1, -2, -2}, {-3.7, -1.4, 5}, {-2.5, 0, 3},    {1.5, -0.3, -10}},
    {{0, 0.4, 0},  {0, 1, 2},   {2.2, 1.4, -3},  {-2.5, 0, 0},    {2, 1, -2}},
};

// Five walking steps from 140 end at 190, where he draws back for the punch. It goes out at 210,
// in time with the pitcher's step for taking it, and he is knocked over at 240, when the pitcher's
// butt comes forward. Moving any of these times means moving the pitcher's too.
const Motion kSecondUmpire{kAtEase, {
    at(130, kSetOff),
    {140, strides(kStride, 5)},
    // Punches.
    at(190, {{-0.3, 0.6, -2}, {4, -2.5, -9},    {-6, 4.2, 1},     {2, -0.5, -5}, {-2.5, 0, 0},     {-0.2, -0.7, 2}}),
    at(200, {{-0.3, 0, 0},    {0.5, 0.5, 0},    {-0.5, 0.5, 0},   {},            {},               {-0.2, 0, 0}}),
    at(210, {{0.5, 0.4, 3},   {-5, 0.7, 0},     {11.5, -1.3, -1}, {1, 0, 0},     {},               {1.5, 0.8, -4}}),
    at(220, {{-0.2, 0, 0},    {-0.2, 0, 0},     {-0.5, 0, 0}}),
    // Is knocked on his back.
    at(240, {{2, -0.5, -8},   {3.5, -1, 0},     {-6, -4.5, 0},    {-2, 1.2, -4}, {4.8, 0, -2},     {0, 1.4, -3}}),
    at(250, {{0, 0, -2},      {-1.5, -1.3, -3}, {0, -1, -3},      {0, -0.2, -2}, {-0.8, -0.5, -4}, {0.4, -0.5, 2}}),
    at(260, {{0, 0.2, 0},     {},               {},               {0, 0.2, 0},   {0, 0.2, 0},      {-0.3, -0.6, 0.5}}),
}};

// Sets off ten later than the second umpire but takes one walking step fewer, so both arrive at
// 190. From 270 on his times follow the pitcher's: collared at 270, lifted at 280, slammed down at
// 310. The last step moves the right foot alone and leaves the rest of the pose as it fell.
const Motion kThirdUmpire{kAtEase, {
    at(140, kSetOff),
    {150, strides(kStride, 4)},
    at(190, {{-0.3, 0.3, 0},  {7.8, -3.2, -13}, {-3.8, 0.4, 0},  {3.6, -0.7, -15}, {-5, 0, 3},    {1.1, 0.3, -2}}),
    // Thinks better of it, and turns to go.
    at(240, {{0, 1, -3},      {-1.3, 0.5, 0},   {-1.3, 0.8, 0},  {-1, 0, -3},      {0, 0, -3},    {-1.2, 0.2, 3}}),
    at(250, {{0.2, 0.2, 0},   {0.4, 0.4, 0},    {0.4, 0.4, 0},   {},               {},            {-0.2, 0, 0}}),
    at(260, {{-0.2, -1.2, 3}, {-2, 1, 10},      {-3.5, 1.5, 10}, {1, 0, 3},        {0, 0, 3},     {1.4, -0.2, -3}}),
    at(270, {{1.5, 0, -2},    {2, -1, -2},      {7, -1.5, -2},   {0.2, 1, 0},      {},            {-2, -0.8, 6}}),
    // Dangles, and lands flat.
    at(280, {{-2.5, 0.3, 1},  {-3.5, 1, 4},     {-4.5, 1, 4},    {-2.5, -1, -3},   {0.5, 0, -1},  {0.4, 0.5, -3}}),
    at(310, {{-2, -0.4, 9},   {5, -6, -8},      {1, -6, -8},     {-3, -0.4, 17},   {-1.3, 0, 18}, {1.5, 5.5, -12}}),
    at(320, {.rightFoot = {0, -0.8, 0}}),
}};
// clang-format on

} // namespace rout

// The cues go with the blows. He turns left at 210 to meet the second umpire's punch. At 280, as
// he lifts the third, the mitt is shown from the back and the left hand is mirrored; both are
// undone at 330, when he has let go and roars.
const Track ani_Event_Type_jud_pit_1 =
    acting(rout::kPitcher, {{0, 10, {mitt(kMittClosed)}},
                            {210, 220, {faceLeft}},
                            {280, 290, {mitt(kMittBack), flipX(SLOT_LHAND)}},
                            {330, 340, {mitt(kMittClosed), flipX(SLOT_LHAND, false)}}});
const Track ani_Event_Type_jud_pit_2 = acting(rout::kHeadUmpire, {{0, 20, {faceLeft}}});
// The window never closes, since kToTheEnd is infinity, so the facing cue covers the held last
// pose as well.
const Track ani_Event_Type_jud_pit_3 = acting(rout::kSecondUmpire, {{0, kToTheEnd, {faceRight}}});
// He is turned left for the single step in which he is collared, and right again for the one in
// which he dangles. The windows meet at 280, so there is no gap between the two facings.
const Track ani_Event_Type_jud_pit_4 = acting(rout::kThirdUmpire, {{270, 280, {faceLeft}}, {280, 290, {faceRight}}});

// A word between catcher and head umpire draws a crowd. Nobody has struck a blow, yet.
namespace standoff {

// clang-format off
constexpr Step kBeckon{{0.3, -0.3, 0}, {0.2, 0.5, 0}, {-0.5, 0.5, 0}};

// Seven walking steps from 130 end at 200. The dare is a cycle of three, the empty step being a
// pause with the hands out. Ten steps make three whole cycles and one more kBeckon, and the single
// step at 330 takes that one back, so he ends in the pose he had before the run.
const Motion kPitcher{{{5, -5, 0}, {-6, 10, 120}, {-25, 4, 100}, {13, 0, 0}, {-10, 0, 0}, {5, 0, 0}}, {
    // Walks over.
    at(120, {{0.5, 0.3, 1}, {-0.6, -1, -10}, {0.3, -0.6, -9}, {0, 1.2, 1}, {},                {0.3, 0.2, -1}}),
    {130, strides({
        {{-1, 0.3, 0},    {-0.6, 1, -1}, {-1, 1.6, 0}, {-0.9, -1.2, -3}, {0.2, 0.3, 14}, {0.1, 0.3, 0}},
        {{-0.1, -1.1, 0}, {-0.8, -2, 1}, {0, -1.7, 0}, {-2, 0, 2},       {2, 0.3, -8},   {0.2, -0.2, 0}},
        {{1.1, 0.8, 0},   {1.4, 1, 0},   {1, 0.1, 0},  {-2, 0, 0},       {3.7, 0.7, -4}, {-0.3, -0.1, 0}},
    }, 7)},
    at(200, {{-0.3, -1, 0}, {0.6, -2.1, 0},  {-0.2, -0.6, 4}, {0, 0, 1},   {-1.3, -0.3, -15}, {0.8, -0.7, 0}}),
    // Dares them.
    at(220, {{0, 0.3, 0},   {4, 0.5, 1},     {-0.5, 0.5, 0},  {},          {},                {0, 0, -1}}),
    {230, repeated({kBeckon, {}, reversed(kBeckon)}, 10)},
    at(330, reversed(kBeckon)),
}};

// Up, down and rebound must add up to zero, or the fist would creep away as the cycle repeats. For
// the left hand's height that is 5.2 - 5.5 + 0.3 = 0.
constexpr Step kFistUp{{0.3, 0, -3}, {-3.1, 5.2, -7}, {-2.5, -2.7, -3}, {}, {}, {-0.4, 0.5, 1}};
// Goes 0.3 further down than kFistUp went up, which gives the shake its jolt; kRebound makes good
// the difference.
constexpr Step kFistDown{{-0.3, -0.3, 3}, {3.1, -5.5, 7}, {2.5, 3, 3}, {}, {}, {0.4, -0.3, -1}};
constexpr Step kRebound{{0, 0.3, 0}, {0, 0.3, 0}, {0, -0.3, 0}, {}, {}, {0, -0.2, 0}};

// The step at 130 raises the fist by itself, so the first shake needs only the way down and the
// rebound. From 180 the full cycle runs for sixteen steps, five rounds and one more kFistUp, so it
// ends at 340 and the held pose has the fist in the air.
const Motion kCatcher{{{}, {-25, 5, 60}, {-30, 20, 80}, {}, {-11, 0, 0}, {20, 0, -20}}, {
    // Complains.
    at(10,  {{1, -0.5, 0},   {5, 0.5, -4},   {0, 0.8, 0},  {1.5, 0, 0}}),
    {20, alternating({{-1, 0, 0}, {-3.5, -1.7, 0}, {0, -0.8, 0}}, 3)},
    // Shakes his fist.
    at(130, {{0.5, 0.5, -1}, {0.5, 6.2, -9}, {-1, 0.2, 0}, {}, {}, {-0.3, 0, 1}}),
    {140, {kFistDown, kRebound}},
    {180, repeated({kFistUp, kFistDown, kRebound}, 16)},
}};

// Played forwards, then reversed, then with an empty step as a breath. Fourteen steps are four
// rounds plus a huff and its reverse, so he finishes in the pose he started from.
constexpr Step kHuff{{0.2, -0.3, 0}, {0.1, -0.3, 0}, {0.1, -0.3, 0}, {}, {}, {0.2, 0, 0}};

// The walk is spelled out step by step, one entry every ten from 50 to 90. The four wags from 100
// cancel out by 140, so the lunge at the catcher starts from the pose in which he stopped walking.
const Motion kHeadUmpire{armsAkimbo({-23, 25, 90}, {-43, 27, 70}, {5, -4, 0}), {
    // Steps up.
    at(50,  {{0, -0.1, 0},    {0, -0.1, 0},     {0, -0.1, 0},    {},              {},              {0, -0.5, 0}}),
    at(60,  {{1, 0.3, 0},     {0.6, 0.8, 0},    {0.5, 0.9, 0},   {0.4, 1.2, 0},   {},              {0.1, -0.3, 0}}),
    at(70,  {{-0.5, 0.2, 0},  {-0.2, -0.3, 0},  {-0.2, -0.3, 0}, {0.5, -1.2, -4}, {0.5, 0.6, 5},   {0.7, 1, -1}}),
    at(80,  {{-0.5, -1.4, 0}, {0, -1.8, 0},     {0.3, -2, 0},    {-3, 0, 4},      {2, 0, -1},      {-0.5, -0.7, 1}}),
    at(90,  {{0, 0.1, 0},     {-0.3, 0, 0},     {},              {-2.5, 0, 0},    {2.3, -0.6, -4}, {0.3, -0.2, -1}}),
    // Wags a hand, and then gets in the catcher's face.
    {100, alternating({{0.5, 0.3, 0}, {1.4, -1.7, -9}, {-0.3, 0.2, 0}}, 4)},
    at(140, {{-1.5, 1.5, 5},  {3.3, -0.8, -13}, {7, -1.5, -11},  {},              {},              {-2.7, 1.2, 5}}),
    at(150, {{-0.2, 0.3, 0},  {-0.1, 0.3, 0},   {-0.1, 0.3, 0},  {},              {},              {-0.2, 0, 0}}),
    {190, repeated({kHuff, reversed(kHuff), {}}, 14)},
}};

// The side umpires close in with their fists up.
constexpr Step kFootDown{{-0.4, -1.3, 0}, {0.1, -2, 0}, {0.5, -1.5, 0}, {-3, 0, 4}, {1, 0.2, -6}, {0.5, -0.3, 0}};

// Eight walking steps from 160 end at 240, where the feet come to rest. The first of them lowers
// the right foot by the same 1.7 that the step at 150 raised it. The bobbing after that adds up to
// zero per round and runs for three whole rounds, ending at 340.
const Motion kSecondUmpire{kAtEase, {
    at(150, {{0.3, 0.5, 1}, {3.5, 2.8, -12}, {2, 3, -11}, {1, 1.7, 2}, {}, {0.5, 0, -1}}),
    {160, strides({
        {{0, 0.5, 0},   {},           {},             {0.5, -1.7, -6}, {1.2, 0.5, 13}, {0, -0.1, 0}},
        kFootDown,
        {{0.4, 0.8, 0}, {-0.1, 2, 0}, {-0.5, 1.5, 0}, {-2, 0, 0},      {2, 1.2, -5},   {-0.5, 0.4, 0}},
    }, 8)},
    at(240, {{0, 0.8, 0},   {0.2, 1.2, 0},   {0.2, 1, 0}, {-2, 0, 0},  {2.3, -0.7, -7}}),
    {250, repeated({
        {{0.2, 0.4, 0},  {0.1, 0.4, 0},  {0.1, 0.4, 0},  {}, {}, {0.1, 0.3, 0}},
        {{0.2, -0.5, 0}, {0.4, -0.5, 0}, {0.2, -0.5, 0}},
        {{-0.4, 0.1, 0}, {-0.5, 0.1, 0}, {-0.3, 0.1, 0}, {}, {}, {-0.1, -0.3, 0}},
    }, 9)},
}};

// Raises his hands at 130, before he sets off, while the second umpire does both in one step. He
// walks seven steps from 150 and stops at 220, earlier than his colleague. His bobbing rises twice
// by 0.2 and drops once by 0.4; eleven steps end at 340, on the second rise.
const Motion kThirdUmpire{kAtEase, {
    at(130, {{},            {3.6, 2.6, -14}, {1, 0.5, -12},   {},          {},              {0.5, 0.2, -1}}),
    at(140, {{0.3, 0.5, 1}, {1.2, -0.3, 0},  {1.2, -0.5, 0},  {1, 1.7, 2}, {},              {0.5, 0, -1}}),
    {150, strides({
        {{0, 0.1, 0},   {0, 0.1, 0},    {0, 0.1, 0},    {0.5, -1.7, -6}, {1.2, 0.5, 13}},
        kFootDown,
        {{0.4, 1.2, 0}, {-0.1, 1.9, 0}, {-0.5, 1.4, 0}, {-2, 0, 0},      {2, 1.2, -5}, {-0.5, 0.3, 0}},
    }, 7)},
    at(220, {{0, -0.3, -1}, {-0.5, 1.7, -2}, {-0.2, 1.2, -2}, {-1, 0, 4},  {-1, -0.5, -13}, {0, 0.2, 0}}),
    {230, repeated({
        {{0, 0.2, 0},  {0, 0.2, 0},  {0, 0.2, 0},  {}, {}, {0.1, 0.1, 0}},
        {{0, 0.2, 0},  {0, 0.2, 0},  {0, 0.2, 0},  {}, {}, {0, -0.1, 0}},
        {{0, -0.4, 0}, {0, -0.4, 0}, {0, -0.4, 0}, {}, {}, {-0.1, 0, 0}},
    }, 11)},
}};
// clang-format on

} // namespace standoff

// The window lasts exactly as long as he stands waiting; his first step over is at 120.
const Track ani_Event_Type_jud_cat_pit_1 = acting(standoff::kPitcher, {{0, 120, {faceLeft, mitt(kMittClosed)}}});
const Track ani_Event_Type_jud_cat_pit_2 = acting(standoff::kCatcher, {{0, 10, {faceLeft}}});
const Track ani_Event_Type_jud_cat_pit_3 = acting(standoff::kHeadUmpire);
const Track ani_Event_Type_jud_cat_pit_4 = acting(standoff::kSecondUmpire, {{0, kToTheEnd, {faceRight}}});
// The tweak names only the head column and is applied to this track, so the motion table itself
// stays as written.
const Track ani_Event_Type_jud_cat_pit_5 =
    tweaked(acting(standoff::kThirdUmpire, {{0, kToTheEnd, {faceRight}}}), dividing(&Step::head, Divide::Neither, {7}));

} // namespace

// The tracks live as long as the program, so a caller may keep the address of what it gets. Roles
// without a case of their own, a batter's among them, fall to the default.
const Track& withCatcher(int role) {
    switch (role) {
        case ROLE_CATCHER: return ani_Event_Type_jud_cat_1;
        case ROLE_UMPIRE: return ani_Event_Type_jud_cat_2;
        case ROLE_RIGHT_JUDGE: return ani_Event_Type_jud_cat_3;
        default: return ani_Event_Type_jud_cat_4;
    }
}

const Track& withPitcher(int role) {
    switch (role) {
        case ROLE_PITCHER: return ani_Event_Type_jud_pit_1;
        case ROLE_UMPIRE: return ani_Event_Type_jud_pit_2;
        case ROLE_RIGHT_JUDGE: return ani_Event_Type_jud_pit_3;
        default: return ani_Event_Type_jud_pit_4;
    }
}

// The only one of the three scenes here that casts both catcher and pitcher, hence five tracks
// instead of four.
const Track& withCatcherAndPitcher(int role) {
    switch (role) {
        case ROLE_PITCHER: return ani_Event_Type_jud_cat_pit_1;
        case ROLE_CATCHER: return ani_Event_Type_jud_cat_pit_2;
        case ROLE_UMPIRE: return ani_Event_Type_jud_cat_pit_3;
        case ROLE_RIGHT_JUDGE: return ani_Event_Type_jud_cat_pit_4;
        default: return ani_Event_Type_jud_cat_pit_5;
    }
}

} // namespace mv::fighter
