/*
 * Answers where each part of a figure rests, judging by its type, class, grade, build and current
 * look. Most answers come from tables keyed by type with a fallback for types that have no row,
 * and special cases are tested before the tables. Nothing is stored here: the layout asks again at
 * each draw, so a change of look or grade moves the parts at the next one. The numbers are
 * unscaled; the caller multiplies them by its unit.
 */
#include "rig/RestPlaces.h"

#include <array>
#include <span>

#include "rig/Figure.h"
#include "state/Records.h"

namespace mv::rig {
namespace {

struct TypePlace {
    int type;
    Point place;
};

// The first matching row wins, and a type without a row gets `otherwise`.
Point placeOf(int type, std::span<const TypePlace> places, Point otherwise) {
    for (const TypePlace& row : places) {
        if (row.type == type) return row.place;
    }
    return otherwise;
}

constexpr TypePlace kHeads[] = {
    {TYPE_CHEERLEADER, {49, 32}}, {TYPE_MERCENARY_4, {47.5f, 50}}, {TYPE_CHILDREN, {13, 16}}, {TYPE_MODEL, {48, 39}}};

// Consulted last by capPlace, once the grade, the catcher and the team's other caps have been
// ruled out.
constexpr TypePlace kCaps[] = {
    {TYPE_TEAM_1, {35, 16}},      {TYPE_TEAM_2, {27, 5}},  {TYPE_TEAM_3, {28, 6}},       {TYPE_TEAM_4, {25, 9}},
    {TYPE_TEAM_6, {26, 17}},      {TYPE_TEAM_8, {36, 33}}, {TYPE_JUDGE, {28, 10}},       {TYPE_ORANGE, {29, 16}},
    {TYPE_DRUNKEN, {29, 13}},     {TYPE_MODEL, {45, 70}},  {TYPE_CHEERLEADER, {36, 70}}, {TYPE_ROBOT, {27, 46}},
    {TYPE_MERCENARY_6, {36, 98}},
};

constexpr TypePlace kCapLayers[] = {
    {TYPE_TEAM_1, {44, 4}},  {TYPE_TEAM_2, {40, -5}}, {TYPE_TEAM_3, {38, -2}},
    {TYPE_TEAM_4, {36, -7}}, {TYPE_TEAM_6, {38, 8}},  {TYPE_TEAM_8, {50, -5}},
    {TYPE_JUDGE, {36, 6}},   {TYPE_ORANGE, {33, 50}}, {TYPE_DEMO, {33, 2}},
};

/// One place for each team, for the headgear of the top grade.
using TeamPlaces = std::array<Point, 8>;
// Indexed by the type's distance from TYPE_TEAM_1, so the entries must stay in team order.
constexpr TeamPlaces kTopRosterCaps{{{32, 16}, {28, 7}, {28, 7}, {26, 8}, {28, 10}, {26, 17}, {27, 11}, {36, 32}}};
constexpr TeamPlaces kTopHeroCaps[] = {
    // By the look's cap number: home, away, catcher.
    {{{25, 12}, {23, 11}, {24, 11}, {22, 9}, {25, 12}, {23, 22}, {25, 12}, {36, 37}}},
    {{{36, 25}, {28, 25}, {29, 26}, {30, 24}, {36, 25}, {28, 36}, {29, 27}, {41, 50}}},
    {{{36, 20}, {23, 29}, {24, 29}, {22, 30}, {29, 17}, {23, 40}, {36, 25}, {36, 50}}},
};
constexpr TeamPlaces kTopHeroMasks{
    {{40, -11}, {36, -20}, {34, -17}, {32, -22}, {32, -15}, {34, -7}, {34, -15}, {46, -20}}};

/// The heroes' caps of grades 3 to 9. Two teams have taller heads.
struct HeroCap {
    // The rows below are filled by position, so the order of these three fields matters.
    Point team8;
    Point team6;
    Point others;
};
constexpr int kFirstHeroCapGrade = 3;
// The first row belongs to grade 3, so a hero of grade 5 reads the third: {42, 50}, {30, 38} or
// {30, 28}, depending on his team.
constexpr HeroCap kHeroCaps[] = {
    {{42, 50}, {30, 40}, {30, 30}}, {{42, 50}, {30, 38}, {30, 28}}, {{42, 50}, {30, 38}, {30, 28}},
    {{41, 50}, {29, 38}, {29, 28}}, {{42, 50}, {30, 35}, {30, 25}}, {{45, 50}, {33, 35}, {33, 25}},
    {{40, 50}, {28, 40}, {28, 30}},
};

// `lower` serves every grade below 9.
struct HiredBadge {
    int type;
    Point grade10;
    Point grade9;
    Point lower;
};
constexpr HiredBadge kHiredBadges[] = {
    {TYPE_MERCENARY_1, {25, 8}, {27, 48}, {28, 43}},  {TYPE_MERCENARY_2, {25, 8}, {27, 48}, {28, 43}},
    {TYPE_MERCENARY_3, {29, 19}, {33, 50}, {36, 46}}, {TYPE_MERCENARY_4, {29, 17}, {32, 48}, {35, 45}},
    {TYPE_MERCENARY_5, {29, 15}, {32, 50}, {35, 46}}, {TYPE_MERCENARY_6, {23, 5}, {27, 43}, {30, 38}},
    {TYPE_MERCENARY_7, {28, 15}, {28, 51}, {31, 46}}, {TYPE_MERCENARY_8, {26, 11}, {31, 43}, {34, 41}},
    {TYPE_MERCENARY_9, {24, 10}, {25, 48}, {28, 44}},
};

/// The first of the two cleaners is bent lower.
bool isStooping(const Figure& figure) {
    // Body and head must agree on this: a stooping cleaner's body rests at 21 instead of 24 and
    // his head at 43 instead of 45.
    return figure.m_Look.body_pose == 1 || figure.m_Look.body_pose == 2;
}

/// The caps that a grade brings sit differently from the team's own.
std::optional<Point> gradeCapPlace(const Figure& figure) {
    // Used as an index without a range check, so a figure of the roster or hero class must have a
    // team type when it reaches the top grade.
    const int team = figure.m_iType - TYPE_TEAM_1;
    const int grade = figure.m_iGrade;
    const int cap = figure.m_Look.cap;
    const bool isTeamCap = cap == 1 || cap == 2;

    if (figure.m_iClass == CLASS_ROSTER && grade == kMaxLevel && isTeamCap) return kTopRosterCaps[team];
    if (figure.m_iClass != CLASS_HERO) return std::nullopt;
    // Caps 1 and 3 take the first and third rows; any other number takes the second.
    if (grade == kMaxLevel) return kTopHeroCaps[cap == 1 || cap == 3 ? cap - 1 : 1][team];
    // The top grade has already returned, so what passes here stays within the rows of kHeroCaps.
    if (grade < kFirstHeroCapGrade || grade > kMaxLevel || !isTeamCap) return std::nullopt;

    const HeroCap& row = kHeroCaps[grade - kFirstHeroCapGrade];
    if (figure.m_iType == TYPE_TEAM_8) return row.team8;
    return figure.m_iType == TYPE_TEAM_6 ? row.team6 : row.others;
}

} // namespace

// The full rows are filled in the order body, right foot, left foot, left hand, right hand, then
// the two angles. The rows with named fields keep the defaults for the rest, so TYPE_MERCENARY_4
// still has its hands turned by -115 and -95.
LimbPlaces limbPlaces(const Figure& figure) {
    switch (figure.m_iType) {
        case TYPE_CHEERLEADER: return {{0, 25}, {10, 25}, {-10, 25}, {28, 89}, {-27, 89}, 0, 0};
        case TYPE_CHILDREN: return {{-3, 24}, {2, 21}, {-8, 21}, {11, 35}, {-13, 35}, 0, 0};
        case TYPE_MODEL: return {{0, 25}, {2, 21}, {-8, 21}, {13, 54}, {-18, 49}, 0, 20};
        case TYPE_MERCENARY_4: return {.leftHand = {35, 55}, .rightHand = {-30, 50}};
        case TYPE_MERCENARY_5: return {.rightFoot = {20, 25}, .leftFoot = {-20, 25}};
        case TYPE_CLEANING:
            return {.body = {0, isStooping(figure) ? 21.0f : 24.0f}, .leftHand = {30, 51}, .rightHand = {-25, 51}};
        case TYPE_ROBOT: return {.leftFoot = {-25, 25}};
        default: return {};
    }
}

Point headPlace(const Figure& figure) {
    if (figure.m_iType == TYPE_CLEANING) return {53, isStooping(figure) ? 43.0f : 45.0f};
    // The robot's head moves back as he rises in grade: 54 below grade 6, 50 from 6 to 8, and 47
    // from 9 on, where it also drops from 50 to 48.
    if (figure.m_iType == TYPE_ROBOT) {
        if (figure.m_iGrade >= 9) return {47, 48};
        return {figure.m_iGrade >= 6 ? 50.0f : 54.0f, 50};
    }
    // Build matters only to types without a row of their own; a listed type has the same head
    // place whether skinny or not.
    return placeOf(figure.m_iType, kHeads, {49, figure.m_iWeight == BUILD_SKINNY ? 27.0f : 32.0f});
}

// The order decides: a cap brought by a grade comes before the exceptions for single teams, and
// those before the table. A catcher of TYPE_TEAM_4 gets {28, 6} only when no grade place applies,
// and otherwise his team's row would give {25, 9}.
Point capPlace(const Figure& figure) {
    if (const auto place = gradeCapPlace(figure)) return *place;
    if (figure.m_iType == TYPE_TEAM_4 && figure.m_iPosition == POSITION_CATCHER) return {28, 6};
    if (figure.m_iType == TYPE_TEAM_8 && (figure.m_Look.cap == 2 || figure.m_Look.cap == 3)) return {39.5f, 30};
    return placeOf(figure.m_iType, kCaps, {29, 9});
}

// For heroes the grade changes the place, sometimes only its height. A TYPE_TEAM_2 hero has the
// plain place {40, -5}; at grade 6 he gets {40, 13} and at grade 7 {40, -11}.
Point capLayerPlace(const Figure& figure) {
    const Point plain = placeOf(figure.m_iType, kCapLayers, {38, 0});
    // Must come before the switch, whose top-grade case indexes by team.
    if (figure.m_iClass != CLASS_HERO) return plain;

    const bool isFirstTeam = figure.m_iType == TYPE_TEAM_1;
    switch (figure.m_iGrade) {
        case 4: return isFirstTeam ? Point{41, 10} : Point{35, 0};
        case 6: return isFirstTeam ? Point{45, 20} : Point{plain.x, 13};
        case 7: return {plain.x, isFirstTeam ? -5.0f : -11.0f};
        case 9: return isFirstTeam ? Point{44, 7} : Point{38, -1};
        case kMaxLevel: return kTopHeroMasks[figure.m_iType - TYPE_TEAM_1];
        default: return isFirstTeam ? Point{44, 10} : plain;
    }
}

// Depends on body2_pose, which showBody updates with each body frame, so the layer shifts when the
// body turns.
Point bodyLayerPlace(const Figure& figure) {
    const bool facesFront = figure.m_Look.body2_pose == 3;
    if (figure.m_Look.body2 == 1) return facesFront ? Point{48, 10} : Point{50, 18};
    return facesFront ? Point{47, 4} : Point{50, 15};
}

Point headLayerPlace(const Figure& figure) {
    switch (figure.m_Look.head2) {
        case 1: return {35, 0};
        case 2: return {40, 7.5f};
        default: return {41, -34};
    }
}

// Hired types are looked up first, whatever their class. TYPE_MERCENARY_3 has his badge at {33,
// 50} in grade 9 and at {36, 46} in grade 5.
Point badgePlace(const Figure& figure) {
    const int type = figure.m_iType;
    for (const HiredBadge& row : kHiredBadges) {
        if (row.type != type) continue;
        if (figure.m_iGrade != kMaxLevel) return figure.m_iGrade == 9 ? row.grade9 : row.lower;

        const bool isSmall = type == TYPE_MERCENARY_1 || type == TYPE_MERCENARY_2;
        return isSmall && figure.m_iTeam == 7 ? Point{24, 10} : row.grade10;
    }
    return figure.m_iClass == CLASS_HERO ? Point{14, 24} : Point{45, 40};
}

// Two callers rely on this: the stacking uses the value as z, and the headgear layout anchors the
// part by its top edge if there is a value. Adding a type here changes both.
std::optional<int> longHairZ(int type) {
    if (type == TYPE_CHEERLEADER) return -2;
    if (type == TYPE_MODEL || type == TYPE_MERCENARY_6) return -3;
    return std::nullopt;
}

} // namespace mv::rig
