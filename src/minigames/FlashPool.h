#pragma once

#include <vector>

#include "engine/Sprite.h"

namespace mv::minigames {

/// Flashes that are used in turn. Each swells and fades by itself, in under half a second.
class FlashPool : public Node {
public:
    /// How its scales are meant.
    enum class Sizing {
        WithUi,   ///< all of natural size
        Absolute, ///< all plain, so that the flashes look smaller on windows with a larger UI
        UiStart,  ///< it starts at natural size, and grows and stops by plain steps
        UiSwell,  ///< it starts at natural size, and each step grows it and then multiplies it by the UI scale
    };

    /// `largest` is the scale at which a flash stops growing. `measure` multiplies every scale: it brings a picture to
    /// the size of which the caller means them.
    explicit FlashPool(int count, float largest = 2.3f, Sizing sizing = Sizing::WithUi, float measure = 1);

    /// Starts the next flash at a point of the parent.
    Sprite& addEffect(Point at);
    /// Carries all of them along, by so many points.
    void drift(Point offset);
    /// Puts out the flash of that place in the turn at once, or every flash.
    void putOut(size_t index);
    void putOutAll();
    /// For a game that steps its flashes itself, at its own moment in the frame, by calling `Effect_Ctrl`.
    void stepByHand() { unschedule(&FlashPool::Effect_Ctrl); }
    /// Grows and fades each shown flash by one frame.
    void Effect_Ctrl();

private:
    void grow(Sprite& flash) const;

    std::vector<Sprite*> m_arrEffect;
    size_t m_iEffectIndex = 0;
    float m_largest;
    Sizing m_sizing;
    float m_measure;
};

} // namespace mv::minigames
