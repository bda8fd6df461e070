#pragma once

// What depends on a fighter's height and weight.

#include "engine/Sprite.h"
#include "fighter/myHero.h"

namespace mv::match {

template <typename T>
constexpr T byHeight(const myHero& fighter, T tall, T middling, T small) {
    return fighter.m_iHeight == HEIGHT_TALL ? tall : fighter.m_iHeight == HEIGHT_MID ? middling : small;
}

template <typename T>
constexpr T byWeight(const myHero& fighter, T skinny, T basic, T muscular, T fat) {
    switch (fighter.m_iWeight) {
        case BUILD_SKINNY: return skinny;
        case BUILD_BASIC: return basic;
        case BUILD_MUSCLE: return muscular;
        default: return fat;
    }
}

template <typename T>
constexpr T byTendency(const myHero& fighter, T aggressive, T normal, T defensive) {
    switch (fighter.m_iTendency) {
        case TENDENCY_AGGRESSIVE: return aggressive;
        case TENDENCY_DEFENSIVE: return defensive;
        default: return normal;
    }
}

/// A value for every body: rows tall, middling and short; columns skinny, basic, muscular and fat.
template <typename T>
struct BodyTable {
    T values[3][4];

    T operator[](const myHero& fighter) const {
        return values[byHeight(fighter, 0, 1, 2)][byWeight(fighter, 0, 1, 2, 3)];
    }
};

/// In points. It sets the height of blows and throws, so it must not depend on which sheet the window has chosen.
inline Size bodySize(const myHero& fighter) {
    return fighter.m_pBody->contentSize() * fighter.m_fImageScale;
}

/// How many fighters and boxes one plain attack can strike.
inline int get_Basic_MultiHit(const myHero& fighter) {
    static constexpr BodyTable<int> kBlows{{{2, 3, 5, 5}, {2, 2, 4, 4}, {1, 2, 4, 3}}};
    return kBlows[fighter];
}

/// The speed at which a blow sends it reeling, in units: the light slide further.
inline Point get_HittedLength(const myHero& fighter, float base) {
    static constexpr BodyTable<float> kExtra{{{1, 0, -1.5f, -2}, {1.5f, 0.5f, -1, -1.5f}, {2, 1, -0.5f, -1}}};
    return {base + kExtra[fighter], 0};
}

/// What its body adds to the speed of a flight, in units.
inline Point get_FlyDelta(const myHero& fighter) {
    static constexpr BodyTable<Point> kExtra{{
        {{2, 2}, {0, 0}, {-1.5f, -1.5f}, {-2, -2}},
        {{3, 3}, {1.5f, 1.5f}, {-1, -1.5f}, {-2, -1.5f}},
        {{4, 4}, {2, 2}, {-0.5f, -0.5f}, {-1, -1}},
    }};
    return kExtra[fighter];
}

} // namespace mv::match
