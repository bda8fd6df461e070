/*
 * Turns a character id and a type into the build and frame numbers of a figure. checkType looks
 * for the build in one table for league players and in another for everyone else. dressPlainly
 * then writes the plain look of that build, addTraits changes the parts that differ, and values
 * given in a single row come last. That order matters, since a later step overwrites an earlier
 * one. WeightType and HeightType work out the whole look and read one number from it.
 */
#include "state/Looks.h"

#include <array>

#include "state/Characters.h"
#include "state/Records.h"

namespace mv {

namespace {

struct Build {
    int height; ///< 4 tall, 5 middling, 6 short
    int weight; ///< 0 skinny, 1 basic, 2 muscular, 3 fat
    int head = 1;
};

/// What sets a look apart from the plain one of its build.
enum Trait : unsigned {
    // Each trait is a bit of its own, so a row can join several: Glove | SecondCap is 3.
    Glove = 1 << 0,
    SecondCap = 1 << 1,
    Gear = 1 << 2, ///< a catcher's mask and chest guard
    SecondOutfit = 1 << 3,
};

constexpr int kGlovePose = 10;
// Indexed by weight, which must lie between 0 and 3: a muscular build, 2, wears body 1.
constexpr std::array kBodyByWeight{3, 4, 1, 2};

// A row for each roster character and the hero, a column for each team.
constexpr Build kLeagueBuilds[][kTeamCount]{
    {{5, 0, 2}, {6, 1, 3}, {6, 1, 5}, {6, 1, 3}, {6, 1, 1}, {5, 0, 4}, {6, 1, 5}, {5, 0, 1}}, // 00
    {{5, 1, 5}, {5, 1, 4}, {5, 1, 4}, {6, 1, 2}, {5, 1, 1}, {6, 1, 1}, {5, 1, 2}, {5, 1, 5}}, // 01
    {{4, 3, 4}, {4, 2, 2}, {4, 2, 3}, {4, 3, 1}, {4, 2, 4}, {4, 3, 3}, {4, 2, 2}, {4, 3, 2}}, // 02
    {{4, 2, 5}, {4, 2, 4}, {5, 2, 4}, {5, 2, 1}, {4, 2, 5}, {4, 2, 3}, {5, 2, 2}, {4, 2, 2}}, // 03
    {{4, 3, 2}, {4, 3, 2}, {5, 3, 5}, {5, 3, 3}, {4, 3, 4}, {4, 3, 4}, {4, 3, 5}, {4, 3, 5}}, // 04
    {{5, 1, 3}, {5, 1, 1}, {5, 1, 2}, {5, 1, 5}, {5, 1, 3}, {5, 1, 2}, {5, 1, 1}, {5, 1, 3}}, // 05
    {{5, 0, 1}, {5, 0, 5}, {5, 0, 1}, {5, 0, 4}, {5, 0, 2}, {5, 0, 5}, {5, 0, 1}, {5, 0, 4}}, // 06
    {{6, 0, 3}, {6, 0, 1}, {6, 0, 2}, {6, 0, 5}, {6, 0, 3}, {6, 0, 2}, {6, 0, 4}, {6, 0, 3}}, // 07
    {{6, 1, 1}, {6, 1, 5}, {6, 1, 1}, {6, 1, 4}, {6, 1, 2}, {6, 1, 5}, {6, 1, 1}, {6, 1, 4}}, // 08
    {{4, 0, 2}, {4, 0, 3}, {5, 1, 3}, {5, 1, 2}, {4, 0, 5}, {5, 1, 3}, {5, 1, 3}, {4, 0, 5}}, // 09
    {{5, 3, 5}, {5, 3, 4}, {5, 3, 4}, {5, 3, 1}, {5, 3, 4}, {5, 3, 1}, {4, 2, 2}, {5, 3, 1}}, // 10
    {{5, 0, 4}, {5, 0, 2}, {5, 0, 3}, {6, 0, 2}, {5, 0, 5}, {6, 0, 1}, {5, 0, 3}, {5, 0, 5}}, // 11
    {{5, 0, 5}, {4, 0, 3}, {4, 0, 5}, {5, 0, 3}, {4, 0, 4}, {4, 0, 3}, {4, 0, 5}, {5, 0, 1}}, // 12
    {{5, 2, 2}, {5, 2, 3}, {6, 3, 4}, {6, 3, 2}, {5, 2, 1}, {5, 2, 4}, {5, 2, 2}, {5, 2, 5}}, // 13
    {{5, 3, 5}, {4, 3, 4}, {4, 3, 3}, {5, 3, 1}, {4, 3, 4}, {4, 3, 1}, {5, 3, 3}, {5, 3, 1}}, // 14
    {{5, 2, 4}, {5, 2, 2}, {5, 2, 3}, {5, 2, 2}, {5, 2, 5}, {6, 3, 3}, {6, 3, 3}, {5, 2, 2}}, // 15
    {{5, 1, 1}, {5, 1, 5}, {5, 1, 1}, {5, 1, 4}, {5, 1, 2}, {5, 1, 5}, {5, 1, 4}, {5, 1, 4}}, // 16
    {{5, 0, 3}, {5, 0, 1}, {5, 0, 2}, {5, 0, 5}, {5, 0, 3}, {5, 0, 2}, {5, 0, 4}, {5, 0, 3}}, // 17
    {{6, 0, 1}, {6, 0, 5}, {6, 0, 1}, {6, 0, 4}, {6, 0, 2}, {6, 0, 5}, {6, 0, 1}, {6, 0, 4}}, // 18
    {{6, 1, 3}, {6, 1, 1}, {6, 1, 2}, {6, 1, 5}, {6, 1, 3}, {6, 1, 2}, {6, 1, 4}, {6, 1, 3}}, // 19
    {{5, 3, 4}, {5, 3, 4}, {5, 3, 4}, {6, 3, 3}, {5, 3, 4}, {6, 3, 1}, {6, 3, 2}, {5, 3, 1}}, // 20
    {{5, 3, 2}, {5, 2, 2}, {5, 3, 3}, {5, 2, 3}, {5, 2, 5}, {5, 2, 2}, {5, 3, 5}, {5, 3, 2}}, // 21
    {{5, 2, 6}, {5, 3, 6}, {6, 0, 6}, {4, 1, 6}, {4, 3, 6}, {5, 2, 6}, {4, 3, 6}, {5, 0, 6}}, // hero
};

// What a league player wears beyond the build table and the fixed gear of pitchers and catchers. A
// headLayer of -1 means no second head layer.
struct LeagueExtra {
    int type;
    int id;
    unsigned traits = 0;
    int headLayer = -1;
};

// No pair of team and id occurs twice. dressPlayer goes through the whole list, so a second row
// for a pair would overwrite the head layer of the first while the traits of both added up.
constexpr LeagueExtra kLeagueExtras[]{
    {.type = TYPE_TEAM_1, .id = CHAR_TEAM_HERO, .traits = Gear, .headLayer = 6},
    {.type = TYPE_TEAM_4, .id = CHAR_TEAM_HERO, .traits = Glove},
    {.type = TYPE_TEAM_5, .id = CHAR_ROSTER_00, .headLayer = 1},
    {.type = TYPE_TEAM_5, .id = CHAR_ROSTER_01, .headLayer = 1},
    {.type = TYPE_TEAM_5, .id = CHAR_ROSTER_09, .traits = SecondCap},
    {.type = TYPE_TEAM_5, .id = CHAR_ROSTER_13, .headLayer = 1},
    {.type = TYPE_TEAM_5, .id = CHAR_ROSTER_20, .traits = SecondCap},
    {.type = TYPE_TEAM_5, .id = CHAR_TEAM_HERO, .traits = Gear},
    {.type = TYPE_TEAM_7, .id = CHAR_ROSTER_01, .headLayer = 2},
    {.type = TYPE_TEAM_7, .id = CHAR_ROSTER_02, .headLayer = 2},
    {.type = TYPE_TEAM_7, .id = CHAR_ROSTER_03, .headLayer = 2},
    {.type = TYPE_TEAM_7, .id = CHAR_ROSTER_09, .traits = SecondCap},
    {.type = TYPE_TEAM_7, .id = CHAR_ROSTER_13, .headLayer = 2},
    {.type = TYPE_TEAM_7, .id = CHAR_ROSTER_20, .traits = SecondCap, .headLayer = 2},
    {.type = TYPE_TEAM_7, .id = CHAR_TEAM_HERO, .traits = Glove | SecondCap},
};

// Stands in the id column of a row that fits whatever id is asked for, so no numbered look in the
// table may use 0.
constexpr int kAnyId = 0;

/// Everyone who is not a league player. A frame number left at 0 is that of the plain look.
struct Outsider {
    int type;
    int id;
    Build build;
    unsigned traits = 0;
    int body = 0;
    int bodyPose = 0;
    int capLayerPose = 0;
    int prop = OBJ_NONE;
    int prop2 = OBJ_NONE;
};

// At most one row fits a given type and id, since a type with a kAnyId row has no other. A second
// fitting row would dress the figure again from the start, and its plain look would wipe out most
// of the first.
constexpr Outsider kOutsiders[]{
    {.type = TYPE_JUDGE, .id = 1, .build = {HEIGHT_TALL, BUILD_MUSCLE}, .traits = Gear},
    {.type = TYPE_JUDGE, .id = 2, .build = {HEIGHT_SHORT, BUILD_BASIC}, .traits = SecondCap},
    {.type = TYPE_ORANGE, .id = kAnyId, .build = {HEIGHT_MID, BUILD_BASIC}, .capLayerPose = 2},
    {.type = TYPE_DEMO, .id = kAnyId, .build = {HEIGHT_MID, BUILD_BASIC}, .capLayerPose = 1},
    {.type = TYPE_DRUNKEN,
     .id = kAnyId,
     .build = {HEIGHT_TALL, BUILD_FAT},
     .prop = OBJ_BEER_BOTTLE,
     .prop2 = OBJ_BEER_BOTTLE},
    {.type = TYPE_LOSER, .id = kAnyId, .build = {HEIGHT_SHORT, BUILD_SKINNY}},
    {.type = TYPE_BUTCHER, .id = kAnyId, .build = {HEIGHT_TALL, BUILD_MUSCLE}, .prop = OBJ_PROP_BUTCHER},
    {.type = TYPE_CHEERLEADER, .id = 1, .build = {HEIGHT_MID, BUILD_SKINNY}, .body = 4},
    {.type = TYPE_WRESTLER, .id = 1, .build = {HEIGHT_TALL, BUILD_FAT}},
    {.type = TYPE_CLEANING, .id = 1, .build = {HEIGHT_MID, BUILD_BASIC}, .prop = OBJ_PROP_CLEANING_1},
    {.type = TYPE_CLEANING, .id = 2, .build = {HEIGHT_MID, BUILD_BASIC, 2}, .bodyPose = 3, .prop = OBJ_PROP_CLEANING_2},
    {.type = TYPE_CHILDREN, .id = 1, .build = {HEIGHT_TALL, BUILD_BASIC}},
    {.type = TYPE_CHILDREN, .id = 2, .build = {HEIGHT_TALL, BUILD_BASIC, 2}},
    {.type = TYPE_MODEL, .id = 1, .build = {HEIGHT_MID, BUILD_BASIC}},
    {.type = TYPE_MODEL, .id = 2, .build = {HEIGHT_MID, BUILD_BASIC, 2}, .traits = SecondOutfit},
    {.type = TYPE_MERCENARY_1, .id = CHAR_MERCENARY_1, .build = {HEIGHT_SHORT, BUILD_BASIC}},
    {.type = TYPE_MERCENARY_2, .id = CHAR_MERCENARY_2, .build = {HEIGHT_SHORT, BUILD_BASIC}},
    {.type = TYPE_MERCENARY_3, .id = CHAR_MERCENARY_3, .build = {HEIGHT_TALL, BUILD_MUSCLE}},
    {.type = TYPE_MERCENARY_4, .id = CHAR_MERCENARY_4, .build = {HEIGHT_TALL, BUILD_FAT}},
    {.type = TYPE_MERCENARY_5, .id = CHAR_MERCENARY_5, .build = {HEIGHT_MID, BUILD_MUSCLE}},
    {.type = TYPE_MERCENARY_6, .id = CHAR_MERCENARY_6, .build = {HEIGHT_MID, BUILD_BASIC}},
    {.type = TYPE_MERCENARY_7, .id = CHAR_MERCENARY_7, .build = {HEIGHT_MID, BUILD_BASIC}, .traits = Glove},
    {.type = TYPE_MERCENARY_8, .id = CHAR_MERCENARY_8, .build = {HEIGHT_MID, BUILD_BASIC}, .traits = Glove},
    {.type = TYPE_MERCENARY_9, .id = CHAR_MERCENARY_9, .build = {HEIGHT_TALL, BUILD_MUSCLE}},
    {.type = TYPE_ROBOT, .id = CHAR_ROBOT, .build = {HEIGHT_TALL, BUILD_MUSCLE}},
};

// Leaves head2_pose, prop and prop2 alone, so these keep what the base look held until a later
// step sets them. The other fields are overwritten.
void dressPlainly(CharStrt_& look, const Build& build) {
    look.height_type = build.height;
    look.weight_type = build.weight;
    look.body = kBodyByWeight[build.weight];
    look.head = build.head;
    look.body_pose = look.rfoot = look.lfoot = look.cap = look.cap_pose = 1;
    look.lhand = look.lhand_pose = look.rhand = look.rhand_pose = 1;
    look.body2 = look.body2_pose = look.cap2 = look.cap2_pose = look.head2 = -1;
}

// Needs a look already dressed plainly. Gear is handled last, so its cap 3 would win over the 2 of
// SecondCap, and its second body layer copies the body number chosen so far.
void addTraits(CharStrt_& look, unsigned traits) {
    if (traits & Glove) look.lhand_pose = kGlovePose;
    if (traits & SecondCap) look.cap = 2;
    if (traits & SecondOutfit) look.body_pose = look.rfoot = look.lfoot = look.lhand = look.rhand = 2;
    if (traits & Gear) {
        look.cap = look.cap2 = 3;
        look.cap_pose = 0;
        look.cap2_pose = 1;
        look.body2 = look.body;
        look.body2_pose = 3;
    }
}

// The id must be a roster character or the hero, and the type a team, as both index the table
// unchecked. The hero has the last row. CHAR_ROSTER_02 in TYPE_TEAM_1 finds {4, 3, 4}: tall and
// fat, so body 2, with head 4.
void dressPlayer(CharStrt_& look, int id, int type) {
    const int row = id == CHAR_TEAM_HERO ? std::ssize(kLeagueBuilds) - 1 : id - CHAR_ROSTER_00;
    dressPlainly(look, kLeagueBuilds[row][type - TYPE_TEAM_1]);
    look.head2_pose = -1;

    // These come before the extras and add up with them: CHAR_ROSTER_09 of TYPE_TEAM_5 ends with
    // the glove pose and cap 2.
    if (id == CHAR_ROSTER_09 || id == CHAR_ROSTER_20) addTraits(look, Glove); // the pitchers
    if (id == CHAR_ROSTER_10 || id == CHAR_ROSTER_21) addTraits(look, Gear);  // the catchers
    for (const LeagueExtra& extra : kLeagueExtras) {
        if (extra.type != type || extra.id != id) continue;
        addTraits(look, extra.traits);
        look.head2 = extra.headLayer;
        if (extra.headLayer > 0) look.head2_pose = 1;
    }
}

void dressOutsider(CharStrt_& look, const Outsider& row) {
    dressPlainly(look, row.build);
    addTraits(look, row.traits);
    // The other outsiders keep the head2_pose of the base look, which is 0 by default.
    if (row.id == kAnyId || (row.type == TYPE_JUDGE && row.id == 2)) look.head2_pose = -1;
    // Applied after the traits, so a body given here does not reach the copy that Gear makes; no
    // row has both. The cheerleader's build gives body 3, and her row turns it into 4.
    if (row.body) look.body = row.body;
    if (row.bodyPose) look.body_pose = row.bodyPose;
    if (row.capLayerPose) {
        look.cap2 = 1;
        look.cap2_pose = row.capLayerPose;
    }
    if (row.prop) look.prop = row.prop;
    if (row.prop2) look.prop2 = row.prop2;
}

} // namespace

CharStrt_ checkType(int id, int type, CharStrt_ base) {
    // A mercenary passed with a team type matches neither table and comes back as the base look.
    if (isTeamType(type) && isCharacter(id) && !isMercenary(id)) dressPlayer(base, id, type);
    for (const Outsider& row : kOutsiders) {
        if (row.type == type && (row.id == id || row.id == kAnyId)) dressOutsider(base, row);
    }
    return base;
}

// 0 stands for skinny, but also comes back when no character fits.
int WeightType(int id, int type) {
    return checkType(id, type).weight_type;
}

// Builds run from 4 to 6, so 0 here means that no character fits.
int HeightType(int id, int type) {
    return checkType(id, type).height_type;
}

} // namespace mv
