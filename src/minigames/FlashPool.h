#pragma once

#include <vector>

#include "engine/Sprite.h"

namespace mv::minigames {

/// Flashes that are used in turn. Each swells and fades by itself, in under half a second.
class FlashPool : public Node {
public:
    /// `largest` is the scale at which a flash stops growing.
    explicit FlashPool(int count, float largest = 2.3f);

    /// Starts the next flash at a point of the parent.
    Sprite& addEffect(Point at);
    /// Carries all of them along, by so many points.
    void drift(Point offset);

private:
    void Effect_Ctrl();

    std::vector<Sprite*> m_arrEffect;
    size_t m_iEffectIndex = 0;
    float m_largest;
};

} // namespace mv::minigames
