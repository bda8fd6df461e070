#pragma once

#include <cstdint>

namespace mv {

enum MovementMode : int32_t {
    MOVE_WALK = 1000,
    MOVE_RUN = 1059, ///< also an action state: running onto the field
};

/// What a figure is doing. MOVE_RUN and STATUS_LIGHTNING serve as states too.
enum ActionState : int32_t {
    ACT_JUMP = 1001,
    ACT_HITTED = 1002,
    ACT_DOWN = 1003,
    ACT_FLY = 1004,
    ACT_GUARD = 1006,
    ACT_ESCAPE = 1007,
    ACT_CHEER = 1063,
    ACT_IDLE_EVENT = 1071, ///< showing off
    ACT_FAIL_1 = 1087,
    ACT_FAIL_2 = 1088,
    ACT_FAIL_3 = 1089,
    ACT_RESULT_HIT = 1090,
    ACT_RESULT_ATT = 1091,
    ACT_DASH_ATTACK = 1102,
    ACT_ATTACK = 1502,
    ACT_SPECIAL_ATTACK = 1503,
    ACT_DEAD = 1504,
    ACT_WANDER = 1505,
    ACT_WAIT = 1506,
    ACT_FOLLOW = 1507,
};

enum AttackCode : int32_t {
    ATK_LEFT_JAP = 1008,
    ATK_LEFT_STRGT = 1009,
    ATK_LEFT_UPPER = 1010,
    ATK_LEFT_HOOK = 1011,
    ATK_LEFT_DANG = 1012,
    ATK_LEFT_HKICK = 1013,
    ATK_LEFT_JJIK = 1014,
    ATK_LEFT_TACKLE = 1015,
    ATK_LEFT_ORYUKEN = 1016,
    ATK_LEFT_FLY_KICK = 1017,
    ATK_LEFT_KNUCKLE = 1018,
    ATK_LEFT_FKICK = 1019,
    ATK_LEFT_SLAP = 1020,
    ATK_LEFT_SLIDE = 1021,
    ATK_LEFT_PARKICK = 1022,
    ATK_RIGHT_STRGT = 1023,
    ATK_RIGHT_UPPER = 1024,
    ATK_RIGHT_HOOK = 1025,
    ATK_RIGHT_DANG = 1026,
    ATK_RIGHT_LKICK = 1027,
    ATK_RIGHT_MKICK = 1028,
    ATK_RIGHT_LUPPER = 1029,
    ATK_RIGHT_SUMKICK = 1030,
    ATK_RIGHT_THROW = 1031,
    ATK_RIGHT_SWING = 1032,
    ATK_RIGHT_SLAP = 1033,
    ATK_RIGHT_SINJANG = 1034,
    ATK_RIGHT_BAT_SPIN = 1035,
    ATK_RIGHT_CATCH_PUNCH = 1036,
    ATK_JJIK = 1037,
    ATK_DROP_KICK = 1038,
    ATK_HEADING = 1039,
    ATK_SPIN_PUNCH = 1040,
    ATK_CLAP = 1041,
    ATK_THROW = 1042,
    ATK_BAT_SPIN = 1043,
    ATK_CRAZY_PUNCH = 1044,
    ATK_EARTHQUAKE = 1045,
    ATK_POWER_SWING = 1046,
    ATK_SPIN_DASH = 1047,
    ATK_DIVING = 1048,
    ATK_BUNG_BUNG_PUNCH = 1049,
    ATK_HEADING_DASH = 1050,
    ATK_POWER_UP = 1051,
    ATK_CATCH_HEAD = 1052,
    ATK_CATCH_JJIK = 1053,
    ATK_LEFT_THROW = 1058,
    ATK_RIGHT_JJIK = 1061,
    ATK_DRINK = 1062,
    ATK_GUN = 1065,
    ATK_HURRAY_DANCE = 1066,
    ATK_BIG_BAT = 1072,
    ATK_BUFF = 1073,
    ATK_THROW_HOTTY_BALL = 1074,
    ATK_THROW_LIGHTNING_BALL = 1075,
    ATK_THROW_ROSIN = 1076,
};

/// What only a puppet plays, on top of the action states and attack codes.
enum AnimationCode : int32_t {
    ANI_CARRY_RUN = 1077,
    ANI_DEMO_COMBO = 1078,
    ANI_EVENT_TROPHY = 1079,
    ANI_EVENT_MAKET = 1080,
    ANI_EVENT_BARBEL = 1081,
    ANI_LEFT_JAP_MINI = 1082,
    ANI_LEFT_STRGT_MINI = 1083,
    ANI_ESCAPE_BACK_1 = 1084,
    ANI_RIGHT_THROW_MINI = 1085,
    ANI_ESCAPE_BACK_STOP = 1086,
    ANI_JOB = 1092,
    ANI_BREATH_CARRY = 1093,
};

enum HoldMode : int32_t {
    HOLD_CAUGHT = 1101, ///< carrying a caught object or the fire bottle
};

/// Also the number of the skill's icon.
enum SkillCode : int32_t {
    SKILL_NONE = 0,
    SKILL_DRAGON_PUNCH = 1,
    SKILL_RAMPAGE_PUNCH = 2,
    SKILL_BACKFLIP_KICK = 3,
    SKILL_SPEED_UP = 4,
    SKILL_POWER_UP = 5,
    SKILL_SHIELD = 6,
    SKILL_LIGHTNING_BALL = 7,
    SKILL_IRON_TACKLE = 8,
    SKILL_MAGIC_STICK = 9,
    SKILL_BUDDHA_HAND = 10,
    SKILL_FATTY_JUMP = 11,
    SKILL_61_SPIN_KICK = 12,
    SKILL_MACH_SWING = 13,
    SKILL_RAT_TAIL_SWING = 14,
    SKILL_BAT_SPINNING = 15,
    SKILL_HOTTY_BALL = 16,
    SKILL_EYE_ITCH = 17,
    SKILL_MACHINE_BALL_GUN = 18,
    SKILL_DEADLY_ARMPIT_SMELL = 19,
};

enum StatusEffect : int32_t {
    STATUS_POWER = 621,
    STATUS_SPEED = 622,
    STATUS_HEALTH = 623,
    STATUS_AGGRO = 624,
    STATUS_ROSIN = 625,
    STATUS_HURRAY = 626,
    STATUS_CHAOS = 627,
    STATUS_STOP = 628,
    STATUS_LIGHTNING = 629,
};

/// The shop sells OBJ_BALL to OBJ_MACHINEGUN; the props never lie on the field.
enum ObjectKind : int32_t {
    OBJ_NONE = 0,
    OBJ_BALL = 500,
    OBJ_HEAVY_BALL = 501,
    OBJ_FIRE_BALL = 502,
    OBJ_LIGHTNING_BALL = 503,
    OBJ_BAT = 504,
    OBJ_BASIC_BAT = 505,
    OBJ_STEEL_BAT = 506,
    OBJ_NEEDLE_BAT = 507,
    OBJ_HEAVY_BAT = 508,
    OBJ_MECHA_BAT = 509,
    OBJ_SOJU_BOTTLE = 510,
    OBJ_BEER_BOTTLE = 511,
    OBJ_TRASHCAN = 512,
    OBJ_TIRE = 513,
    OBJ_MACHINEGUN = 514,
    OBJ_FIRE_BOTTLE = 515,
    OBJ_ITEM_BOX = 516,
    OBJ_PROP_BUTCHER = 517,
    OBJ_PROP_CLEANING_2 = 518,
    OBJ_PROP_CLEANING_1 = 519,
    OBJ_BRIBE = 520,
    OBJ_PROP_99 = 521,
    OBJ_BARBELL = 522,
    OBJ_SKILL_ITEM = 600,    ///< carries skill 1; the next eighteen kinds carry the others
    TARGET_SKILL_ITEM = 619, ///< any skill item, as a target
};

enum ObjectState : int32_t {
    OBJ_POOLED = 0,
    OBJ_FLYING = 523,
    OBJ_RESTING = 524,
    OBJ_CARRIED = 525,
    OBJ_FALLING = 526,
    OBJ_FADING = 527,
};

/// How a computer side sends in its players and fans.
enum Strategy : int32_t {
    sys_All_In = 1123,
    sys_Normal = 1124,
    sys_1st = 1125,
    sys_1plus1 = 1126,
    sys_Soso = 1127,
    sys_Counter = 1128,
    sys_1st_last = 1129,
    sys_last = 1130,
    sys_1st_fan_last_all = 1131,
};

/// The cut-scene that a figure acts in.
enum EventGroup : int32_t {
    EVENT_NONE = -1,
    EVENT_DEFENCE = 1,
    EVENT_OFFENCE = 2,
    EVENT_OFFER = 3,
    EVENT_JUDGE = 4,
    EVENT_JUD = 5,
    EVENT_JUD_BAT = 6,
    EVENT_JUD_BAT_CAT = 7,
    EVENT_JUD_CAT = 8,
    EVENT_JUD_PIT = 9,
    EVENT_JUD_CAT_PIT = 10,
};

/// A fighter's role in the scene that starts the brawl.
enum IntroRole : int32_t {
    ROLE_NONE = -1,
    ROLE_BATTER = 1,
    ROLE_PITCHER = 2,
    ROLE_CATCHER = 3,
    ROLE_UMPIRE = 4,
    ROLE_RIGHT_JUDGE = 5,
    ROLE_LEFT_JUDGE = 6,
};

} // namespace mv
