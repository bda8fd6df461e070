// Which routine a puppet plays.

#include "puppet/aniHero.h"
#include "puppet/attacks/Actions.h"
#include "puppet/gaits/Gaits.h"
#include "puppet/scenes/Celebrations.h"
#include "puppet/scenes/Scenes.h"

namespace mv {

// Chooses what a puppet plays in one tick: a robot's nod may come first, then a scene gets its
// chance, and only when no scene takes the tick does the animation code decide. Bystanders never
// attack, and play a gait where others show off.
void aniHero::playRoutine() {
    if (nodsRobotHead()) {
        puppet::ani_RobotHead(*this);
        ++m_iRobotHeadCnt;
    }
    if (!puppet::playScene(*this)) playCode();
}

void aniHero::playCode() {
    switch (m_iAniCode) {
        // Both hands go to the load before the shared gait moves the figure.
        case ANI_CARRY_RUN: CatchTwoHand(); [[fallthrough]];
        case ANI_BREATH_CARRY:
        case ACT_WAIT:
        case ACT_WANDER:
        case ACT_FOLLOW:
        case MOVE_RUN: puppet::playGait(*this); break;
        case ACT_ATTACK:
            if (!isBystander()) puppet::ani_AttackList(*this, m_iAttack);
            break;
        case ACT_SPECIAL_ATTACK:
            if (!isBystander()) puppet::ani_AttackList(*this, m_iSpecialAttack);
            break;
        case ACT_DASH_ATTACK:
            if (!isBystander()) puppet::ani_DashAttList(*this);
            break;
        case ACT_IDLE_EVENT: playShowOff(); break;
        case ACT_DEAD:
            if (!m_bDeadDone) DeadStatus();
            break;
        default:
            // Poses are tried before actions; a code known to neither still keeps a held object in
            // both hands.
            if (puppet::playPose(*this) || puppet::playAction(*this)) break;
            if (m_bHolding) CatchTwoHand();
            break;
    }
}

void aniHero::playShowOff() {
    beginShowOff();
    if (isBystander()) {
        puppet::playGait(*this);
    } else {
        puppet::playShowOff(*this);
    }
}

} // namespace mv
