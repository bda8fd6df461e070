// Which routine a fighter plays.

#include <algorithm>

#include "fighter/attacks/Attacks.h"
#include "fighter/gaits/Gaits.h"
#include "fighter/myHero.h"
#include "fighter/scenes/Celebrations.h"
#include "fighter/scenes/Scenes.h"

namespace mv {
namespace {

constexpr float kFastestShowOff = 4;

} // namespace

// The robot head is played in addition to the rest, but a scene that reports true takes the place
// of the state's routine.
void myHero::playRoutine() {
    if (nodsRobotHead()) {
        fighter::ani_RobotHead(*this);
        ++m_iRobotHeadCnt;
    }
    if (!fighter::playScene(*this)) playState();
}

void myHero::playState() {
    switch (m_iState) {
        case ACT_WAIT:
        case ACT_WANDER:
        case ACT_FOLLOW:
        case MOVE_RUN: fighter::playGait(*this); break;
        case ACT_ATTACK:
            // A bystander in an attack state plays nothing at all, not even a gait.
            if (!isBystander()) fighter::ani_AttackList(*this, m_iAttack);
            break;
        case ACT_SPECIAL_ATTACK:
            if (!isBystander()) fighter::ani_AttackList(*this, m_iSpecialAttack);
            break;
        case ACT_DASH_ATTACK:
            if (!isBystander()) fighter::ani_DashAttList(*this);
            break;
        case ACT_CHEER: fighter::playCheer(*this); break;
        case ACT_IDLE_EVENT: playShowOff(); break;
        case ACT_DEAD:
            if (!m_bDeadDone) DeadStatus();
            break;
        default:
            // States without a case of their own land here. The two-handed hold is played only if
            // no reaction claims the state.
            if (fighter::playReaction(*this)) break;
            if (m_bHolding) CatchTwoHand();
            break;
    }
}

void myHero::playShowOff() {
    beginShowOff();
    if (isBystander()) {
        fighter::playGait(*this);
    } else {
        // Capped after beginShowOff() and before the routine plays: a speed of 6 becomes 4, while
        // 2.5 stays. Bystanders play their gait uncapped.
        m_fAniSpeed = std::min(m_fAniSpeed, kFastestShowOff);
        fighter::playShowOff(*this);
    }
}

} // namespace mv
