#include "team/Portrayal.h"

#include "state/Characters.h"

namespace mv::team {

void Portrayal::portray(int id, int level, int team) {
    removeAllChildren();
    m_puppet = isCharacter(id) ? &addPuppet(*this, {.id = id, .team = team, .level = level}) : nullptr;
    if (m_puppet) m_puppet->hero().m_ptMoveDelta.x = 1; // without it he would not run on the spot
}

void Portrayal::AniStatus(int code) {
    if (!m_puppet) return;
    aniHero& hero = m_puppet->hero();
    if (code != ANI_CARRY_RUN) hero.MissObj();
    hero.reset_Animation();
    hero.m_iAniCode = code;
}

} // namespace mv::team
