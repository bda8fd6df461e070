/*
 * Plays one tick of an attack. A team move gets the first chance and ends the call if it plays;
 * otherwise the code picks a timeline, the weapon it names, if any, is drawn on frame 1, and then
 * the timeline plays.
 */
#include "fighter/attacks/Attacks.h"

#include "engine/Sprite.h"
#include "fighter/attacks/Skills.h"
#include "fighter/scenes/Celebrations.h"
#include "rig/Figure.h"
#include "rig/attacks/Timelines.h"

namespace mv::fighter {
namespace {

const rig::Timeline& timelineOf(const rig::Figure& figure, int code) {
    switch (code) {
        case ATK_POWER_SWING: return ani_PowerSwing(figure);
        case ATK_SPIN_DASH: return ani_SpinDash;
        case ATK_GUN: return ani_Gun;
        default: return rig::commonAttack(code);
    }
}

/// A weapon skill brings its own weapon, whatever the fighter held before.
void drawWeapon(rig::Figure& figure, int weapon) {
    if (figure.m_iHeldObject != weapon) return figure.skillObject(weapon);
    figure.m_pWeapon->show();
    // The figure already had this gun, and m_bHolding keeps the end of ani_Gun from hiding it.
    if (weapon == OBJ_MACHINEGUN) figure.m_bHolding = true;
}

} // namespace

void ani_AttackList(rig::Figure& figure, int code) {
    if (playTeamMove(figure, code)) return;
    const rig::Timeline& timeline = timelineOf(figure, code);
    if (timeline.weapon != 0 && figure.m_iFrame == 1) drawWeapon(figure, timeline.weapon);
    playTimeline(figure, timeline);
}

void ani_DashAttList(rig::Figure& figure) {
    ani_AttackList(figure, rig::dashAttack(figure.m_iDashAttack));
}

} // namespace mv::fighter
