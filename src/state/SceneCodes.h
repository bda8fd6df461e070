#pragma once

#include <cstdint>

namespace mv {

/// Where the next transit leads. The same codes name the layouts of the top bar and the hosts of a puppet.
enum SceneCode : int32_t {
    SCENE_MATCH = 2052,
    SCENE_MAIN_MENU = 2053, ///< the hub
    SCENE_VS = 2054,
    SCENE_RESULT = 2056,
    SCENE_TRAIN = 2057,
    SCENE_SCHEDULE = 2058,
    SCENE_MAIN_MENU_BAR = 2059,
    SCENE_TRAIN_SELECT = 2060,
    SCENE_MARKET = 2061,
    SCENE_MAIN_MENU_FROM_MARKET = 2062, ///< the music plays on
    SCENE_MAIN_MENU_FROM_TRAIN = 2063,  ///< the hub's music starts again
    SCENE_POST_RESULT = 2064,
    SCENE_STATS = 2065, ///< player management
    SCENE_INFO = 2066,  ///< the player card
    SCENE_TEAM_SELECT = 2074,
    SCENE_TRAIN_PLAYER = 2075,
    SCENE_PLAYER_MARKET = 2076,
    SCENE_WEAPON_MARKET = 2077,
    SCENE_BANK = 2078,
    SCENE_EXCHANGE = 2079,
    SCENE_JEWEL_STORE = 2080,
    SCENE_LOAN = 2081,
    SCENE_TROPHY = 2082,
    SCENE_PLAYER_DATA = 2083,
    SCENE_EVENT_SELECT = 2084,
    SCENE_BET_VS = 2085,
};

/// The layers of a scene.
enum NodeTag : int32_t {
    TAG_LAYER_1 = 1,
    TAG_LAYER_2 = 2,
    TAG_LAYER_3 = 3,
    TAG_MAIN_LAYER = 2051,
    TAG_TOP_MENU = 2055,
    TAG_AD_LAYER = 2067,
};

enum Language : int32_t {
    LANG_KOREAN = 1,
    LANG_ENGLISH = 2,
};

enum TutorialStage : int32_t {
    TUTORIAL_OFF = -1,
    TUTORIAL_WELCOME = 1,
    TUTORIAL_FIRST_MATCH = 2,
    TUTORIAL_STATUS = 3,
    TUTORIAL_SCHEDULE = 4,
    TUTORIAL_TRAINING = 5,
};

enum SeasonNotice : int32_t {
    NOTICE_CHAMPION_TOURNAMENT = 1,
    NOTICE_LOSER_TOURNAMENT = 2,
    NOTICE_REGULAR_SEASON = 3,
    NOTICE_TRAINING_SEASON = 4,
    NOTICE_PRESEASON = 5,
    NOTICE_SALARY = 6,
};

} // namespace mv
