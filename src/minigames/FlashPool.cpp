#include "minigames/FlashPool.h"

#include "ui/Widgets.h"

namespace mv::minigames {

namespace {

constexpr float kFirstScale = 0.65f;
constexpr float kGrowth = 0.05f;
constexpr int kFading = 10;

} // namespace

FlashPool::FlashPool(int count, float largest, Sizing sizing)
    : m_largest(largest), m_fUiScale(sizing == Sizing::WithUi ? uiScale() : 1) {
    while (std::ssize(m_arrEffect) < count) {
        m_arrEffect.push_back(&addSprite(*this, "mg1_mg2_effect.png", {.visible = false}));
    }
    schedule(&FlashPool::Effect_Ctrl);
}

Sprite& FlashPool::addEffect(Point at) {
    Sprite& flash = *m_arrEffect[m_iEffectIndex];
    m_iEffectIndex = (m_iEffectIndex + 1) % m_arrEffect.size();
    flash.show();
    flash.setPosition(at);
    flash.setScale(kFirstScale * m_fUiScale);
    flash.setOpacity(255);
    return flash;
}

void FlashPool::drift(Point offset) {
    for (Sprite* flash : m_arrEffect) flash->moveBy(offset);
}

void FlashPool::Effect_Ctrl() {
    for (Sprite* flash : m_arrEffect) {
        if (!flash->isVisible()) continue;
        if (flash->scale() < m_largest * m_fUiScale) flash->setScale(flash->scale() + kGrowth * m_fUiScale);
        if (flash->opacity() > kFading) {
            setTreeOpacity(*flash, flash->opacity() - kFading);
        } else {
            flash->hide();
        }
    }
}

} // namespace mv::minigames
