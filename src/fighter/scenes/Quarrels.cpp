// What the quarrels share, and the one among the umpires themselves.
// Columns: body, left hand, right hand, right foot, left foot, head.
#include "fighter/scenes/Quarrels.h"

#include <utility>

namespace mv::fighter {

using namespace rig;
using namespace rig::scenes;

Track acting(const Motion& motion, std::vector<TimedCues> cues, Cues onStart) {
    return {.motion = motion,
            .speed = kSceneSpeed,
            .end = TrackEnd::Hold,
            .length = kToTheEnd,
            .onStart = std::move(onStart),
            .cues = std::move(cues)};
}

Cue snapHead(bool turned) {
    const auto shiftCap = [=](Figure& figure) { figure.m_ptPose[SLOT_CAP].x = turned ? 3 * figure.m_fUnit : 0; };
    return together({turnHead(turned), shiftCap});
}

// The head umpire asks each of his colleagues, dislikes the answers and floors one of them.
namespace {

// clang-format off
constexpr Step kAsk{{0.3, 0, 0}, {1.5, 1.5, 0}, {2.5, 4, -1.5}, {}, {}, {0.2, 0.1, -0.5}};

const Motion kHeadUmpire{armsAkimbo({-23, 13, 90}, {-36, 17, 70}), {
    at(10,  {{0, 0, -1},      {1, -0.5, -11},   {0.7, -1.8, -11}, {},              {}, {0.6, 0.2, -1}}),
    {30, alternating(kAsk, 4)},
    {130, alternating(kAsk, 4)},
    // Seethes.
    at(220, {{0, 0, 1},       {-0.3, 0.8, 13},  {-0.7, 1.8, 13},  {},              {}, {-2.2, 0.2, 5}}),
    {230, alternating({{-0.3, 0, 0}, {-0.3, 0, 0}, {-0.3, 0, 0}}, 4)},
    // Punches.
    at(270, {{-0.5, 0.3, -1}, {-2.3, -2.3, -9}, {-2.8, -0.5, -9}, {},              {}, {1, -1, -2.5}}),
    at(280, {{0.5, -0.6, 3},  {-4.5, 1.3, 0},   {14, 0, 0},       {0.5, 0, 0},     {}, {1.8, 0.1, -3}}),
    // Rounds on the other one.
    at(310, {{0.3, 0.8, -4},  {3.8, 0.8, 5},    {-11.7, 0.5, 5},  {-1.3, 1.5, -2}, {}, {0.8, 1, -2}}),
    at(320, {{1, -0.3, 4},    {-1.5, 0.8, 0},   {3.8, 1.7, 5},    {1.3, -1.5, 2},  {}, {-2.2, -0.3, 6}}),
    at(330, {{-0.3, -0.3, 0}, {-0.4, 0.4, 0},   {-0.4, 0.4, 0},   {},              {}, {-0.2, 0.2, 0}}),
}};

const Motion kSecondUmpire{kAtEase, {
    // Leans in to shake his head.
    at(170, {{0.4, 0.3, -1},  {-0.8, 0.2, 0},   {-0.2, -0.9, -3}, {}, {}, {-0.8, -0.3, 2}}),
    // Puts up his fists.
    at(320, {{-0.3, 0.7, -2}, {-0.3, -0.5, -2}, {0.5, -0.4, 2},   {}, {}, {2, 1.7, -6}}),
    at(330, {{0, 0.3, -1},    {-0.5, 2.6, -14}, {1.5, 2.7, -14}}),
}};

const Motion kThirdUmpire{kAtEase, {
    // Answers.
    at(70,  {{0.2, 0.1, -1},   {3, 0.6, -14},    {-1, -0.2, -2}, {},            {},             {-0.3, 0, 0}}),
    {80, alternating({{0.3, 0.3, 0}, {0.6, 0.6, 0}, {-0.3, 0.6, 0}, {}, {}, {0.4, 0.1, -1}}, 4)},
    // Is struck, and goes down.
    at(280, {{-0.2, 0.3, -2},  {-1.8, -0.6, 7},  {4.2, 0.2, 2},  {},            {1.1, 0.4, -3}, {-3.3, 1.2, 5}}),
    at(290, {{-0.2, -0.2, -2}, {-2.9, -1.3, -3}, {-1.8, -2, -3}, {-0.3, 0, -3}, {0, 0, -2},     {0.7, -1.2, -3}}),
    at(300, {{0, 0, -3},       {-1.7, -1.9, 2},  {-1, -1.9, -2}, {-1, 0.8, -1}, {0.2, -1, -4},  {2, 0.2, -2.5}}),
    at(310, {{0, 0.3, 0}}),
}};
// clang-format on

const Track ani_Event_Type_jud_1 =
    acting(kHeadUmpire, {{120, 130, {faceLeft}}, {220, 230, {faceRight}}, {310, 320, {faceLeft}}});
const Track ani_Event_Type_jud_2 = acting(
    kSecondUmpire,
    {{180, 190, {snapHead()}}, {190, 200, {snapHead(false)}}, {200, 210, {snapHead()}}, {210, 220, {snapHead(false)}}});
const Track ani_Event_Type_jud_3 = acting(kThirdUmpire, {{0, kToTheEnd, {faceLeft}}, {280, 290, {snapHead()}}});

} // namespace

const Track& amongUmpires(int role) {
    switch (role) {
        case ROLE_UMPIRE: return ani_Event_Type_jud_1;
        case ROLE_RIGHT_JUDGE: return ani_Event_Type_jud_2;
        default: return ani_Event_Type_jud_3;
    }
}

} // namespace mv::fighter
