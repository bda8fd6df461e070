/*
 * Holds the fixed table of training sessions and the two ways to look one up, by training code or
 * by facility and level. Both return references into the table, which lasts as long as the
 * program, so a scene may keep one as a member. The rows stand three to a facility by rising
 * level, and the lookup by level counts on that order.
 */
#include "training/Sessions.h"

#include <algorithm>

#include <fmt/format.h>

namespace mv::training {

namespace {

// clang-format off
constexpr Session kSessions[] = {
    // code          game                 intensity  thresholds      XP  page
    {TRAIN_SPEED_1,  route::MiniSpeedTrainGame,   1, {29, 24, 20},   10,  1},
    {TRAIN_SPEED_2,  route::MiniSpeedTrainGame,   4, {30, 25, 21},   17,  2},
    {TRAIN_SPEED_3,  route::MiniSpeedTrainGame,   8, {31, 26, 22},   33,  3},
    {TRAIN_POWER_1,  route::Mini_RunGame,         3, { 5, 30, 50},   12,  1},
    {TRAIN_POWER_2,  route::MoleGame,             7, {25, 50, 70},   18,  5},
    {TRAIN_POWER_3,  route::CanonGame,            8, {10, 30, 50},   20,  6},
    {TRAIN_HEALTH_1, route::Mini_JumpGame,        5, { 5, 15, 30},   14,  7},
    {TRAIN_HEALTH_2, route::Mini_BaseBallGame_9,  8, { 1,  4,  8},   25,  8},
    {TRAIN_HEALTH_3, route::Mini_BaseBallGame_16, 10, { 1,  4,  8},  39,  9},
    {TRAIN_DODGE_1,  route::MiniTeamGame,         2, { 1,  3,  6},   23, 17},
    {TRAIN_DODGE_2,  route::DeadBall,             5, { 5, 15, 23},   16, 11},
    {TRAIN_DODGE_3,  route::Mini_DropGame,        6, { 6,  9, 12},   18, 12},
    {TRAIN_COMBO_1,  route::Mini_TwoColor,        1, {50, 80, 110},  10, 13},
    {TRAIN_COMBO_2,  route::Mini_FourColor,       8, {30, 60, 90},   19, 14},
    {TRAIN_COMBO_3,  route::Mini_CountGame,       7, { 3,  8, 15},   30, 15},
    {TRAIN_TOTAL_1,  route::MiniMemoryGame,       8, { 5, 10, 20},   17, 16},
    {TRAIN_TOTAL_2,  route::MiniColorFinder,      9, { 3,  8, 15},   19, 21},
    {TRAIN_TOTAL_3,  route::MiniColorFinder,     10, { 3,  8, 15},   22, 22},
};
// clang-format on

} // namespace

// Index 4 gives facility number 4 / 3 + 1 = 2 and level 4 % 3 + 1 = 2, so tr-train-2-2.png.
std::string Session::picture() const {
    return fmt::format("tr-train-{}-{}.png", index() / kSessionsPerFacility + 1, level());
}

std::string Session::plainPicture() const {
    return fmt::format("tr-train-{}-{}-plain.png", index() / kSessionsPerFacility + 1, level());
}

const Session& sessionOf(int trainingCode) {
    const Session* found = std::ranges::find(kSessions, trainingCode, &Session::code);
    return found == std::end(kSessions) ? *std::rbegin(kSessions) : *found;
}

const Session& sessionOf(int facilityCode, int level) {
    const bool known = facilityCode >= FACILITY_SPEED && facilityCode <= FACILITY_TOTAL;
    const int facility = (known ? facilityCode : FACILITY_TOTAL) - FACILITY_SPEED;
    // The level is not checked and must be 1 to 3. Facility offset 1 and level 2 give 1 * 3 + 2 -
    // 1 = 4, the MoleGame row; level 4 would run into the next facility.
    return kSessions[facility * kSessionsPerFacility + level - 1];
}

} // namespace mv::training
