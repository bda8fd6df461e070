#include "tutorial/Scripts.h"

// A step names the next, so each lesson reads from the bottom up.

namespace mv::tutorial::hub {

namespace {

constexpr Act kAtStart{kPoint, {"mm-bt1.png", {0.85f, 0.5f}, 0}};
constexpr Act kAtTraining{kPoint, {"mm-bt1.png", {0.75f, 0.6f}, 1}, 35};
constexpr Act kAtPlayerMarket{kPoint, {"mm-bt2-1.png", {0.7f, 0.65f}}, 35};
constexpr Act kAtWeaponMarket{kPoint, {"mm-bt2-2.png", {0.3f, 0.5f}}, 10};
constexpr Act kAtBank{kPoint, {"mm-bt2-3.png", {0.3f, 0.5f}}, 10};
constexpr Act kAtRecruit{kPoint, {"mm-recuirt-bt1.png", {0.15f, 0.7f}}, 45};
constexpr Act kAtStatus{kPoint, {"ui-sc_status.png", {0.15f, 0.4f}}};

// The welcome.

constexpr Step Tut_Ctrl1_3{
    .line = {{"게임스타트를 눌러봐!", "CLICK!!\nGAME START"}}, .act = kAtStart, .spot = kRight, .subStep = kMayStart};
constexpr Step Tut_Ctrl1_2{
    .line = {.text = {"팀을 먼저\n키워보자.", "First.\nplay game\nto upgrade\nyour team."}, .sound = Sound::None},
    .spot = kLeft,
    .subStep = 1,
    .then = &Tut_Ctrl1_3};
constexpr Step Tut_Ctrl1_1{.line = {{"지금부터 게임 설명을\n해줄거니깐 잘 보고\n배우라고",
                                     "Let me show you\nhow to play\nthe game, so\nlisten carefully!"}},
                           .spot = kLeft,
                           .subStep = 1,
                           .then = &Tut_Ctrl1_2};
constexpr Step kWelcome{
    .line = {.text = {"모르반틀을\n플레이해줘서 고마워", "WELCOME TO\nMORVANTLE"}, .sound = Sound::Laugh},
    .act = {kLaugh},
    .spot = kLeft,
    .subStep = 1,
    .then = &Tut_Ctrl1_1};

// After the first match: recruiting.

constexpr Text kGoToMarket{"플레이어\n마켓으로 가자", "GO TO\nplayer MARKET!"};

constexpr Step Tut_Ctrl2_3{
    .line = {.text = kGoToMarket, .sound = Sound::None}, .act = kAtPlayerMarket, .spot = kRight, .subStep = 4};
constexpr Step kRecruited{
    .line = {kGoToMarket}, .act = kAtPlayerMarket, .spot = kRight, .subStep = kMayEnterMarket, .then = &Tut_Ctrl2_3};
constexpr Step Tut_Ctrl2_2{
    .line = {{"버튼을 눌러!", "CLICK!!\nBUTTON."}}, .act = kAtRecruit, .spot = kLeftBalloonLow, .subStep = 2};
constexpr Step Tut_Ctrl2_1{.line = {{"플레이어 마켓을\n클릭해봐", "CLICK!!\nplayer marketG\nBUTTON."}},
                           .act = kAtPlayerMarket,
                           .spot = kRight,
                           .subStep = kMayRecruit};
constexpr Step kTooFewPlayers{
    .line = {{"너 선수가 너무 적다", "I THINK\nYOU NEED\nMORE PLAYER."}}, .spot = kLeft, .then = &Tut_Ctrl2_1};

// After the market: the players' status, and off to training.

constexpr Step Tut_Ctrl4_2{.line = {.text = {"트레이닝으로 가봐", "GO TO\nTRAINING!"}, .sound = Sound::None},
                           .act = kAtTraining,
                           .spot = kRight,
                           .subStep = kMayTrain};
constexpr Step Tut_Ctrl4_1{
    .line = {{"트레이닝 게임으로\n선수들을 성장시켜라", "Training gamese\nmake your player\nstronger."}},
    .spot = kRight,
    .subStep = 2,
    .then = &Tut_Ctrl4_2};
constexpr Step kStatusShown{.line = {{"플레이어 정보를\n 볼 수 있어", "YOU CAN SEE\nTHE PLAYER\nINFORMATION"}},
                            .spot = kLeftBalloonLow,
                            .subStep = 2,
                            .seconds = 8,
                            .then = &Tut_Ctrl4_1,
                            .deed = Deed::CloseStatus};
constexpr Step Tut_Ctrl3_1{
    .line = {{"STATUS\n버튼을 눌러", "CLICK!!\nSTATUS\nBUTTON."}}, .act = kAtStatus, .spot = kLeft};

// After training: the farewell.

constexpr Step Tut_Ctrl5_3{
    .line = {.text = {"잘해보고 나머지는\n하면서 배워.\n트로피 꼭 따고", "HAVE FUN!\nAND GET SHINY\nTROPHY FOR ME!"},
             .sound = Sound::Laugh},
    .act = {kLaugh},
    .spot = kLeft,
    .deed = Deed::EndTutorial};
constexpr Step Tut_Ctrl5_2{.line = {{"잘했다! 이제 넌\n알건 다 알았다!", "GOOD JOB!\nNOW YOU KNOW\nALL YOU NEED!"}},
                           .spot = kLeft,
                           .then = &Tut_Ctrl5_3};
constexpr Step Tut_Ctrl5_1{.line = {{"만약 돈이 필요하면\n은행에 가봐.\n좋은게 많이\n있을거다.",
                                     "if you need\nmore money,\nthen go to bank."}},
                           .act = kAtBank,
                           .spot = kLeft,
                           .seconds = 5,
                           .then = &Tut_Ctrl5_2};
constexpr Step kWeaponMarket{.line = {{"여기는 무기거래소야.\n좋은무기 많으니깐\n둘러보라고.",
                                       "tihs is\nweapon market.\nit has a lot\nof good stuff"}},
                             .act = kAtWeaponMarket,
                             .spot = kLeft,
                             .seconds = 5,
                             .then = &Tut_Ctrl5_1};

constexpr Rule kRules[] = {
    {TUTORIAL_WELCOME, Event::NoticeClosed, kWelcome, 0},
    {TUTORIAL_FIRST_MATCH, Event::Opened, kTooFewPlayers},
    {TUTORIAL_FIRST_MATCH, Event::RecruitOpened, Tut_Ctrl2_2},
    {TUTORIAL_FIRST_MATCH, Event::Recruited, kRecruited},
    {TUTORIAL_STATUS, Event::Opened, Tut_Ctrl3_1},
    {TUTORIAL_SCHEDULE, Event::StatusOpened, kStatusShown},
    {TUTORIAL_TRAINING, Event::Opened, kWeaponMarket},
};

} // namespace

const Script kScript = kRules;

} // namespace mv::tutorial::hub
