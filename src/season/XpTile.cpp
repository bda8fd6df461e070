#include "season/XpTile.h"

#include "engine/Audio.h"
#include "state/GameData.h"
#include "state/Levels.h"
#include "ui/PlayerTile.h"
#include "ui/Widgets.h"

namespace mv::season {

namespace {
constexpr float kBarLeft = 28;
constexpr float kBarMiddle = kBarLeft + 16;
/// The fill grows to 0.4 of the bar picture; its frame is as wide: at full width it runs into the next square.
constexpr float kBarStretch = 0.4f;
constexpr float kFillHeight = 0.8f;
// How far a word floats up, and how high over the bar "LV++" starts, in units as the bar is: divided by the UI scale
// they would shrink on finer windows beside a bar of the same size.
constexpr float kRise = 15;
constexpr float kLevelWordHeight = 5;
} // namespace

XpTile::XpTile(const PlayerStrt_& player)
    : m_player(player),
      m_face(add<PlayerTile>(PlayerTile::kRestingZ, Character{player.name, game().MyTeam}, PlayerTile::Style::Slot,
                             0.65f)),
      m_fill(addSprite(
          *this, "ui-lv1.png",
          {.offset = {kBarLeft + kBarStretch, 0}, .anchor = kLeftMiddle, .scale = {0, kFillHeight}, .z = 1})) {
    addSprite(*this, "ui-lv2.png", {.offset = {kBarLeft, 0}, .anchor = kLeftMiddle, .scale = {kBarStretch, 1}});
    addSprite(*this, "ui-Levelicon.png", {.offset = {kBarLeft, 0}, .scale = 0.8f, .z = 2});
    showXp();
    if (player.lv_xp_add < 1) return;
    addFloatingWord("EXP++", 10, 10);
    schedule(&XpTile::Result_Ctrl);
}

void XpTile::Result_Ctrl() {
    if (m_player.lv_xp_add < 1) return unschedule(&XpTile::Result_Ctrl);
    const int xpBefore = m_player.lv_xp;
    --m_player.lv_xp_add;
    gainXp(m_player.lv, m_player.lv_xp, 1, MAX_XP_PLAYER);
    showXp();
    if (m_player.lv_xp > xpBefore) return;

    // The bar has run over; at the top level that is celebrated too.
    if (m_player.lv == kMaxLevel) m_player.lv_xp_add = 0;
    audio().playEffect("level-up.mp3");
    m_face.squash();
    Node& word = addFloatingWord("LV++", 12, kLevelWordHeight);
    word.setScale(0);
    word.run(act::sequence({act::scaleTo(0.3f, 1.1f), act::scaleTo(0.1f, 1)}));
}

void XpTile::showXp() {
    m_fill.setScaleX(kBarStretch * uiScale() * m_player.lv_xp / MAX_XP_PLAYER(m_player.lv));
}

Node& XpTile::addFloatingWord(std::string_view word, float size, float height) {
    Node& label = addLabel(*this, word, {.size = size}, {.offset = {kBarMiddle, height}, .z = 3});
    label.run(act::sequence({act::moveBy(2, units(0, kRise)), act::call([&label] { label.hide(); })}));
    label.run(act::fadeOut(1.5f));
    return label;
}

} // namespace mv::season
