/*
 * Holds the numbers that say who a figure is, how it is drawn and what part it plays. There is no
 * code here, but other code does arithmetic on the values: it tests ranges of ids and subtracts a
 * range's first value to index a table or get a field position. Within such ranges the order must
 * stay and no gap may open.
 */
#pragma once

#include <cstdint>

namespace mv {

/// Who a player is. Every team has its own roster characters and its own hero under the same ids.
enum CharacterId : int32_t {
    CHAR_NONE = -1,
    // Ids 2000 to 2010 take positions 1 to 11 in order and 2011 to 2021 take them again, so 2003
    // and 2014 both play position 4.
    CHAR_ROSTER_00 = 2000,
    CHAR_ROSTER_01 = 2001,
    CHAR_ROSTER_02 = 2002,
    CHAR_ROSTER_03 = 2003,
    CHAR_ROSTER_04 = 2004,
    CHAR_ROSTER_05 = 2005,
    CHAR_ROSTER_06 = 2006,
    CHAR_ROSTER_07 = 2007,
    CHAR_ROSTER_08 = 2008,
    CHAR_ROSTER_09 = 2009,
    CHAR_ROSTER_10 = 2010,
    CHAR_ROSTER_11 = 2011,
    CHAR_ROSTER_12 = 2012,
    CHAR_ROSTER_13 = 2013,
    CHAR_ROSTER_14 = 2014,
    CHAR_ROSTER_15 = 2015,
    CHAR_ROSTER_16 = 2016,
    CHAR_ROSTER_17 = 2017,
    CHAR_ROSTER_18 = 2018,
    CHAR_ROSTER_19 = 2019,
    CHAR_ROSTER_20 = 2020,
    CHAR_ROSTER_21 = 2021,
    // The table of mercenaries is indexed by the distance from this id, and the robot is its tenth
    // and last row.
    CHAR_MERCENARY_1 = 2022,
    CHAR_MERCENARY_2 = 2023,
    CHAR_MERCENARY_3 = 2024,
    CHAR_MERCENARY_4 = 2025,
    CHAR_MERCENARY_5 = 2026,
    CHAR_MERCENARY_6 = 2027,
    CHAR_MERCENARY_7 = 2028,
    CHAR_MERCENARY_8 = 2029,
    CHAR_MERCENARY_9 = 2030,
    CHAR_ROBOT = 2031,
    CHAR_TEAM_HERO = 2032,
};

/// The set of pictures that a figure is drawn from.
enum CharacterType : int32_t {
    // Team types follow the team numbers, so team 3 is drawn from type 7.
    TYPE_TEAM_1 = 5,
    TYPE_TEAM_2 = 6,
    TYPE_TEAM_3 = 7,
    TYPE_TEAM_4 = 8,
    TYPE_TEAM_5 = 9,
    TYPE_TEAM_6 = 10,
    TYPE_TEAM_7 = 11,
    TYPE_TEAM_8 = 12,
    TYPE_JUDGE = 13,
    TYPE_ORANGE = 14,
    TYPE_DEMO = 15,
    TYPE_DRUNKEN = 16,
    TYPE_LOSER = 17,
    TYPE_BUTCHER = 18,
    TYPE_CHEERLEADER = 19,
    // Mercenary types do not follow the ids: the first is 22 and the seventh 20, so they need a
    // table instead of a sum.
    TYPE_MERCENARY_7 = 20,
    TYPE_MERCENARY_9 = 21,
    TYPE_MERCENARY_1 = 22,
    TYPE_MERCENARY_2 = 23,
    TYPE_MERCENARY_3 = 24,
    TYPE_MERCENARY_4 = 25,
    TYPE_MERCENARY_5 = 26,
    TYPE_WRESTLER = 27,
    TYPE_CLEANING = 28,
    TYPE_CHILDREN = 29,
    TYPE_MODEL = 30,
    TYPE_MERCENARY_8 = 31,
    TYPE_MERCENARY_6 = 32,
    TYPE_ROBOT = 33,
};

// Fans are numbered in another order than their types: the cheerleader comes before the butcher
// here and after it there.
enum FanKind : int32_t {
    FAN_ORANGE = 1109,
    FAN_DEMO = 1110,
    FAN_DRUNKEN = 1111,
    FAN_LOSER = 1112,
    FAN_CHEERLEADER = 1113,
    FAN_BUTCHER = 1114,
    FAN_WRESTLER = 1115,
    FAN_CLEANING = 1116,
    FAN_CHILDREN = 1117,
    FAN_MODEL = 1118,
};

/// What a fighter is, and what a fighter looks for as a target.
enum FighterClass : int32_t {
    CLASS_HERO = 1095,
    CLASS_MERCENARY = 1096,
    CLASS_FAN = 1097,
    CLASS_JUDGE = 1098,
    CLASS_ROSTER = 1104,
    // The same number as FAN_CHEERLEADER, so a bare 1113 has to be read by the variable that holds
    // it.
    CLASS_CHEER = 1113,
    TARGET_CHARACTER = 1119,
    TARGET_OBJECT = 1120,
};

enum SpriteVariant : int32_t {
    VARIANT_1 = 1099,
    VARIANT_2 = 1100,
};

enum Tendency : int32_t {
    TENDENCY_NORMAL = 1106,
    TENDENCY_DEFENSIVE = 1107,
    TENDENCY_AGGRESSIVE = 1108,
};

/// Positions 1 to 9 are the batters.
enum FieldPosition : int32_t {
    POSITION_PITCHER = 10,
    POSITION_CATCHER = 11,
};

enum BodyWeight : int32_t {
    BUILD_SKINNY = 0,
    BUILD_BASIC = 1,
    BUILD_MUSCLE = 2,
    BUILD_FAT = 3,
};

// Heights start at 4, after the last body weight, so no value belongs to both.
enum BodyHeight : int32_t {
    HEIGHT_TALL = 4,
    HEIGHT_MID = 5,
    HEIGHT_SHORT = 6,
    HEIGHT_TINY = 100,  ///< puppets only
    HEIGHT_SMALL = 101, ///< puppets only
};

} // namespace mv
