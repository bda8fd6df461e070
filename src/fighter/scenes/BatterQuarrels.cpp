// The two quarrels between the umpires and a batter.
// Columns: body, left hand, right hand, right foot, left foot, head.

#include "engine/Sprite.h"
#include "fighter/scenes/Quarrels.h"

namespace mv::fighter {
namespace {

using namespace rig;
using namespace rig::scenes;

// Start pose of both batters, with the hands set for the bat. Dynamic initialisation within one
// source file runs from top to bottom, so the pose is ready when the motions below use it; defined
// in another source file, it would lose that guarantee.
const Step kBatLowered = withObject({{}, {-25, 5, 90}, {-23, 5, 95}, {}, {-8, 0, 0}, {6, -6, 0}}, {});

// Handed to acting apart from the timed cues, for the two batter tracks, whose start pose already
// grips the bat.
void showBat(Figure& figure) {
    figure.m_pWeapon->show();
}

/// Keeps the shadow under a body that has left its root behind.
Cue shadowAhead(float units) {
    // The distance is captured in pose units and multiplied by the figure's unit when the cue
    // runs, so 40 units at unit 3 make a lean of 120. It is assigned, not added: a later cue
    // replaces the earlier lean.
    return [=](Figure& figure) { figure.m_fLean = units * figure.m_fUnit; };
}

// The batter clubs the head umpire, and the other two set upon him.
namespace clubbing {

// clang-format off
constexpr Step kTwitch{{0, -0.2, 0}, {}, {}, {0.2, 0.1, 0}, {0.2, 0.1, 0}, {-0.3, 0.2, 1}};

// The other three motions are timed against this one. The bat comes down at 180, when the head
// umpire reels and the others start; at 230 he goes over as they close in. Shift any of these
// times in all four motions together. The steps at 230 and 240 give the bat offsets of its own,
// because it no longer follows the hands. The last twitches run 270, 310 and 340 against reversals
// at 290 and 330, so one twitch's offset remains at the end.
const Motion kBatter{kBatLowered, {
    // Protests.
    at(10, {{-0.5, 0, 0}, {2.3, 2, -10}, {4.8, 1.5, -1}, {}, {-1, 0, 0}}),
    {20, alternating({{}, {-1, -1, 0}, {-2.4, -0.7, 0}}, 3)},
    // Throws a tantrum.
    at(90, {{-0.5, 0.9, 1}, {1.5, -1.5, -6}, {-1.5, 2.3, -13}, {}, {0.3, 1.5, 0}, {2, 0, -3, Divide::Neither}}),
    {100, alternating({{0.9, 0, -3}, {-1.6, 4.6, 0}, {-1.2, -4.5, 0}, {0.3, 2, 0}, {-0.3, -1.5, 0}}, 5)},
    // Raises the bat, and brings it down.
    at(160, {{},              {-2.5, 1.5, 3}, {3, 7, -1},   {-0.3, -2, 0}, {-0.3, 0, 0}, {-1.5, 0.5, 2}}),
    at(180, {{-1.8, -0.6, 6}, {9, -8.4, 26},  {13, -7, 26}, {},            {},           {2, -0.6, -2}}, 5),
    // Is knocked flat, and twitches under the kicks.
    at(230, withObject({{-0.8, 0, 3}, {-5, -5, -4}, {-5, -5, -4}, {-0.5, 0, 0}, {}, {-3.5, 1, 7}}, {1.5, -4, 5.5})),
    at(240, withObject({{0, 1.3, 5}, {}, {2, 0, -5}, {-1.5, 0, 9}, {2, 0, 12}, {3.5, -1, -8}}, {-4, 0, 7})),
    at(270, kTwitch),
    at(290, reversed(kTwitch)),
    at(310, kTwitch),
    at(330, reversed(kTwitch)),
    at(340, kTwitch),
}};

// The first fall step at 180 coincides with the batter's blow, and the second at 190 throws both
// feet out, turning them by 22 and 26 while the body turns by 7.
const Motion kHeadUmpire{armsAkimbo({-23, 13, 90}, {-36, 17, 70}), {
    // Stands by his call.
    at(50,  {{0, 0.3, -1},  {2.5, 1, -11},  {0, -2.5, -7}, {},           {},              {-0.3, 0, 0}}),
    {60, alternating({{0.3, -0.3, 0}, {-1, -2, 0}, {0.3, -0.3, 0}, {}, {}, {0, 0, 0.5}}, 3)},
    // Falls on his face.
    at(180, {{-1, -0.5, 3}, {1.5, -1.5, 0}, {1, 2, 5},     {-0.3, 0, 0}, {},              {-0.8, 1, 3}}),
    at(190, {{0, 0, 7},     {2, -6.6, 0},   {8, -3.1, 18}, {-7, 0, 22},  {3.6, -0.4, 26}, {-1, -1, 5}}, 5),
}};

// Steps are offsets from the pose before, and these three cancel out in every column: the body's x
// goes -0.3, -0.2, +0.5 and its angle -1, 0, +1. Both side umpires are thus back at ease before
// their own next step; keep the sums at zero when changing a row.
const Steps kStartle{
    {{-0.3, 0.9, -1}, {-0.3, 3.3, 1},  {-1.8, 2.7, 1}, {0, 0, -2},     {0, 0, -2},     {0.5, 0.5, -1}},
    {{-0.2, 0.2, 0},  {-0.2, 0.2, 0},  {-0.2, 0.2, 0}, {-0.2, 0.2, 0}, {-0.2, 0.2, 0}},
    {{0.5, -1.1, 1},  {0.5, -3.5, -1}, {2, -2.9, -1},  {0.2, -0.2, 2}, {0.2, -0.2, 2}, {-0.5, -0.5, 1}},
};

// Stamps with the right foot, whose x offsets 7.4, -6.8 and -0.6 add up to zero, so that it lands
// in the same place each round. The empty steps hold the raised pose. The count is of steps, not
// rounds: 14 steps of 5 from 290 end at 360, together with the third umpire's 18 from 270.
const Motion kSecondUmpire{kAtEase, {
    {180, kStartle},
    // Lunges twice, and stamps.
    at(210, {{-1, 0, 3},     {-0.5, -2, -7}, {-1.5, 0, -7}, {},           {-2, 0, 0}, {2, 1, -5}}),
    at(230, {{5, 0, 0},      {1, 1.5, 0},    {15, 1, 0},    {},           {10, 0, 0}}),
    at(260, {{4.2, 0.8, -5}, {6.7, 0.7, 0},  {-6.5, -1, 6}, {7.5, 4, -4}, {},         {-2, -1.5, 7}}),
    {290, repeated({
        {{-2, 2, 8},    {4.6, 2, 0},     {1, 5.4, 0},   {7.4, -9, 0},   {}, {2.8, -1, -7}},
        {},
        {},
        {{0, -0.2, 0},  {0, -1.2, 0},    {0, -1.2, 0},  {-6.8, 8.6, 0}, {}, {-0.2, 0.2, 0}},
        {{2, -1.8, -8}, {-4.6, -0.4, 0}, {-1, -4.2, 0}, {-0.6, 0.4, 0}, {}, {-2.6, 0.8, 7}},
    }, 14), 5},
}};

// Uses the left foot where the second umpire uses the right, with a loop that starts 20 earlier
// and puts its weight shift before the small settling step, so the two do not kick in unison.
const Motion kThirdUmpire{kAtEase, {
    {180, kStartle},
    // Walks in, and kicks.
    at(230, {{-0.5, 1, 3},    {1.5, 2, 0},     {0.8, 2.8, 0},   {0.3, 1.5, 3}, {},             {2, 1, -4}}),
    at(240, {{0, 0.1, 0},     {-0.3, -0.3, 0}, {-0.3, -0.3, 0}, {1, -1.5, -7}, {0.5, 0.5, 12}, {0, 0.2, 0}}),
    at(250, {{0.5, -1.1, -2}, {-0.2, -1.3, 0}, {-0.2, -1.3, 0}, {-2.2, 0, 4},  {1, 0, -8},     {-1.5, -1.3, 3.5}}),
    at(260, {{1, 0.9, -3},    {-1, 0, -7},     {-0.5, -1, 0},   {-1.7, 0, 0},  {1.7, 3.5, -7}, {0, -0.4, 1.5}}),
    {270, repeated({
        {{-2, 2, 8},    {4.6, 2, 0},     {1, 5.4, 0},   {}, {9, -10, 0},   {1.8, -1, -3}},
        {},
        {},
        {{2, -1.8, -8}, {-4.6, -0.4, 0}, {-1, -4.2, 0}, {}, {-8.4, 10, 0}, {-1.6, 0.8, 3}},
        {{0, -0.2, 0},  {0, -1.2, 0},    {0, -1.2, 0},  {}, {-0.6, 0, 0},  {-0.2, 0.2, 0}},
    }, 18), 5},
}};
// clang-format on

} // namespace clubbing

// The drop falls between the tumble at 240 and the first twitch at 270, after the steps that move
// the bat separately have begun.
const Track ani_Event_Type_jud_bat_1 = acting(clubbing::kBatter, {{250, 270, {dropObject}}}, {showBat});
const Track ani_Event_Type_jud_bat_2 = acting(clubbing::kHeadUmpire, {{0, 50, {faceLeft}}});
// The body lunges away from the root at 230 and again at 260, so the shadow is moved at those same
// times, to 40 and then 60 units.
const Track ani_Event_Type_jud_bat_3 =
    acting(clubbing::kSecondUmpire, {{230, 240, {shadowAhead(40)}}, {260, 270, {shadowAhead(60)}}});
const Track ani_Event_Type_jud_bat_4 = acting(clubbing::kThirdUmpire);

// Nagged from both sides, the batter runs amok, and everybody flees.
namespace amok {

// clang-format off
const Motion kBatter{kBatLowered, {
    // Hangs his head, and nods along.
    at(10,  {{0, 0.3, 0},    {-1.5, -0.5, -1}, {0, 0, -1},     {},            {-0.5, 0, 0},   {-1, 0, 3}}),
    {20, alternating({{0, -0.3, 0}, {0, -0.1, 0}, {0, -0.1, 0}, {}, {}, {-0.3, 0, 1}}, 14)},
    // Boils over.
    at(160, {{0, -0.3, 0},   {1.3, -1.5, -6},  {-1, 1, -1},    {1, 0, 0},     {},             {1.5, -1, -4}}),
    {170, alternating({{-0.3, 0, 0}, {-0.3, 0, 0}, {-0.3, 0, 0}, {-0.3, 0, 0}, {-0.3, 0, 0}}, 7)},
    at(240, {{1, 1.1, -3},   {2.8, 5.8, -6},   {-0.5, 1, -10}, {},            {},             {1, 1.5, -1}}),
    {250, alternating({{0.2, 0, 0}, {0.2, 0, 0}, {0.2, 0, 0}}, 6)},
    // Holds the bat out, to spin.
    at(310, {{-1.5, 0.2, 4}, {1.8, -1.8, 13},  {11.5, 0, 10},  {-0.8, 0, -3}, {3.5, 0, -3.5}, {-1.2, -0.6, 3}}),
}};

// Shared by catcher and head umpire at 260. Neither has another step until 360, so they stay
// crouched while the batter starts to spin at 320.
constexpr Step kCowers{{0, 0.2, 0}, {}, {}, {0, 0.2, 0}, {0, 0.2, 0}, {-0.3, 0, 0.5}};
// Also the second step of both talking loops, which balance only with it: the body's x is -0.5,
// -0.3, +0.8 for the catcher and 0.4, -0.3, -0.1 for the head umpire. A change here has to be made
// good in both loops.
constexpr Step kScoffs{{-0.3, 0, 0}, {-0.2, -0.2, 0}, {-0.2, -0.2, 0}, {}, {}, {-0.2, 0, 0}};

// Rocks with kScoffs reversed from 170, in opposite phase to the head umpire, for 7 steps of 10.
// That ends at 240, exactly when the batter's outburst makes both fall back.
const Motion kCatcher{{{}, {-23, 13, 80}, {-36, 17, 70}, {}, {-10, 0, 0}, {17, -2, -20}}, {
    // Jeers.
    at(10,  {{-0.5, 0.5, 0},   {-1, -1, -1},    {1, 0, 2},        {},              {-0.5, 0, 0},     {-2.3, 1, 5}}),
    {20, repeated({
        {{-0.5, -0.4, 1}, {-1, 1, 0},     {-1, 1, 0},     {}, {}, {0.5, -0.5, 0}},
        kScoffs,
        {{0.8, 0.4, -1},  {1.2, -0.8, 0}, {1.2, -0.8, 0}, {}, {}, {-0.3, 0.5, 0}},
        {},
    }, 14)},
    {170, alternating(reversed(kScoffs), 7)},
    // Falls back in fright.
    at(240, {{2.2, 0.5, -6},   {1.1, 0.6, -11}, {-1.5, -3.5, -5}, {1.2, 2, -4},    {2.7, 0, -3},     {-0.7, 0.5, -1}}),
    at(250, {{1.5, 0, -2, Divide::Both}, {-2, -2.5, 0}, {2.5, -2, -2}, {-0.9, 0.9, 0}, {1.5, 0, 0}}),
    at(260, kCowers),
    // Runs.
    at(360, {{-4.7, -0.7, 11}, {3, -1.3, 11},   {3.5, 2.5, 8},    {-0.3, -2.9, 4}, {-2.9, -0.4, 16}, {2, 0, -5}}),
    at(370, {{0.5, 0.5, 0},    {3.5, 2, -11},   {0.5, 1.5, -16},  {-4, 0, 0},      {3, 1.5, -9},     {0.5, 0, 0}}),
    at(380, {{0, 0.5, 0},      {0.8, 0.5, -3},  {0.5, -1, -3},    {1.2, 1.8, 12},  {0.5, -1.5, -6},  {1, 0, -2}}),
    at(390, {{0, -0.8, 0},     {-0.8, -0.8, 3}, {-0.5, 0.7, 3},   {1.5, -1.3, -7}, {-1, 0, 2},       {-1, 0, 2}}),
    at(400, {{},               {},              {},               {1.1, 0.6, 0},   {-3.5, 0, 0}}),
    at(410, {{0, 1, 0},        {0.8, 1, -3},    {0.5, -0.5, -3},  {0.5, -1.5, -8}, {1, 2, 12},       {1, 0, -2}}),
}};

// His loop starts at 40, not at 20 like the catcher's, and 13 steps of 10 bring it to 170, where
// the shared rocking begins.
const Motion kHeadUmpire{armsAkimbo({-23, 23, 90}, {-45, 29, 70}), {
    // Lectures.
    at(10,  {{-0.5, 0.3, 0},   {-1, -1, -1},    {0.3, -1, 0},    {},              {-0.5, 0, 0},     {-2.3, 1, 5}}),
    {40, repeated({
        {{0.4, -0.2, 1},  {-0.3, 0, 0},  {0.4, 1.5, 0},   {}, {}, {0.5, -0.5, 0}},
        kScoffs,
        {{-0.1, 0.2, -1}, {0.5, 0.2, 0}, {-0.2, -1.3, 0}, {}, {}, {-0.3, 0.5, 0}},
        {},
    }, 13)},
    {170, alternating(kScoffs, 7)},
    // Falls back in fright.
    at(240, {{2.2, 0.5, -6},   {0.3, -0.5, -6}, {2.2, -4.8, -8}, {0.9, 2.5, -5},  {4.3, 0, -3},     {0, 0, -1}}),
    at(250, {{1.5, 0, -2},     {0.3, -1.8, -2}, {0.5, -1.8, 2},  {-0.3, -0.8, 3}, {2.5, 0.3, 0}}),
    at(260, kCowers),
    // Runs.
    at(360, {{-4.9, -0.5, 11}, {1.5, 0.7, 11},  {1.7, 2.8, 8},   {-5, -1.5, 13},  {-2.9, -0.5, 3},  {4, -0.5, -6}}),
    at(370, {{0.5, 0.5, 0},    {0.5, -0.5, -5}, {0, 0.7, -6},    {5, 0.8, -7},    {-3, 0, 0},       {0, 0.5, 0}}),
    at(380, {{0, 0, -1},       {0, 0, -2},      {1, 0, 0},       {0, -1, -6},     {0, 1, 13},       {-0.5, 0.5, 0}}),
    at(390, {{0.4, -1, -1},    {-1, -0.9, 0},   {-1.5, -0.9, 0}, {-3, 0, 2},      {2, -0.4, -6},    {-0.5, -1, 1}}),
    at(400, {{-0.4, 1.5, 2},   {1, 1.4, 2},     {0.5, 1.4, 0},   {-2, 0, 0},      {3, 0.5, -2},     {1, 0.5, -1}}),
    at(410, {{0, 0, -1},       {0.5, 0, -2},    {1, 0, 0},       {1, 1.1, 12},    {-0.3, -0.9, -8}, {-0.5, 0, 0}}),
}};

// Played by both side umpires; the tracks' facing cues alone send them opposite ways. The 22
// chuckles end at 240 and, being even in number, cancel out. He then holds still until 310, when
// the batter holds out the bat.
const Motion kSideUmpire{kAtEase, {
    // Chuckles, until the bat comes up.
    at(10,  {{0.5, 0, 0},    {0.5, 0.7, 0}, {0, 0.7, 0},      {1, 0, 0}}),
    {20, alternating({{0.1, 0.3, 0}, {0.1, 0.3, 0}, {0.1, 0.3, 0}, {}, {}, {-0.2, 0.1, 0}}, 22)},
    at(310, {{0.5, 0.5, -2}, {-1.2, 0, -4}, {-1.7, -0.5, -2}, {1, 0, 0},      {}, {-1.6, 0.1, 3}}),
    at(320, {{0.2, 0, 0},    {0.4, 0, 0},   {0.4, 0, 0},      {},             {}, {0.4, -0.1, 0}}),
    // Runs.
    at(360, {{-1.2, 0.5, 4}, {4.5, 0, -5},  {10, 0.4, -5},    {-1.5, 1.7, 4}, {}, {1.8, 1.5, -9}}),
    {370, strides({
        {{0, 0.5, 0},     {0, 0.5, 0},   {0, 0.5, 0},     {0.7, -1.7, -7}, {1, 1.3, 11},   {-0.3, 0.4, -1}},
        {{-0.2, -1.6, 0}, {-1, -2.2, 0}, {-1.4, -2.5, 0}, {-2.8, 0, 3},    {1, -0.6, -5},  {0.7, -0.6, 2}},
        {{0.2, 1.1, 0},   {1, 1.7, 0},   {1.4, 2, 0},     {-1.8, 0, 0},    {2.5, 1.3, -1}, {-0.4, 0.2, -1}},
    }, 5)},
}};
// clang-format on

/// Left and right in turn, too fast to follow.
std::vector<TimedCues> spinning(float from, float until) {
    constexpr float kHalfTurn = 5;
    std::vector<TimedCues> turns;
    // The end is exclusive: 320 to 420 yields 20 cues, the last from 415 to 420. A span that is
    // not a multiple of 5 runs over, as 0 to 7 gives 0-5 and 5-10, and an empty span gives no
    // cues.
    for (float time = from; time < until; time += kHalfTurn) {
        // The size is read before the new cue is added, so the first turn sees 0 and faces left,
        // the second sees 1 and faces right.
        turns.push_back({time, time + kHalfTurn, {turns.size() % 2 == 0 ? faceLeft : faceRight}});
    }
    return turns;
}

} // namespace amok

// The spin starts 10 after the step that holds the bat out and lasts until 420, past the moment at
// 360 when the others run.
const Track ani_Event_Type_jud_bat_cat_1 = acting(amok::kBatter, amok::spinning(320, 420), {showBat});
const Track ani_Event_Type_jud_bat_cat_2 = acting(amok::kCatcher, {{0, 10, {faceLeft}}, {360, 370, {faceRight}}});
const Track ani_Event_Type_jud_bat_cat_3 = acting(amok::kHeadUmpire, {{360, 370, {faceLeft}}});
const Track ani_Event_Type_jud_bat_cat_4 = acting(amok::kSideUmpire, {{360, 370, {faceLeft}}});
const Track ani_Event_Type_jud_bat_cat_5 = acting(amok::kSideUmpire, {{0, 10, {faceLeft}}, {360, 370, {faceRight}}});

} // namespace

// Hands out references to file-level tracks, which live as long as the program, so callers may
// keep them. Any role not listed, a catcher included, gets the third umpire's track.
const Track& withBatter(int role) {
    switch (role) {
        case ROLE_BATTER: return ani_Event_Type_jud_bat_1;
        case ROLE_UMPIRE: return ani_Event_Type_jud_bat_2;
        case ROLE_RIGHT_JUDGE: return ani_Event_Type_jud_bat_3;
        default: return ani_Event_Type_jud_bat_4;
    }
}

// Here the catcher has a track of his own, and the default is the side umpire who faces left first
// and flees to the right.
const Track& withBatterAndCatcher(int role) {
    switch (role) {
        case ROLE_BATTER: return ani_Event_Type_jud_bat_cat_1;
        case ROLE_CATCHER: return ani_Event_Type_jud_bat_cat_2;
        case ROLE_UMPIRE: return ani_Event_Type_jud_bat_cat_3;
        case ROLE_RIGHT_JUDGE: return ani_Event_Type_jud_bat_cat_4;
        default: return ani_Event_Type_jud_bat_cat_5;
    }
}

} // namespace mv::fighter
