/*
 * Keeps a fixed set of sprites and lends them out in turn as short flashes. addEffect() restarts
 * the next one in the ring; Effect_Ctrl(), scheduled by the constructor, then grows and fades each
 * visible flash until its time is up.
 */
#include "minigames/FlashPool.h"

#include "ui/Widgets.h"

namespace mv::minigames {

namespace {

constexpr float kFirstScale = 0.65f;
constexpr float kGrowth = 0.05f;
constexpr int kFading = 10;
// Sums of steps in floats fall a hair short of the size they reach in whole steps.
constexpr float kSlack = 1e-4f;

} // namespace

FlashPool::FlashPool(int count, float largest, Sizing sizing, float measure)
    : m_largest(largest), m_sizing(sizing), m_measure(measure) {
    while (std::ssize(m_arrEffect) < count) {
        m_arrEffect.push_back(&addSprite(*this, "mg1_mg2_effect.png", {.visible = false}));
    }
    schedule(&FlashPool::Effect_Ctrl);
}

Sprite& FlashPool::addEffect(Point at) {
    // Takes the flash started longest ago, even if it still shows. The pool needs at least one, or
    // the modulo below would divide by zero.
    Sprite& flash = *m_arrEffect[m_iEffectIndex];
    m_iEffectIndex = (m_iEffectIndex + 1) % m_arrEffect.size();
    flash.show();
    flash.setPosition(at);
    flash.setScale(kFirstScale * (m_sizing == Sizing::Absolute ? 1 : uiScale()) * m_measure);
    flash.setOpacity(255);
    return flash;
}

void FlashPool::drift(Point offset) {
    for (Sprite* flash : m_arrEffect) flash->moveBy(offset);
}

void FlashPool::putOut(size_t index) {
    if (index < m_arrEffect.size()) m_arrEffect[index]->hide();
}

void FlashPool::putOutAll() {
    for (Sprite* flash : m_arrEffect) flash->hide();
}

void FlashPool::grow(Sprite& flash) const {
    // The limits and steps apply to the scale without m_measure, which the lambda puts back.
    const float scale = flash.scale() / m_measure;
    const auto setScale = [&](float grown) { flash.setScale(grown * m_measure); };
    switch (m_sizing) {
        case Sizing::WithUi:
            if (scale < m_largest * uiScale() - kSlack) setScale(scale + kGrowth * uiScale());
            return;
        case Sizing::Absolute:
        case Sizing::UiStart:
            if (scale < m_largest - kSlack) setScale(scale + kGrowth);
            return;
        case Sizing::UiSwell:
            // The limit is checked before the step, so the last step may pass it: at a UI scale of
            // 1.2 and a limit of 2.3, 2.2 becomes 2.7.
            if (scale < m_largest - kSlack) setScale((scale + kGrowth) * uiScale());
            return;
    }
}

void FlashPool::Effect_Ctrl() {
    for (Sprite* flash : m_arrEffect) {
        if (!flash->isVisible()) continue;
        grow(*flash);
        // Opacity falls from 255 to 5 in 25 frames, and the 26th hides the flash.
        if (flash->opacity() > kFading) {
            flash->setOpacity(flash->opacity() - kFading); // a word on it stays whole
        } else {
            flash->hide();
        }
    }
}

} // namespace mv::minigames
