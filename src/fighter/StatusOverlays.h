#pragma once

#include <array>
#include <span>

namespace mv {
class myHero;
class Sprite;
} // namespace mv

namespace mv::fighter {

struct Overlay;

/// The looping effects that show a fighter's buff and afflictions. The match sets and counts down the fighter's
/// timers; this turns them into sprites.
class StatusOverlays {
public:
    /// The sprites of a status. The speed and health buffs take turns on one pool.
    enum Pool { Power, Buff, Aggro, Rosin, Hurray, Stop, Chaos, PoolCount };

    /// Makes every pool, hidden.
    void build(myHero& hero);

    /// Plays one step of each overlay whose status is on, and hides the others.
    void step(myHero& hero);

    /// Keeps the power buff's glow on the fists.
    void layOut(const myHero& hero) const;

    std::span<Sprite* const> sprites(Pool pool) const;

    /// Every overlay starts again from its first step; the pools stay.
    void rewind() { m_frames = {}; }

private:
    static constexpr int kLargestPool = 11;

    void stepBuff(myHero& hero);
    void stepAffliction(const myHero& hero, const Overlay& overlay, bool isOn, int& counter) const;
    void advance(const myHero& hero, const Overlay& overlay, int& counter) const;
    void play(const myHero& hero, const Overlay& overlay, int step) const;
    void EffectON_Status(const myHero& hero, const Overlay& overlay, int count) const;

    /// True if any of the pool was showing.
    bool hide(Pool pool) const;

    std::array<std::array<Sprite*, kLargestPool>, PoolCount> m_pools{};
    /// How far each overlay has played.
    struct Frames {
        int m_iBuffFrame = 0; ///< shared by the three buffs
        int m_iAggroFrame = 0;
        int m_iRosinFrame = 0;
        int m_iStopFrame = 0;
        int m_iChaosFrame = 0;
    };
    Frames m_frames;
};

} // namespace mv::fighter
