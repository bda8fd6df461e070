/*
 * Lays out the bar along the top of the window and keeps its numbers current. The constructor
 * builds what the layouts share, the purses and the booster's days; set_Bts() then looks up the
 * layout's row and adds the title ribbon, the market countdown and the buttons. Places come from
 * picture sizes, so the money row is counted in coin widths from the right edge. reset_gold()
 * copies the figures from the game data into the labels and has to be called after they change.
 */
#include "ui/TopMenuLayer.h"

#include <algorithm>

#include "state/GameData.h"
#include "ui/Widgets.h"

namespace mv {

namespace {

constexpr std::string_view kBar = "ui-upbar.png";
constexpr std::string_view kBox = "ui-backbox.png";
constexpr std::string_view kStrip = "ui-bar1.png";

// An empty title means no ribbon, except for SCENE_TRAIN_SELECT, whose title is worked out when
// the buttons are set.
struct BarLayout {
    SceneCode code;
    std::string_view title{};
    bool redRibbon = false;
};

constexpr BarLayout kLayouts[] = {
    {SCENE_MAIN_MENU, "PLAYER SELECT"}, // the line-up; the hub's own layout is the next
    {SCENE_MAIN_MENU_BAR},
    {SCENE_SCHEDULE},
    {SCENE_EVENT_SELECT, "PLAYER SELECT"},
    {SCENE_VS},
    {SCENE_BET_VS},
    {SCENE_TEAM_SELECT, "TEAM SELECT"},
    {SCENE_TRAIN, "TRAINING SELECT"},
    {SCENE_TRAIN_SELECT}, // titled by its facility
    {SCENE_TRAIN_PLAYER, "PLAYER SELECT"},
    {SCENE_MARKET, "MARKET"},
    {SCENE_PLAYER_MARKET, "PLAYER MARKET"},
    {SCENE_WEAPON_MARKET, "WEAPON MARKET"},
    {SCENE_BANK, "BANK"},
    {SCENE_EXCHANGE, "CURRENCY EXCHANGE", true},
    {SCENE_JEWEL_STORE, "CURRENCY EXCHANGE", true},
    {SCENE_LOAN, "LOAN", true},
    {SCENE_TROPHY},
    {SCENE_PLAYER_DATA},
};

std::string_view facilityTitle(int facility) {
    switch (facility) {
        case FACILITY_SPEED: return "SPEED TRAINING";
        case FACILITY_POWER: return "POWER TRAINING";
        case FACILITY_HEALTH: return "HEALTH TRAINING";
        case FACILITY_DODGE: return "DODGE TRAINING";
        case FACILITY_COMBO: return "COMBO TRAINING";
        default: return "TOTAL TRAINING";
    }
}

// The money row is measured in coins, from the window's right edge.
constexpr float kGoldIconX = -10;
// -10 + 5.3 is -4.7: with a coin 20 wide the jewel stands 94 to the left of the window's edge.
constexpr float kJewelIconX = kGoldIconX + 5.3f;

// The bar is drawn at twice its picture's height, so 0.8 of that height below the top is 0.4 of
// the way down it.
Point onMoneyRow(float coins) {
    return onWindow(1, 1) + Point{coins * pictureSize("ui-gold.png").width, -0.8f * pictureSize(kBar).height};
}

Point halfABox() {
    return {pictureSize(kBox).width / 2, 0};
}

} // namespace

TopMenuLayer::TopMenuLayer()
    : m_pRibbon(add<Node>(0)), // hangs from the bar, over its lower edge
      m_gold(addPurse("ui-gold.png", kGoldIconX)),
      m_jewels(addPurse("ui-jewel.png", kJewelIconX)),
      m_boosterDays(addBooster()) {
    addSprite(*this, kBar, {.at = onWindow(0.5f, 1), .anchor = kTopMiddle, .scale = 2, .z = -1});
    reset_gold();
}

void TopMenuLayer::set_Bts(SceneCode layout, const std::function<void()>& onBack, const std::function<void()>& onPlus) {
    const auto* row = std::ranges::find(kLayouts, layout, &BarLayout::code);
    // An unlisted layout leaves the bar without title and buttons.
    if (row == std::end(kLayouts)) return;

    // For this layout NextScene holds a facility rather than a scene, so it must be set before
    // set_Bts() runs.
    const std::string_view title = layout == SCENE_TRAIN_SELECT ? facilityTitle(game().NextScene) : row->title;
    if (!title.empty()) addTitleRibbon(m_pRibbon, title, row->redRibbon);
    if (layout == SCENE_PLAYER_MARKET) addMarketCountdown();

    const Point back{0.55f * pictureSize("ui-backbt.png").width, onMoneyRow(0).y - 0.05f * pictureSize(kBox).height};
    addButton(*this, "ui-backbt.png", onBack, {.at = back}).withPressedScale(1.1f);
    for (const float iconX : {kGoldIconX, kJewelIconX}) {
        addButton(*this, "ui-Chargebt.png", onPlus, {.at = onMoneyRow(iconX + 1.2f) + halfABox()})
            .withPressedScale(1.1f);
    }
}

void TopMenuLayer::reset_gold() {
    m_gold.setText(game().MyGold);
    m_jewels.setText(game().MyJewel);
    m_boosterDays.setText(game().xp2x_time);
    // Set by addMarketCountdown(), so the constructor's call passes this by.
    if (m_marketDays) {
        const int days = game().Market_Refresh;
        m_marketDays->setText({fmt::format("{} 일 남음", days), fmt::format("{} DAYS LEFT", days)});
    }
}

void TopMenuLayer::setTitleVisible(bool visible) {
    m_pRibbon.setVisible(visible);
}

TextLabel& TopMenuLayer::addPurse(std::string_view icon, float iconX) {
    addSprite(*this, kBox, {.at = onMoneyRow(iconX - 0.7f) + halfABox()});
    addSprite(*this, icon, {.at = onMoneyRow(iconX)});
    // Anchored at its right end, so a longer number grows to the left, towards the icon; beyond 46
    // units it shrinks.
    return addLabel(*this, 0, {.size = 9, .fit = {46, 0}},
                    {.at = onMoneyRow(iconX + 2.9f), .offset = {0, -1}, .anchor = kRightMiddle});
}

TextLabel& TopMenuLayer::addBooster() {
    const Point box = onMoneyRow(kGoldIconX - 4.8f) + halfABox();
    addSprite(*this, kBox, {.at = box, .scale = {0.5f, 1}});
    addSprite(*this, "ui-exp2.png", {.at = onMoneyRow(kGoldIconX - 3.3f)});
    const Size icon = pictureSize("ui-exp2.png");
    const float x = box.x + 0.125f * icon.width;
    // Hangul fill the whole em: at 9 the caption would run into the days above it and onto the icon, so 6. Even so,
    // 0.1 and 0.3 icon heights from the row would set the days' foot and its shadow on the caption, so the two stand
    // a little further apart, inside the box still.
    addLabel(*this, {"일 남음", "DAYS LEFT"}, {.size = 6, .koreanSize = 6},
             {.at = Point{x, box.y - 0.38f * icon.height}});
    return addLabel(*this, 0, {.size = 15}, {.at = Point{x, box.y + 0.15f * icon.height}});
}

void addTitleRibbon(Node& parent, std::string_view title, bool red, bool shadowed) {
    // The bar's picture is drawn at scale 2, hence two heights down to its lower edge.
    const Point barBottom = onWindow(0.5f, 1) - Point{0, 2 * pictureSize(kBar).height};
    const Color face = red ? Color{222, 93, 106} : Color{62, 166, 255};
    const Color band = red ? Color{221, 54, 70} : Color{11, 138, 243};

    const float stripHeight = pictureSize(kStrip).height;
    // Four strip heights tall, it starts 0.9 above the bar's lower edge and ends 3.1 below it; the
    // title at 3 sits close to that end.
    Sprite& ribbon =
        addSprite(parent, kStrip,
                  {.at = barBottom + Point{0, 0.9f * stripHeight}, .anchor = kTopMiddle, .scale = 4, .tint = face});
    // Added before the band and placed a little lower, so that it shows beneath the band's lower
    // edge.
    if (shadowed)
        addSprite(ribbon, kStrip, {.at = onNode(ribbon, 0.5f, -0.6f), .tint = red ? band : kBlack, .opacity = 60});
    addSprite(ribbon, kStrip, {.at = onNode(ribbon, 0.5f, -0.4f), .tint = band});
    addLabel(parent, title, titleStyle(25, kGoldTitle, 2), {.at = barBottom - Point{0, 3 * stripHeight}});
}

void TopMenuLayer::addMarketCountdown() {
    const Point box = onWindow(0.5f, 1) + Point{1.75f * pictureSize(kBox).width,
                                                -2.55f * pictureSize(kBar).height - pictureSize(kStrip).height};
    addSprite(*this, kBox, {.at = box, .scale = {0.98f, 0.68f}});
    m_marketDays = &addLabel(*this, "", {.size = 12, .koreanSize = 15}, {.at = box});
    // The new label is still empty; this fills in the days.
    reset_gold();
}

} // namespace mv
