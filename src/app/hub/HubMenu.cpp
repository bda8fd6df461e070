#include "app/hub/HubMenu.h"

#include "state/GameData.h"
#include "ui/Backdrops.h"
#include "ui/Badges.h"
#include "ui/Flourishes.h"
#include "ui/Puppet.h"

namespace mv::app {

namespace {

/// The opening shows one more thing on each beat.
constexpr float kBeat = 0.1f;

struct BigButton {
    std::string_view activity;
    std::string_view subtitle;
    float height; ///< as a share of the window's
};

constexpr BigButton kStart{"start", "upgrade team", 0.595f};
constexpr BigButton kTraining{"training", "upgrade player", 0.358f};

/// The bottom row stands on the window's lower edge and spreads with its width.
Place inBottomRow(float share) {
    return {.at = onWindow(share, 0.118f), .visible = false};
}

void showOnBeat(Node& node, int beat) {
    node.run(act::sequence({act::delay(beat * kBeat), act::call([&node] { node.show(); })}));
}

Button& addBigButton(Node& parent, const BigButton& look, std::string_view icon, const HubMenu::Handler& onPress) {
    Button& button = addButton(parent, "mm-bt1.png", onPress, {.at = onWindow(0.255f, look.height)});
    addSprite(button, icon, {.offset = {-66, 3}, .scale = 0.4f});
    // On finer windows its words keep their size in units: grown by the window's scale as well, they would run off it.
    addLabel(button, look.subtitle, {.size = 14, .color = {255, 228, 0}}, {.offset = {29, -18}});

    Node& caption = addGroup(button, {.offset = {27, 12}});
    constexpr TextStyle kCaptionStyle{.size = 20};
    addLabel(caption, look.activity, kCaptionStyle, {.offset = {0, 10}});
    addLabel(caption, "game", kCaptionStyle, {.offset = {0, -10}});
    const Point rest = caption.position();
    caption.setX(-windowSize().width);
    caption.run(act::sequence(
        {act::delay(kBeat), act::moveTo(0.2f, rest + Point{button.width() / 10, 0}), act::moveTo(0.05f, rest)}));
    return button;
}

Button& addShop(Node& parent, int number, const HubMenu::Handler& onPress) {
    Button& shop = addButton(parent, Name("mm-bt2-{}.png", number), onPress, inBottomRow(0.5f + 0.225f * (number - 2)));
    showOnBeat(shop, 1 + number);
    return shop;
}

Node& addClerk(Node& shop) {
    Node& stall = addGroup(shop);
    Puppet& clerk =
        addPuppet(stall, {.id = CHAR_MERCENARY_3, .team = game().MyTeam}, {.offset = {0, -15}, .scale = 0.35f});
    clerk.hero().m_iAniCode = ANI_JOB;
    // He is taller than the stall's window: its awning hangs in front of his hair, as he stands under it.
    addSprite(stall, "mm-bt2-1-awning.png",
              {.offset = {0, pictureUnits("mm-bt2-1.png").height / 2}, .anchor = kTopMiddle, .z = 1});
    return stall;
}

/// Above the other buttons.
constexpr int kLureZ = 1;

/// A button that bobs in front of its own rays.
Node& addLure(Node& parent, std::string_view frame, const HubMenu::Handler& onPress, Place place, bool rays = true) {
    place.z = kLureZ;
    Node& lure = addGroup(parent, place);
    if (rays) addRays(lure, {.scale = 0.85f, .z = -1});
    addButton(lure, frame, onPress);
    return lure;
}

} // namespace

HubMenu::HubMenu(const Handlers& handlers) : m_buttons(add<Node>(0)) {
    addButton(m_buttons, "ui-sc_rank.png", handlers.standings, {.at = onWindow(0, 1), .offset = {34, -53}});
    addButton(m_buttons, "ui-sc_status.png", handlers.players, {.at = onWindow(1, 1), .offset = {-34, -53}});

    Node& trophy = addLure(m_buttons, "mm-trophy-bt.png", handlers.trophy, inBottomRow(0.08f));
    trophy.run(act::bob(4, 0.6f));
    showOnBeat(trophy, 5);
    Node& gems = addLure(m_buttons, "ui-money-buygems_bt.png", handlers.buyGems, inBottomRow(0.92f));
    gems.run(act::bob(10, 0.37f));
    showOnBeat(gems, 6);

    m_newsFloor = addBigButton(m_buttons, kStart, teamLogo(game().MyTeam), handlers.start).boundingBox().top();
    addBigButton(m_buttons, kTraining, "ui-weights.png", handlers.training);

    m_pClerk = &addClerk(addShop(m_buttons, 1, handlers.playerMarket));
    addSprite(addShop(m_buttons, 2, handlers.weaponMarket), "mm-weapon.png", {.offset = {0, 4}});
    addSprite(addShop(m_buttons, 3, handlers.bank), "mm-bank.png", {.offset = {0, 4}});

    if (game().R2B2Sig == 1) {
        constexpr std::string_view kRobot = "UI_head13-33-1.png";
        constexpr float kBob = 6;
        // Under the news strip, clear of it as it bobs.
        const float below = -(pictureUnits(kRobot).height / 2 + kBob + 2);
        Node& robot =
            addLure(*this, kRobot, handlers.challenge,
                    {.at = Point{windowSize().width, m_newsFloor}, .offset = {-34, below}, .visible = false}, false);
        robot.run(act::bob(kBob, 0.3f));
        showOnBeat(robot, 6);
    }
}

} // namespace mv::app
