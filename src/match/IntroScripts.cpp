#include "match/IntroScripts.h"

namespace mv::match {

namespace {

constexpr IntroRole kBatter = ROLE_BATTER;
constexpr IntroRole kPitcher = ROLE_PITCHER;
constexpr IntroRole kCatcher = ROLE_CATCHER;
constexpr IntroRole kUmpire = ROLE_UMPIRE;
constexpr IntroRole kRightJudge = ROLE_RIGHT_JUDGE;
constexpr IntroRole kLeftJudge = ROLE_LEFT_JUDGE;

constexpr float kToRight = 1;
constexpr float kToLeft = -1;

constexpr Direction starts(IntroRole role, float x, float y, float face = 0) {
    return {.tick = 1, .role = role, .face = face, .place = Point{x, y}};
}

constexpr Direction moves(int tick, IntroRole role, float dx, float dy, float face = 0) {
    return {tick, role, Point{dx, dy}, face};
}

constexpr Direction stops(int tick, IntroRole role = ROLE_NONE, float face = 0) {
    return moves(tick, role, 0, 0, face);
}

constexpr CastMember kMyBatter{kBatter, SIDE_LEFT, OBJ_BAT};
constexpr CastMember kMyPitcher{kPitcher, SIDE_LEFT};
constexpr CastMember kMyCatcher{kCatcher, SIDE_LEFT};
constexpr CastMember kTheirPitcher{kPitcher, SIDE_RIGHT, OBJ_BALL};
constexpr CastMember kTheirCatcher{kCatcher, SIDE_RIGHT};

// clang-format off
const IntroScript BatEvent_Ctrl_Jud{EVENT_JUD, 1, 525, {}, {
    starts(kUmpire, 0, 80, kToRight), starts(kRightJudge, -100, 80, kToRight), starts(kLeftJudge, 100, 80, kToLeft),
    moves(494, kLeftJudge, 4.5f, 0), stops(507, kLeftJudge),
}};

const IntroScript BatEvent_Ctrl_Jud_Bat{EVENT_JUD_BAT, 1, 538, {kMyBatter}, {
    starts(kBatter, -80, 50, kToRight), starts(kUmpire, 80, 51, kToLeft),
    starts(kRightJudge, -190, 50, kToRight), starts(kLeftJudge, 190, 50, kToLeft),
    moves(454, kLeftJudge, -6.75f, 0), stops(480, kLeftJudge),
}};

const IntroScript BatEvent_Ctrl_Jud_Bat_Cat{EVENT_JUD_BAT_CAT, 1, 579, {kMyBatter, kTheirCatcher}, {
    starts(kBatter, 0, 110, kToRight), starts(kCatcher, 80, 110, kToLeft), starts(kUmpire, -80, 110, kToRight),
    starts(kRightJudge, -190, 110, kToRight), starts(kLeftJudge, 190, 110, kToLeft),
    moves(460, kCatcher, 6, -3), moves(460, kUmpire, -6, -3), stops(474),
    moves(514, kBatter, 0, -3), moves(527, kBatter, -1.5f, 4.5f), moves(547, kBatter, -3, -7.5f),
    moves(547, kCatcher, 3, -1.5f), moves(547, kUmpire, -3, -1.5f),
    moves(547, kRightJudge, -3, 1.5f), moves(547, kLeftJudge, 3, 1.5f),
    moves(560, kBatter, 3.75f, 6), stops(578),
}};

const IntroScript BatEvent_Ctrl_Jud_Cat{EVENT_JUD_CAT, 1, 525, {kMyCatcher}, {
    starts(kCatcher, 70, 110, kToLeft), starts(kUmpire, -70, 110, kToRight),
    starts(kRightJudge, -190, 110, kToRight), starts(kLeftJudge, 190, 110, kToLeft),
}};

const IntroScript BatEvent_Ctrl_Jud_Pit{EVENT_JUD_PIT, 1, 558, {kMyPitcher}, {
    starts(kPitcher, 0, 130), starts(kUmpire, 170, 50), starts(kRightJudge, -150, 70), starts(kLeftJudge, -240, 90),
    moves(314, kPitcher, 0.75f, -0.9f), moves(314, kUmpire, -0.75f, 0.9f), stops(354),
    moves(394, kRightJudge, 2.55f, 0.6f), moves(400, kLeftJudge, 3.6f, 0.15f), stops(434),
    moves(460, kRightJudge, -3, -0.6f), stops(474),
    moves(480, kLeftJudge, 12, 0), stops(487),
    moves(500, kLeftJudge, 0, 9), moves(507, kLeftJudge, 0, -7.5f), stops(514),
}};

const IntroScript BatEvent_Ctrl_Jud_Cat_Pit{EVENT_JUD_CAT_PIT, 1, 525, {kMyPitcher, kMyCatcher}, {
    starts(kPitcher, 50, 140), starts(kCatcher, 70, 50), starts(kUmpire, -120, 51),
    starts(kRightJudge, -210, 120), starts(kLeftJudge, -260, 165),
    moves(347, kUmpire, 4.65f, 0), stops(367),
    moves(387, kPitcher, -1.5f, -0.45f), moves(400, kRightJudge, 1.5f, 0), moves(407, kLeftJudge, 1.65f, -0.45f),
    stops(440, kPitcher), stops(454, kRightJudge), stops(467, kLeftJudge),
}};

const IntroScript BatEvent_Ctrl_Offence{EVENT_OFFENCE, 301, 533, {kMyBatter, kTheirPitcher, kTheirCatcher}, {
    moves(474, kBatter, 0, 2), stops(474, kPitcher, kToLeft), moves(474, kCatcher, 0, 3, kToLeft),
    moves(474, kUmpire, 0, 5.25f), moves(474, kRightJudge, -4.5f, 0), moves(474, kLeftJudge, 4.5f, 0),
    stops(500, kUmpire),
}};

const IntroScript BatEvent_Ctrl_Defence{EVENT_DEFENCE, 301, 605, {kMyBatter, kTheirPitcher, kTheirCatcher}, {
    moves(394, kPitcher, -6, 0), stops(407, kPitcher),
    moves(420, kCatcher, 0.75f, 1.5f, kToLeft), moves(420, kUmpire, -2.25f, 2.55f),
    moves(420, kRightJudge, -5.25f, 0.3f), moves(420, kLeftJudge, 4.5f, 0.75f),
    moves(433, kCatcher, 1.5f, 2.25f), stops(459, kCatcher),
    stops(465, kLeftJudge), stops(478, kUmpire), stops(498, kRightJudge),
}};
// clang-format on

const IntroScript kCastScripts[] = {
    BatEvent_Ctrl_Jud_Bat,     BatEvent_Ctrl_Jud_Bat_Cat, BatEvent_Ctrl_Jud_Cat, BatEvent_Ctrl_Jud_Pit,
    BatEvent_Ctrl_Jud_Cat_Pit, BatEvent_Ctrl_Offence,     BatEvent_Ctrl_Defence,
};

} // namespace

std::span<const IntroScript> castScripts() {
    return kCastScripts;
}

const IntroScript& judgesScript() {
    return BatEvent_Ctrl_Jud;
}

} // namespace mv::match
