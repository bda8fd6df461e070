#include "betting/BettingResult.h"

#include <algorithm>

#include <fmt/format.h>

#include "betting/Bet.h"
#include "state/Booking.h"
#include "ui/Backdrops.h"
#include "ui/Widgets.h"

namespace mv::betting {

namespace {

constexpr std::string_view kSheets[] = {"re-sheet-", "mk-sheet-"};
constexpr std::string_view kCard = "mk-back_2.png";
constexpr std::string_view kBox = "ui-box.png";
constexpr Color kLossOrange{255, 139, 52};
constexpr float kRaysScale = 3;
constexpr float kQuarterScale = 2.5f;

void addPurse(Node& parent, std::string_view icon, int amount, Point place) {
    const float iconWidth = 0.75f * pictureUnits(icon).width;
    addSprite(parent, icon, {.offset = place, .scale = 0.75f});
    addLabel(parent, amount, {.size = 12}, {.offset = place + Point{1.55f * iconWidth, 0}, .anchor = kLeftMiddle});
}

/// The box in the middle with the amount on it; `drop` is how far below the middle, in box heights.
void addAmount(Node& parent, const Words& amount, float drop) {
    const Size box = pictureUnits(kBox);
    const float y = -drop * box.height;
    addSprite(parent, kBox, {.offset = {0, y}});
    addSprite(parent, "ui-gold.png", {.offset = {-box.width / 2, y + box.height / 2}, .scale = 1.5f, .z = 1});
    // No wider than the card, for a payout of many digits.
    addLabel(parent, amount, {.size = 30, .fit = {pictureUnits(kCard).width, 0}}, {.offset = {0, y}});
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
    const Size card = pictureUnits(kCard);
    Sprite& panel = addSprite(*this, kCard, {.tint = frame});
    addSprite(panel, kCard, {.at = onNode(panel, 0.5f, 0.01f), .anchor = {0.5f, 0}, .scale = {1, 0.8f}, .tint = face});
    // Gold in the top left corner, jewels right of the middle.
    const float purseY = card.height / 2 - 0.75f * pictureUnits("ui-gold.png").height;
    addPurse(*this, "ui-gold.png", game().MyGold,
             {-card.width / 2 + 0.75f * pictureUnits("ui-gold.png").width, purseY});
    addPurse(*this, "ui-jewel.png", game().MyJewel, {0.1f * card.width, purseY});
}

void BettingResult::addWinnings() {
    addShowBackdrop(*this, kResultLime, kResultGreen, kRaysScale, kQuarterScale);
    addPanel({56, 93, 0}, {127, 216, 0});
    constexpr float kDrop = 1.0f / 3;
    addAmount(*this, betPayout(game()), kDrop);
    // Its foot half its height and 3 units above the box.
    TextLabel& odds =
        addLabel(*this, fmt::format("x{:.2f}", game().betOdd / 100.0f), {.size = 30}, {.anchor = kBottomMiddle});
    const float boxTop = (0.5f - kDrop) * pictureUnits(kBox).height;
    odds.setY(windowCentre().y + (boxTop + 3) * unit() + odds.height() / 2);

    const Size card = pictureUnits(kCard);
    const Size banner = pictureUnits("re-winner.png");
    // Our banner is wider than the card and reaches across the box: it goes no higher than just under it.
    const float underBox = -(0.5f + kDrop) * pictureUnits(kBox).height - 2 - banner.height / 2;
    addSprite(
        *this, "re-winner.png",
        {.offset = {card.width / 2 - 10, std::min(-0.7f * banner.height, underBox)}, .anchor = {1, 0.5f}, .z = 1});
    // Over the banner's tail, not under it: lowered to clear the box, the banner would hide most of the money.
    const Size money = pictureUnits("mk-money2.png") * 0.5f;
    addSprite(
        *this, "mk-money2.png",
        {.offset = {card.width / 2 - money.width / 2, money.height / 2 - card.height / 2}, .scale = 0.5f, .z = 1});

    playKeptEffect("bgm-win.mp3");
    if (game().betTag == kAllIn) host().showachi(ACHI_ALL_IN_WON);
}

void BettingResult::addLoss() {
    addShowBackdrop(*this, {255, 198, 62}, kLossOrange, kRaysScale, kQuarterScale);
    addPanel({105, 70, 42}, kLossOrange);
    addAmount(*this, fmt::format("-{}", game().betMoney), 0.25f);
    addSprite(*this, "re-nothing.png",
              {.offset = {0, -1.1f * pictureUnits("re-nothing.png").height}, .anchor = {0.5f, 1}, .z = 1});
    playKeptEffect("loss.mp3");
}

void BettingResult::touchesBegan(Touches /*touches*/) {
    if (!isReady()) return;
    for (const std::string_view sheet : kSheets) unloadSheet(sheet);
    clearBet(game());
    leaveTo(route::MainMenuScene);
}

} // namespace mv::betting
