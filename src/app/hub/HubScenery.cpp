/*
 * Draws the hub's moving scenery: a photo of the team's first three players and a news strip. The
 * photo checks the roster on a schedule and rebuilds all its children when those entries differ
 * from the ones it last drew, which m_shown remembers. The strip is built once from a character's
 * name and then runs on its own actions, so the caller only has to keep or remove the returned
 * node.
 */
#include "app/hub/HubScenery.h"

#include <algorithm>
#include <span>

#include "state/GameData.h"
#include "state/Names.h"
#include "ui/Puppet.h"
#include "ui/Widgets.h"

namespace mv::app {

TeamPhoto::TeamPhoto() {
    // Called directly as well, so that the photo does not wait for the first scheduled check.
    followRoster();
    schedule(&TeamPhoto::followRoster);
}

void TeamPhoto::followRoster() {
    struct Spot {
        Point feet;
        float size;
        int z;
    };
    // The first player stands in front, larger and lower; the other two stand 70 to either side,
    // smaller and 12 higher, which makes them look farther back.
    constexpr Spot kSpots[] = {{{0, 0}, 1.05f, 1}, {{-70, 12}, 0.76f, 0}, {{70, 12}, 0.76f, 0}};

    const int team = game().MyTeam;
    const auto leaders = std::span(game().TeamHavePlayer[team]).first(m_shown.size());
    // The entries are compared in order, so two players changing places also redraws the photo.
    // Without this exit every check would rebuild the puppets.
    if (std::ranges::equal(leaders, m_shown)) return;
    std::ranges::copy(leaders, m_shown.begin());

    removeAllChildren();
    int slot = 0;
    for (const Spot& spot : kSpots) {
        // The slot advances even when nobody is found, so a gap leaves its own spot empty and the
        // others keep theirs.
        const PlayerStrt_ player = game().GetPlayerInfoWhomIHave(team, slot++);
        if (!player.exists()) continue;
        const Point at = onWindow(0.735f, 0.24f);
        // A flattened circle serves as the shadow: for the front player it is scaled to 2.52 by
        // 0.4725, and its z of -1 keeps it behind all three puppets.
        addSprite(*this, "mm-circle.png",
                  {.at = at,
                   .offset = spot.feet,
                   .scale = {2.4f * spot.size, 0.45f * spot.size},
                   .z = -1,
                   .tint = kBlack,
                   .opacity = 70});
        // The negative horizontal scale mirrors the puppet.
        addPuppet(*this, {.id = player.name, .team = team, .level = player.lv},
                  {.at = at, .offset = spot.feet, .scale = {-spot.size, spot.size}, .z = spot.z});
    }
}

Node& addNewsTicker(Node& parent, float lowerEdge, int z, int character) {
    constexpr float kThickness = 3.2f; ///< of the grown strip, times its picture's
    constexpr float kCrossingSeconds = 10;

    // The strip grows about its middle, so that middle is raised by half the final thickness: a
    // picture 10 high becomes 32 and is centred 16 above lowerEdge.
    const float middle = lowerEdge + pictureSize("ui-bar1.png").height * kThickness / 2;
    Node& ticker = addGroup(parent, {.at = Point{0, middle}, .z = z});
    // From no width it first shoots out as a thin line, then thickens to its full height, a tenth
    // of a second each.
    addSprite(ticker, "ui-bar1.png", {.at = onWindow(0.5f, 0), .scale = {0, 0.05f}, .opacity = 150})
        .run(act::sequence({act::scaleTo(0.1f, 8 * uiScale(), 0.2f * uiScale()),
                            act::scaleTo(0.1f, 8 * uiScale(), kThickness * uiScale())}));

    const std::string_view name = Get_Player_String_Name(1, character);
    const Words news{fmt::format("뉴스속보: {}가 일자리를 찾고 있어. 만약 갖고싶으면, "
                                 "선수모집을 하거나 Player Market에 Rare Player 버튼을 눌러.",
                                 name),
                     fmt::format("BREAKING NEWS: {} is looking for a new team. If you're interested, "
                                 "recruit your players or click RARE PLAYER button in player market",
                                 name)};
    TextLabel& text = addLabel(ticker, news, {.size = 12}, {.at = onWindow(1, 0), .anchor = kLeftMiddle, .z = 1});
    // Anchored at its left, the text starts just past the right edge and has left the window when
    // it reaches minus its own width; the move of zero seconds then puts it back. The crossing
    // time is fixed, so longer news runs faster: 900 wide in a window of 480, it covers 1380 in
    // ten seconds.
    text.run(act::forever(act::sequence(
        {act::moveTo(kCrossingSeconds, {-text.boundingBox().size().width, 0}), act::moveTo(0, text.position())})));
    return ticker;
}

} // namespace mv::app
