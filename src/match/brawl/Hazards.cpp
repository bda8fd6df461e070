/*
 * Keeps a fixed pool of flames and bolts and reuses them in turn, a hidden sprite being a free
 * one. Lighting one places it and starts actions that sway and scale it. The control functions
 * then read the scale in each step: a large sprite harms the fighters on its patch of ground, a
 * small one fades and is hidden, which frees it. Fire can hurt both sides, while a bolt spares the
 * side that called it.
 */
#include "match/brawl/Hazards.h"

#include "engine/Audio.h"
#include "match/brawl/Damage.h"
#include "match/brawl/Exposure.h"
#include "rig/World.h"
#include "state/GameData.h"

namespace mv::match {
namespace {

// Half the patch of ground that each harms, in units.
constexpr Point kFlamePatch{30, 5};
constexpr Point kBoltPatch{35, 15};

// Below these sizes they are dying away.
constexpr float kBurningSize = 0.5f;
// Compared through boltScale. A bolt starts at 6 to 6.9 and shrinks to 0.1, so it crosses this on
// the way.
constexpr float kStrikingSize = 2;

constexpr int kFaint = 20;
constexpr float kBoltDamage = 9.5f;

// Sizes are relative to the world picture, so setting a scale and testing it must both go through
// here.
float flameScale(float size) {
    return size * worldPictureScale();
}

float boltScale(float size) {
    return size * worldPictureScale();
}

/// `least`, and up to `count` - 1 tenths more.
float randomTenths(float least, int count) {
    return least + 0.1f * static_cast<float>(random(count));
}

// With 5 and 6 this gives 5 to 10 degrees to either side, never an upright 0.
float randomLean(int least, int count) {
    const auto degrees = static_cast<float>(least + random(count));
    return degrees * randomSign();
}

/// Leans one way and the other for ever, each in `seconds` and up to `tenths` - 1 tenths more.
Action waver(Point lean, float seconds, int tenths) {
    // The two durations are drawn once, when the action is built, so a sprite repeats its own
    // rhythm while its neighbours differ.
    return act::forever(act::sequence({act::skewTo(randomTenths(seconds, tenths), lean.x, lean.y),
                                       act::skewTo(randomTenths(seconds, tenths), -lean.x, -lean.y)}));
}

void raise(const Field& field, Sprite& sprite, Point at, float scale) {
    // Actions left from an earlier use would go on changing the scale and lean. The opacity is
    // restored below because the last fading lowered it.
    sprite.stopAllActions();
    sprite.setPosition(at);
    sprite.setZ(field.depth(at.y));
    sprite.setOpacity(255);
    sprite.setScale(scale);
    sprite.show();
}

void putOut(Sprite& sprite) {
    sprite.stopAllActions();
    sprite.hide();
}

bool isCaught(const myHero& fighter, const Box& patch, Threat threat) {
    // The shadow marks the spot on the ground, so that is what has to lie in the patch, not the
    // body.
    return patch.contains(fighter.m_pShadow->position()) && isExposed(fighter, threat) && !isRunningToSkill(fighter) &&
           !isShielded(fighter);
}

} // namespace

Hazards::Hazards(Brawl& brawl, Node& layer) : m_brawl(brawl) {
    const auto make = [&](std::string_view frame) {
        Sprite& sprite = rig::addHidden(layer, 1, frame);
        // Anchored at the middle of its foot, so the position is the spot on the ground and
        // scaling leaves it there.
        sprite.setAnchor(0.5f, 0);
        return &sprite;
    };
    for (Sprite*& flame : m_pFireSprites) flame = make("Fire_Effect13-2.png");
    for (Sprite*& bolt : m_pLightSprites) bolt = make("Light_Effect0-1.png");
}

void Hazards::set_Fire(Point around, int count) {
    const Field& field = m_brawl.field;
    // Goes round the pool once at most, so with too few free flames fewer are lit than asked for.
    for (size_t tried = 0; tried < m_pFireSprites.size() && count > 0; ++tried) {
        Sprite& flame = *m_pFireSprites[m_iFireNext];
        m_iFireNext = (m_iFireNext + 1) % m_pFireSprites.size();
        if (flame.isVisible()) continue;
        ignite(flame, around + Point{field.randomSpread(100), field.randomSpread(25)});
        --count;
    }
}

void Hazards::ignite(Sprite& flame, Point at) {
    raise(m_brawl.field, flame, at, flameScale(randomTenths(0.7f, 4)));
    flame.run(waver({randomLean(5, 6), randomLean(1, 3)}, 0.2f, 6));
    // Runs beside the swaying. It reads the scale that raise() has just set, shrinks slowly to 95%
    // of it in 3 to 4 seconds, then dies down to 0.1 in 1.5 to 2.5 seconds.
    flame.run(act::sequence({act::scaleTo(randomTenths(3, 11), 0.95f * flame.scale()),
                             act::scaleTo(randomTenths(1.5f, 11), flameScale(0.1f))}));
}

void Hazards::Fire_Ctrl() {
    for (Sprite* flame : m_pFireSprites) {
        if (!flame->isVisible()) continue;
        if (flame->scale() >= flameScale(kBurningSize)) {
            burn(*flame);
        } else if (flame->opacity() > kFaint) {
            // From 255 this takes 34 steps to reach 17, and the step after that hides the flame.
            flame->setOpacity(flame->opacity() - 7);
        } else {
            putOut(*flame);
        }
    }
}

void Hazards::burn(const Sprite& flame) {
    const Box patch = Box::around(flame.position(), kFlamePatch * m_brawl.field.m_fUnit);
    for (const auto& fighter : m_brawl.m_pFighters) {
        // Guarding does not help against fire, but those who reel or fly are spared, which keeps a
        // flame from striking them again in every step.
        if (!isCaught(*fighter, patch, Threat::Fire)) continue;
        // Fire grows hotter with my team's level, whoever lit it.
        const int damage = game().myTeamData().lv / 2 + 2;
        // Throws the fighter away from the flame, and to the left when both share the same x.
        const float away = flame.x() < fighter->m_pRoot->x() ? 1 : -1;
        save_HittedStatus(m_brawl, *fighter, {away, static_cast<float>(damage)});
        playHitSound();
    }
}

void Hazards::set_Lightning(Point at, int side) {
    Sprite& bolt = *m_pLightSprites[m_iLightNext];
    // Moves on even if this bolt is busy, so a refused strike does not block the next call.
    m_iLightNext = (m_iLightNext + 1) % m_pLightSprites.size();
    if (bolt.isVisible()) return;

    // Its mirroring tells whose it is.
    bolt.setFlipX(side == SIDE_LEFT);
    raise(m_brawl.field, bolt, at, boltScale(randomTenths(6, 10)));
    bolt.run(waver({randomLean(1, 3), randomLean(1, 3)}, 0.1f, 3));
    // Repeats until Lightning_Ctrl finds the bolt below kStrikingSize and puts it out, since the
    // drop to 0.1 lasts just 0.05 seconds.
    bolt.run(act::forever(act::sequence({act::scaleTo(0.4f, boltScale(5)), act::scaleTo(0.05f, boltScale(0.1f))})));
    audio().playEffect("thunder.mp3");
}

void Hazards::Lightning_Ctrl() {
    for (Sprite* bolt : m_pLightSprites) {
        if (!bolt->isVisible()) continue;
        m_brawl.listener.shake_Ground();
        if (bolt->scale() >= boltScale(kStrikingSize)) {
            shock(*bolt);
        } else if (bolt->opacity() > kFaint) {
            // A spent bolt vanishes at once, and the ground settles a step later.
            bolt->setOpacity((bolt->opacity() + 1) % 256);
        } else {
            m_brawl.listener.reset_Ground();
            putOut(*bolt);
        }
    }
}

void Hazards::shock(const Sprite& bolt) {
    const Box patch = Box::around(bolt.position(), kBoltPatch * m_brawl.field.m_fUnit);
    const int sparedSide = bolt.isFlippedX() ? SIDE_LEFT : SIDE_RIGHT;
    for (const auto& fighter : m_brawl.m_pFighters) {
        // Goes by side alone, so chaos does not expose a fighter to its own side's bolt. Those
        // already in STATUS_LIGHTNING are not exposed either.
        if (fighter->m_iSide != sparedSide && isCaught(*fighter, patch, Threat::Lightning)) {
            save_LightningHitted(m_brawl, *fighter, kBoltDamage);
        }
    }
}

} // namespace mv::match
