/*
 * Gives an attack's effect sprites their first look from a table keyed by attack code. `EffectON`
 * finds the row, or falls back to a plain effect, and applies it to the first sprites of the
 * figure's effect array; later picture changes can go through `change_sprite_effect` alone.
 */
#include <algorithm>
#include <optional>

#include "engine/Sprite.h"
#include "rig/Figure.h"
#include "rig/Skin.h"

namespace mv::rig {
namespace {

/// How an attack's effect first appears.
struct EffectStart {
    int code;
    int picture;
    std::optional<int> z;
    Point position;
    std::optional<float> angle = 0;
};

// An empty z or angle leaves the sprite's present value. That differs from leaving the angle out
// of a row, which turns the sprite to 0.
constexpr auto kKeep = std::nullopt;

constexpr EffectStart kPlainEffect{ATK_LEFT_HOOK, 1, -2, {170, 70}};
constexpr EffectStart kEffects[] = {
    {STATUS_LIGHTNING, 22, 9, {20, 100}},
    {ATK_LEFT_HKICK, 6, -2, {120, 50}},
    {ATK_LEFT_TACKLE, 16, 9, {20, 60}},
    {ATK_LEFT_ORYUKEN, 57, 9, {17, 60}},
    {ATK_LEFT_KNUCKLE, 4, 9, {20, 55}},
    {ATK_LEFT_SLAP, 8, -2, {10, 60}},
    {ATK_LEFT_PARKICK, 33, 8, {35, 30}, 10},
    {ATK_RIGHT_HOOK, 2, 8, {115, 73}},
    {ATK_RIGHT_MKICK, 7, -2, {65, 30}},
    {ATK_RIGHT_SUMKICK, 3, kKeep, {20, 90}},
    {ATK_RIGHT_SLAP, 8, 9, {10, 60}},
    {ATK_RIGHT_SINJANG, 63, -2, {-140, 60}, -70},
    {ATK_RIGHT_BAT_SPIN, 10, 7, {20, 80}, -20},
    {ATK_BAT_SPIN, 24, 7, {66, 47}, -10},
    {ATK_CRAZY_PUNCH, 9, 9, {0, 60}},
    {ATK_EARTHQUAKE, 18, -4, {70, 200}},
    {ATK_POWER_SWING, 46, 9, {-20, 190}},
    {ATK_BUNG_BUNG_PUNCH, 5, 9, {30, 80}, kKeep},
    {ATK_POWER_UP, 68, 9, {0, 50}},
    {ATK_GUN, 12, 9, {40, 60}},
    {ATK_BIG_BAT, 35, -2, {120, 260}},
    {ATK_THROW_ROSIN, 69, 9, {-35, 120}},
};

} // namespace

void Figure::EffectON(int code, int count) {
    const auto row = std::ranges::find(kEffects, code, &EffectStart::code);
    const EffectStart& start = row != std::end(kEffects) ? *row : kPlainEffect;

    // Capped at the array's size and remembered, because `restoreSprites` hides just this many.
    // For ATK_RIGHT_SUMKICK with a count of 3, sprites 0 to 2 get picture 3 at (20, 90) units and
    // angle 0, and keep their z.
    m_iEffectCount = std::min(count, kEffectCount);
    for (int i = 0; i < m_iEffectCount; ++i) {
        Sprite& effect = *m_pEffect[i];
        change_sprite_effect(start.picture, i);
        effect.setVisible(true);
        effect.setPosition(start.position * m_fUnit);
        if (start.z) effect.setZ(*start.z);
        if (start.angle) effect.setRotation(*start.angle);
    }
}

void Figure::change_sprite_effect(int number, int index) {
    m_pEffect[index]->setFrame(effectFrame(*this, number));
}

} // namespace mv::rig
