#pragma once

#include <cstdint>

namespace mv {

/// The phases of a season, in the order in which they are played.
enum SeasonType : int32_t {
    SEASON_REGULAR = 2034,  ///< weeks 1 to 5
    SEASON_POST = 2035,     ///< weeks 6 to 9
    SEASON_TRAINING = 2036, ///< weeks 1 to 3
};

enum PostBracket : int32_t {
    BRACKET_CHAMPION = 1, ///< ranks 1 to 4; plays game 1 of a day
    BRACKET_LOSER = 2,    ///< ranks 5 to 8; plays game 2
};

/// What a pairing holds in place of a team or a result.
enum GameMark : int32_t {
    GAME_NOT_PLAYED = -1,
    GAME_CANCELLED = -3, ///< no longer needed; as a side, not decided yet
};

/// The kind of a match. On an event day it stands in the pairing's side A.
enum MatchCode : int32_t {
    MATCH_LEAGUE = 1121,
    MATCH_BAT_DAY = 1122,
    MATCH_HERO_BATTLE = 2037,
    MATCH_MERCENARY_BATTLE = 2038,
    MATCH_WEAPON_DAY = 2039,
    MATCH_BALL_DAY = 2040,
    MATCH_MACHINEGUN_DAY = 2041,
    MATCH_SPARE_EVENT = 2042,
    MATCH_1VS5 = 2043,
    MATCH_1VS10 = 2044,
    MATCH_1VS20 = 2045,
    MATCH_HERO_AND_MERCENARY = 2046,
    MATCH_MERCENARY_AND_HERO = 2047,
    MATCH_ROYAL_RUMBLE = 2048,
    MATCH_SKILL_DAY = 2049,
    MATCH_R2B2 = 2050, ///< the robot challenge
};

enum BetSide : int32_t {
    BET_NONE = 0,
    BET_LEFT = 1,
    BET_RIGHT = 2,
    BET_WON = 10,
};

/// Beware: records and save keys list dodge before defence.
enum StatCode : int32_t {
    STAT_SPEED = 1,
    STAT_POWER = 2,
    STAT_DEFENCE = 3, ///< shown as health
    STAT_DODGE = 4,
    STAT_COMBO = 5,
};

enum FacilityCode : int32_t {
    FACILITY_SPEED = 2068,
    FACILITY_POWER = 2069,
    FACILITY_HEALTH = 2070,
    FACILITY_DODGE = 2071,
    FACILITY_COMBO = 2072,
    FACILITY_TOTAL = 2073,
};

/// A training session, which is also one piece of equipment: three to a facility.
enum TrainingCode : int32_t {
    TRAIN_SPEED_1 = 3000,
    TRAIN_SPEED_2 = 3001,
    TRAIN_SPEED_3 = 3002,
    TRAIN_POWER_1 = 3003,
    TRAIN_POWER_2 = 3004,
    TRAIN_POWER_3 = 3005,
    TRAIN_HEALTH_1 = 3006,
    TRAIN_HEALTH_2 = 3007,
    TRAIN_HEALTH_3 = 3008,
    TRAIN_DODGE_1 = 3009,
    TRAIN_DODGE_2 = 3010,
    TRAIN_DODGE_3 = 3011,
    TRAIN_COMBO_1 = 3012,
    TRAIN_COMBO_2 = 3013,
    TRAIN_COMBO_3 = 3014,
    TRAIN_TOTAL_1 = 3015,
    TRAIN_TOTAL_2 = 3016,
    TRAIN_TOTAL_3 = 3017,
};

enum EquipmentState : int32_t {
    EQUIPMENT_FREE = 0,
    EQUIPMENT_PLEDGED = 1, ///< can still be used
    EQUIPMENT_SEIZED = 5,
};

/// Says what a loan's `collateral` holds.
enum LoanKind : int32_t {
    LOAN_PLAYER = 3018,    ///< a character id
    LOAN_EQUIPMENT = 3019, ///< an equipment index, 0 to 17
    LOAN_CREDIT = 3020,    ///< the season in which it was taken
    LOAN_TROPHY = 3021,    ///< the season of the trophy
    LOAN_CUP = 3022,       ///< the season of the cup
};

enum FundNotice : int32_t {
    FUND_QUIET = 0,
    FUND_REPORT_DUE = 1,
    FUND_MATURED = 2,
};

} // namespace mv
