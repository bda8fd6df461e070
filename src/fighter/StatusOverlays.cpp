/*
 * Turns a fighter's status timers into sprites, one step per call. build makes the sprites of each
 * pool once, hidden, so it has to run before the other methods. In step a status that is on finds
 * the key for its counter, shows and changes the sprites of its pool, and moves the counter on;
 * one that is off, as all are for a dead fighter, hides its pool and goes back to step 0. The
 * counters live in m_frames, but Hurray has none and follows the fighter's own frame.
 */
#include "fighter/StatusOverlays.h"

#include <algorithm>
#include <cmath>

#include "engine/Sprite.h"
#include "fighter/OverlayScripts.h"
#include "fighter/myHero.h"
#include "rig/Skin.h"

namespace mv::fighter {
namespace {

struct PoolStart {
    size_t size;
    int picture;
};
// The rows follow the order of the Pool enum, whose value is the index. No size may pass the 11
// slots that m_pools has for a pool; the Rosin row already fills them.
constexpr PoolStart kPools[StatusOverlays::PoolCount] = {{2, 61},  {6, 61}, {4, 59}, {11, 11},
                                                         {10, 15}, {5, 73}, {4, 72}};
constexpr int kPoolZ = 9;
constexpr float kHurraySpeed = 1.5f;

/// Overlays keep up with a body that leans into a blow.
Point onRoot(const myHero& hero, Point units) {
    return units * hero.m_fUnit + Point{std::abs(hero.m_fLean), 0};
}

void apply(const myHero& hero, const OverlayChange& change, Sprite& sprite, float imageScale) {
    if (change.picture) sprite.setFrame(rig::effectFrame(hero, *change.picture));
    if (change.at) sprite.setPosition(onRoot(hero, *change.at));
    // The common scale has to come before the two axes, as it sets both. With scale 2, scaleY 3
    // and an image scale of 0.5, the sprite ends at 1 across and 1.5 up.
    if (change.scale) sprite.setScale(*change.scale * imageScale);
    if (change.scaleX) sprite.setScaleX(*change.scaleX * imageScale);
    if (change.scaleY) sprite.setScaleY(*change.scaleY * imageScale);
    if (change.opacity) sprite.setOpacity(*change.opacity);
    if (change.angle) sprite.setRotation(*change.angle);
    if (change.z) sprite.setZ(*change.z);
    if (change.flipX) sprite.setFlipX(*change.flipX);
    if (change.flipY) sprite.setFlipY(*change.flipY);
    if (change.hide) sprite.setVisible(false);
}

const Overlay* buffOverlay(int buff) {
    switch (buff) {
        case STATUS_POWER: return &ani_Status_Power;
        case STATUS_SPEED: return &ani_Status_Speed;
        case STATUS_HEALTH: return &ani_Status_Health;
        default: return nullptr;
    }
}

} // namespace

void StatusOverlays::build(myHero& hero) {
    for (int pool = 0; pool < PoolCount; ++pool) {
        for (size_t i = 0; i < kPools[pool].size; ++i) {
            Sprite* fist = i == 0 ? hero.m_pRightHand : hero.m_pLeftHand;
            m_pools[pool][i] = &rig::addHidden(pool == Power ? *fist : *hero.m_pRoot, kPoolZ,
                                               rig::effectFrame(hero, kPools[pool].picture));
        }
    }
}

std::span<Sprite* const> StatusOverlays::sprites(Pool pool) const {
    return {m_pools[pool].data(), kPools[pool].size};
}

void StatusOverlays::step(myHero& hero) {
    const bool isUp = hero.m_iState != ACT_DEAD;
    if (isUp) {
        stepBuff(hero);
    } else {
        hero.m_bEffectOn = false;
        hide(Power);
        hide(Buff);
        m_frames.m_iBuffFrame = 0;
    }

    stepAffliction(hero, ani_Status_Aggro, isUp && hero.m_iAggroTime > 0, m_frames.m_iAggroFrame);
    stepAffliction(hero, ani_Status_Rosin, isUp && hero.m_iRosinTime > 0, m_frames.m_iRosinFrame);
    if (isUp && hero.m_iHurrayTime > 0) {
        hero.m_fAniSpeed = kHurraySpeed;
        play(hero, ani_Status_Hurray, hero.m_iFrame);
    } else {
        hide(Hurray);
    }
    stepAffliction(hero, ani_Status_Stop, isUp && hero.m_iStopView > 0, m_frames.m_iStopFrame);
    stepAffliction(hero, ani_Status_Chaos, isUp && hero.m_iChaosView > 0, m_frames.m_iChaosFrame);
}

void StatusOverlays::stepBuff(myHero& hero) {
    const Overlay* overlay = buffOverlay(hero.m_iBuff);

    // Sprites left over from a buff on the other pool mean that this one has only just begun.
    bool startsOver = !overlay;
    for (const Pool pool : {Power, Buff}) {
        // The operator |= does not short-circuit, so hide runs even when startsOver is already
        // true. The running buff's own pool is left out, or its sprites would vanish between keys.
        if (!overlay || overlay->pool != pool) startsOver |= hide(pool);
    }
    if (startsOver) {
        m_frames.m_iBuffFrame = 0;
        hero.m_fGaitSpeed = 1;
    }
    if (overlay) advance(hero, *overlay, m_frames.m_iBuffFrame);
}

void StatusOverlays::stepAffliction(const myHero& hero, const Overlay& overlay, bool isOn, int& counter) const {
    if (isOn) {
        advance(hero, overlay, counter);
    } else {
        hide(overlay.pool);
        counter = 0;
    }
}

void StatusOverlays::advance(const myHero& hero, const Overlay& overlay, int& counter) const {
    play(hero, overlay, counter);
    // The counter moves on after the step has played, so loopLast itself is shown. With loopFirst
    // 4 and loopLast 9 it runs from 0 to 9, then from 4 to 9 over and over.
    counter = counter >= overlay.loopLast ? overlay.loopFirst : counter + 1;
}

void StatusOverlays::play(const myHero& hero, const Overlay& overlay, int step) const {
    const auto key = std::ranges::find(overlay.keys, step, &OverlayKey::step);
    // A step without a key is normal: the sprites hold what the last key gave them.
    if (key == overlay.keys.end()) return;

    // The hands already carry the image scale.
    const float imageScale = overlay.pool == Power ? 1 : hero.m_fImageScale;
    EffectON_Status(hero, overlay, key->show);
    for (const OverlayChange& change : key->changes) {
        for (int i = change.first; i <= change.last; ++i) apply(hero, change, *m_pools[overlay.pool][i], imageScale);
    }
}

void StatusOverlays::EffectON_Status(const myHero& hero, const Overlay& overlay, int count) const {
    // The count must not exceed the pool's size. Scale, opacity and flips are not set here, so a
    // key has to state them where an earlier one may have changed them.
    for (Sprite* sprite : sprites(overlay.pool).first(count)) {
        sprite->setFrame(rig::effectFrame(hero, overlay.picture));
        sprite->setVisible(true);
        sprite->setZ(overlay.z);
        sprite->setPosition(onRoot(hero, overlay.place));
        sprite->setRotation(0);
    }
}

bool StatusOverlays::hide(Pool pool) const {
    bool wasShowing = false;
    for (Sprite* sprite : sprites(pool)) {
        wasShowing |= sprite->isVisible();
        sprite->setVisible(false);
    }
    return wasShowing;
}

void StatusOverlays::layOut(const myHero& hero) const {
    const auto glow = sprites(Power);
    if (!glow[0]->isVisible()) return;
    glow[0]->setPosition(hero.m_pLeftHand->contentSize().centre());
    glow[1]->setPosition(hero.m_pRightHand->contentSize().centre());
}

} // namespace mv::fighter
