#pragma once

#include <array>
#include <cstddef>

#include "engine/Geometry.h"

namespace mv {
class Node;
class Sprite;
} // namespace mv

namespace mv::match {

class Brawl;

/// The flames and lightning strikes on the field. They live by their actions, in real time; a sprite's scale tells
/// whether it still does harm.
class Hazards {
public:
    Hazards(Brawl& brawl, Node& layer);

    /// Lights up to `count` flames around a point.
    void set_Fire(Point around, int count);
    /// Calls down a strike for a side, unless the next bolt is still busy.
    void set_Lightning(Point at, int side);

    void Fire_Ctrl();
    void Lightning_Ctrl();

private:
    void ignite(Sprite& flame, Point at);
    void burn(const Sprite& flame);
    void shock(const Sprite& bolt);

    Brawl& m_brawl;
    std::array<Sprite*, 60> m_pFireSprites{};
    std::array<Sprite*, 20> m_pLightSprites{};
    size_t m_iFireNext = 0;
    size_t m_iLightNext = 0;
};

} // namespace mv::match
