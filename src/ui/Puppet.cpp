/*
 * Wraps a hero figure in a node that drives its animation: the constructor sets the figure up,
 * plays one step at once and schedules the same step to repeat.
 */
#include "ui/Puppet.h"

#include "engine/Sprite.h"
#include "ui/Metrics.h"

namespace mv {

Puppet::Puppet(const Cast& cast) {
    m_hero.m_iSide = cast.side;
    m_hero.set_HeroInit(*this, cast.id, cast.level, cast.team, 0, cast.team);
    m_hero.m_fFacing = 1;
    m_hero.m_pShadow->hide();
    step();
    schedule(&Puppet::step);
}

void Puppet::step() {
    if (m_frozen) m_hero.reset_Animation();
    m_hero.Play_Animation();
}

Puppet& addPuppet(Node& parent, const Puppet::Cast& cast, const Place& place) {
    Puppet& puppet = parent.add<Puppet>(place.z, cast);
    applyPlace(puppet, place);
    // The figure applies the UI scale by itself, wherever it stands.
    const float correction = naturalScaleIn(parent) / uiScale();
    // Multiplying keeps the sign of the place's scale, so a figure turned about stays so.
    puppet.setScale(puppet.scaleX() * correction, puppet.scaleY() * correction);
    return puppet;
}

} // namespace mv
