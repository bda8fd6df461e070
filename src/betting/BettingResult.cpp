#include "betting/BettingResult.h"

#include <fmt/format.h>

#include "betting/Bet.h"
#include "state/Booking.h"
#include "ui/Backdrops.h"
#include "ui/Widgets.h"

namespace mv::betting {

namespace {

constexpr std::string_view kSheets[] = {"re-sheet-", "mk-sheet-"};
constexpr Color kLossOrange{255, 139, 52};

/// The card's picture, stretched to so many units.
void addCard(Node& parent, Size size, float y, Color tint) {
    constexpr std::string_view kCard = "mk-back_2.png";
    const Size natural = pictureSize(kCard) * (1 / unit());
    addSprite(parent, kCard,
              {.offset = {0, y}, .scale = {size.width / natural.width, size.height / natural.height}, .tint = tint});
}

void addPurse(Node& parent, std::string_view icon, int amount, float x) {
    addSprite(parent, icon, {.offset = {x, 101}});
    addLabel(parent, amount, {.size = 17, .fit = {80, 0}}, {.offset = {x + 15, 101}, .anchor = kLeftMiddle});
}

void addAmount(Node& parent, const Words& amount, float y) {
    addSprite(parent, "ui-box.png", {.offset = {0, y}, .scale = 2});
    addSprite(parent, "ui-gold.png", {.offset = {-80, y + 24}, .scale = 1.5f});
    addLabel(parent, amount, {.size = 36, .fit = {140, 0}}, {.offset = {0, y}});
}

} // namespace

BettingResult::BettingResult() : Screen(BACK_MODE_HOST) {
    closeBannerUnlessTutorial();
    seedRandomFromClock();
    for (const std::string_view sheet : kSheets) loadSheet(sheet);
    game().betSig == BET_WON ? addWinnings() : addLoss();
    game().betMoney = 0; // or the next way to the hub would lead here again
}

void BettingResult::addPanel(Color frame, Color face) {
    addCard(*this, {270, 250}, 0, frame);
    addCard(*this, {262, 204}, -19, face);
    addPurse(*this, "ui-gold.png", game().MyGold, -108);
    addPurse(*this, "ui-jewel.png", game().MyJewel, 20);
}

void BettingResult::addWinnings() {
    addShowBackdrop(*this, kResultLime, kResultGreen);
    addPanel({56, 93, 0}, {127, 216, 0});
    addLabel(*this, fmt::format("x{:.2f}", game().betOdd / 100.0f), {.size = 34, .shadowOffset = 2},
             {.offset = {0, 56}});
    addAmount(*this, betPayout(game()), 6);
    addSprite(*this, "re-winner.png", {.offset = {-8, -66}, .scale = 0.9f});
    addSprite(*this, "mk-money2.png", {.offset = {122, -100}, .scale = 0.8f});

    playKeptEffect("bgm-win.mp3");
    if (game().betTag == kAllIn) host().showachi(ACHI_ALL_IN_WON);
}

void BettingResult::addLoss() {
    addShowBackdrop(*this, {255, 198, 62}, kLossOrange);
    addPanel({105, 70, 42}, kLossOrange);
    addAmount(*this, -game().betMoney, 26);
    addSprite(*this, "re-nothing.png", {.offset = {0, -58}, .scale = 0.9f});
    playKeptEffect("loss.mp3");
}

void BettingResult::touchesBegan(Touches /*touches*/) {
    if (!isReady()) return;
    for (const std::string_view sheet : kSheets) unloadSheet(sheet);
    clearBet(game());
    leaveTo(route::MainMenuScene);
}

} // namespace mv::betting
