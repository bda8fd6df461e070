/*
 * Keeps at most one puppet on a spot and sets the fields of its hero that decide how he looks
 * there. Portraying someone new replaces the puppet, so seating and animation have to be set again
 * afterwards. Both do nothing while the spot is empty.
 */
#include "team/Portrayal.h"

#include <cmath>

#include "state/Characters.h"
#include "state/GameData.h"

namespace mv::team {

void Portrayal::portray(int id, int level, int team) {
    removeAllChildren();
    m_puppet = isCharacter(id) ? &addPuppet(*this, {.id = id, .team = team, .level = level}) : nullptr;
    if (m_puppet) m_puppet->hero().m_ptMoveDelta.x = 1; // without it he would not run on the spot
}

void Portrayal::seatOnCard() {
    if (!m_puppet) return;
    aniHero& hero = m_puppet->hero();
    // Both in points of the part they hang on.
    const float unit = game().resolutionFactor;
    if (hero.m_iType == TYPE_ROBOT) {
        const Point shift = hero.m_iGrade >= 9   ? Point{-26, -41}
                            : hero.m_iGrade == 8 ? Point{-25, -38}
                            : hero.m_iGrade >= 6 ? Point{-21, -38}
                                                 : Point{-5, -38};
        // Cut toward zero to whole points: at a unit of 1.5, grade 8 gives -37.5 and -57, stored
        // as -37 and -57.
        hero.m_iDrawShift = {std::trunc(shift.x * unit), std::trunc(shift.y * unit)};
    }
    hero.m_ptDrawOffset = Point{-17, -44} * unit;
}

void Portrayal::AniStatus(int code) {
    if (!m_puppet) return;
    aniHero& hero = m_puppet->hero();
    if (code != ANI_CARRY_RUN) hero.MissObj();
    hero.reset_Animation();
    hero.m_iAniCode = code;
}

} // namespace mv::team
