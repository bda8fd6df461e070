/*
 * Builds the hub's three popups, each wholly in its constructor: title or none, close button if it
 * has one, then labels, sprites and buttons set by offsets in the popup's body. The caller's
 * callbacks go straight to the buttons, and no popup keeps a reference to what it adds, so nothing
 * here changes a widget once its popup stands.
 */
#include "app/hub/HubPopups.h"

#include "app/hub/HubRules.h"

namespace mv::app {

ExtrasPanel::ExtrasPanel(const Handlers& handlers) : Popup({1, 0.58f}) {
    const std::pair<std::string_view, std::function<void()>> buttons[] = {
        {"mm-google-bt1.png", handlers.leaderboard},
        {"mm-google-bt2.png", handlers.achievements},
        {"mm-data-bt.png", handlers.database},
        {"mm-detail-bt.png", handlers.teamValue},
    };
    // The row is symmetrical about the body's middle: a step of 84 gives -126, -42, 42 and 126. A
    // fifth button needs a new start as well as its entry.
    float x = -126;
    for (const auto& [frame, onPress] : buttons) {
        addButton(body(), frame, onPress, {.offset = {x, -10}});
        x += 84;
    }
    addCloseButton(handlers.close).moveBy(units(0, -8));
}

RecruitPopup::RecruitPopup(std::function<void()> onBuy, std::function<void()> onClose) : Popup({0.88f, 0.66f}) {
    addTitle("RECUIRT PLAYER", {.size = 17, .color = {255, 144, 0}}).moveBy(units(0, -7));
    addCloseButton(std::move(onClose)).moveBy(units(0, -7));
    addLabel(body(),
             {"선수를 모집하자.\n버튼을 누르면\n선수마켓에 선수들이\n몰려 올 것이다.",
              "RECRUIT PLAYERS.\nNew Players will\nappear in player market.\nClick the button."},
             {.size = 15, .fit = {166, 0}}, {.offset = {-62, -14}});
    addSprite(body(), "ui-info_Dotted_line.png", {.offset = {32, -14}, .scale = {0.6f, 0.48f}});

    Button& buy = addButton(body(), "mm-recuirt-bt1.png", std::move(onBuy), {.offset = {95, -14}});
    addSprite(buy, "ui-jewel.png", {.offset = {-14, 1}});
    // The same constant that recruitPlayers charges, so the price on the button follows the price
    // taken.
    addLabel(buy, kRecruitPrice, {.size = 20}, {.offset = {11, 1}});
}

ChallengePopup::ChallengePopup(std::function<void()> onAccept, std::function<void()> onDecline) : Popup(0.8f) {
    // The backslash in the last line keeps its question marks and exclamation mark from forming a
    // trigraph, which older language modes would turn into a bar.
    constexpr Text kLines[] = {{"R2B2를 때려눕히면,", "If you beat R2B2,"},
                               {"그 녀석을 뽑을 수 있는", "you will have the"},
                               {"기회가 생길거야", "opportunity to hire it."},
                               {"도전해 볼꺼냐?\?!", "You gonna challenge?"}};
    addTitle("WARNING", titleStyle(26, kGoldTitle)).moveBy(units(0, -7));
    addLabel(body(), {"엄청나게 어려워!!!!", "Incredibly difficult!!"},
             {.size = 20, .koreanSize = 17, .color = kTitleYellow}, {.offset = {0, 45}});
    // Steps of 19 put the four lines at 21, 2, -17 and -36, which leaves room above the buttons at
    // -73.
    float y = 21;
    for (const Text& line : kLines) {
        addLabel(body(), line, {.size = 16, .koreanSize = 13}, {.offset = {0, y}});
        y -= 19;
    }
    addButton(body(), "ui-mm-bt_6.png", std::move(onAccept), {.offset = {-50, -73}})
        .withCaption({"부셔주마", "HIT ME!"});
    addButton(body(), "ui-mm-bt_5.png", std::move(onDecline), {.offset = {50, -73}})
        .withCaption({"아직쫌그래..", "IDK.."});
}

} // namespace mv::app
