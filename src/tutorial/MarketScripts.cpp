#include "tutorial/Scripts.h"

namespace mv::tutorial {

namespace lobby {
namespace {

constexpr Rhythm kSlowPoint{.motion = Motion::Point, .counted = BY_POSE, .poseFrames = 20};

constexpr Step Tut_Ctrl1_1{
    .line = {{"플레이어\n마켓을 클릭해", "CLICK\nPLAYER\nMAKET!!"}}, .act = {kWave}, .spot = kRight, .seconds = 5};
constexpr Step kGoToMarket{.line = {{"플레이어\n마켓으로 가라", "GO TO\nPLAYER\nMARKET"}},
                           .act = {kSlowPoint, {"mk-player.png", {0.7f, 0.4f}}, -45},
                           .spot = kRight,
                           .seconds = 5,
                           .then = &Tut_Ctrl1_1};

constexpr Rule kRules[] = {{TUTORIAL_STATUS, Event::Opened, kGoToMarket}};

} // namespace
const Script kScript = kRules;
} // namespace lobby

namespace market {
namespace {

constexpr Act kAtBack{kPoint, {"ui-backbt.png", {0.8f, 0.3f}}, -55};

constexpr Step Tut_Ctrl1_2{
    .line = {{"메인 메뉴로 돌아가", "BACK TO\nMAIN MENU"}}, .act = kAtBack, .spot = kRightOfCard, .subStep = kMayLeave};
constexpr Step kBought{.line = {{"좋아!\n메인 메뉴로 돌아가", "GOOD!\nGO BACK TO\nMAIN MENU"}},
                       .act = kAtBack,
                       .spot = kRightOfCard,
                       .subStep = kMayLeave,
                       .then = &Tut_Ctrl1_2};
constexpr Step Tut_Ctrl1_1{.line = {{"그 놈을 사", "BUY!\nHIM!"}},
                           .act = {kPoint, {"mk-button_1.png", {0.92f, 0.4f}}},
                           .spot = kRightOfCard,
                           .subStep = 1};

constexpr Rule kRules[] = {
    {TUTORIAL_STATUS, Event::Opened, Tut_Ctrl1_1},
    {TUTORIAL_STATUS, Event::PlayerBought, kBought},
    {TUTORIAL_STATUS, Event::NobodyAffordable, Tut_Ctrl1_2},
};

} // namespace
const Script kScript = kRules;
} // namespace market

} // namespace mv::tutorial
