/*
 * Turns attack codes and animation codes into timelines and plays one tick of them per call.
 * Attacks try a team move first, then the puppets' own version, then the rig's common one. Every
 * timeline ends in perform, which puts the frame back to 0 at its end, so that a code left in
 * place plays again.
 */
#include "puppet/attacks/Actions.h"

#include <array>
#include <map>

#include "engine/Sprite.h"
#include "puppet/attacks/Routines.h"
#include "puppet/scenes/Celebrations.h"
#include "rig/Figure.h"
#include "rig/attacks/Timelines.h"

namespace mv::puppet {
namespace {

using Repertoire = std::map<int, rig::Timeline>;

// The puppets' own timelines are built once, at the first call, and stay in the static map, so the
// reference handed out remains valid. A code missing from the map goes to the rig's common
// attacks.
const rig::Timeline& attackOf(int code) {
    static const Repertoire ownAttacks{
        {ATK_LEFT_HOOK, ani_LeftHook()},
        {ATK_LEFT_TACKLE, ani_LeftTackle()},
        {ATK_LEFT_ORYUKEN, ani_LeftOryuken()},
        {ATK_LEFT_FKICK, ani_LeftFkick()},
        {ATK_RIGHT_STRGT, ani_RightStrgt()},
        {ATK_RIGHT_LKICK, ani_RightLkick()},
        {ATK_RIGHT_SWING, ani_RightSwing()},
        {ATK_RIGHT_THROW, ani_RightThrow()},
        {ATK_THROW_HOTTY_BALL, ani_RightThrow()},
        {ATK_THROW_LIGHTNING_BALL, ani_RightThrow()},
        {ATK_THROW_ROSIN, ani_RightThrow()},
        {ATK_THROW, ani_Throw()},
        {ATK_BAT_SPIN, ani_BatSpin()},
        {ATK_POWER_SWING, ani_PowerSwing()},
        {ATK_SPIN_DASH, ani_SpinDash()},
        {ATK_DIVING, ani_Diving()},
        {ATK_POWER_UP, ani_PowerUp()},
        {ATK_GUN, ani_Gun()},
    };
    const auto own = ownAttacks.find(code);
    return own != ownAttacks.end() ? own->second : rig::commonAttack(code);
}

/// What a screen can ask for directly, as an animation code.
const rig::Timeline* actionOf(int code) {
    // These three come from functions, so they are kept as statics to give the caller something
    // lasting to point at.
    static const rig::Timeline jab = ani_LeftJapMini();
    static const rig::Timeline straight = ani_LeftStrgtMini();
    static const rig::Timeline pitch = ani_RightThrowMini();
    switch (code) {
        case ATK_LEFT_JAP:
        case ATK_LEFT_STRGT:
        case ATK_LEFT_HKICK:
        case ATK_LEFT_FKICK:
        case ATK_RIGHT_STRGT:
        case ATK_RIGHT_LKICK:
        case ATK_POWER_SWING:
        case ATK_SPIN_DASH:
        case ATK_DIVING:
        case ATK_GUN: return &attackOf(code);
        // Through ani_AttackList the same code plays the one-handed ani_RightThrow instead.
        case ATK_RIGHT_THROW: return &attackOf(ATK_THROW); // asked for directly, this is the two-handed throw
        case ANI_LEFT_JAP_MINI: return &jab;
        case ANI_LEFT_STRGT_MINI: return &straight;
        case ANI_RIGHT_THROW_MINI: return &pitch;
        case ACT_JUMP: return &ani_Jump;
        case ACT_HITTED: return &ani_Hitted_type1;
        case STATUS_LIGHTNING: return &ani_Hitted_Lightning;
        case ACT_DOWN: return &ani_down;
        case ACT_FLY: return &rig::ani_Fly;
        case ACT_GUARD: return &ani_guard_type1;
        case ACT_ESCAPE: return &ani_EscapeBack;
        case ANI_ESCAPE_BACK_1: return &ani_EscapeBack1;
        case ANI_ESCAPE_BACK_STOP: return &ani_EscapeBackStop;
        case ACT_FAIL_1: return &rig::ani_Fail_type1;
        case ACT_FAIL_2: return &rig::ani_Fail_type2;
        case ACT_FAIL_3: return &rig::ani_Fail_type3;
        case ACT_RESULT_HIT: return &ani_Result_Hit;
        case ACT_RESULT_ATT: return &ani_Result_Att;
        case ANI_JOB: return &ani_job;
        // Null tells playAction that the code is not an action, and playCode then falls back to
        // the two-handed hold.
        default: return nullptr;
    }
}

/// A puppet has no special bats: for any of them it makes do with the one that it holds, or takes a plain one.
void drawWeapon(rig::Figure& figure, int weapon) {
    const int held = figure.m_iHeldObject;
    const bool gun = weapon == OBJ_MACHINEGUN;
    const bool suits =
        gun ? held == OBJ_MACHINEGUN : held == OBJ_BAT || held == OBJ_STEEL_BAT || held == OBJ_NEEDLE_BAT;
    // Only the gun serves for a gun. For any other weapon a plain, steel or needle bat will do, so
    // a puppet with a barbell that is to swing changes to a plain bat.
    if (!suits) return figure.skillObject(gun ? OBJ_MACHINEGUN : OBJ_BAT);
    figure.m_pWeapon->show();
    // The gun is already in hand and skillObject is not called, so the hold is marked here.
    if (gun) figure.m_bHolding = true;
}

void perform(rig::Figure& figure, const rig::Timeline& timeline) {
    // The weapon is drawn on the first tick only, and again whenever the timeline starts over. A
    // timeline with weapon 0 leaves the hands as they are.
    if (timeline.weapon != 0 && figure.m_iFrame == 1) drawWeapon(figure, timeline.weapon);
    if (playTimeline(figure, timeline)) figure.m_iFrame = 0;
}

/// Ten blows, one after another, each from the rest pose.
void playDemoCombo(rig::Figure& figure) {
    static constexpr std::array kCombo{ATK_LEFT_JAP, ATK_RIGHT_UPPER, ATK_LEFT_UPPER, ATK_LEFT_DANG, ATK_RIGHT_DANG,
                                       ATK_JJIK,     ATK_HEADING,     ATK_LEFT_JJIK,  ATK_LEFT_JAP,  ATK_LEFT_STRGT};
    if (figure.m_iFrame == 1) {
        figure.reset_Animation();
        // The frame is set to 1 again after the reset, so that perform still sees the first tick
        // and draws a weapon if the blow needs one.
        figure.m_iFrame = 1;
        // The count moves on before the blow is played: a count of 0 starts with the second entry,
        // ATK_RIGHT_UPPER, and 9 wraps round to the first.
        figure.m_iComboCnt = (figure.m_iComboCnt + 1) % static_cast<int>(kCombo.size());
    }
    perform(figure, attackOf(kCombo.at(figure.m_iComboCnt)));
}

} // namespace

void ani_AttackList(rig::Figure& figure, int code) {
    // A team move that takes the tick replaces the timeline altogether, so perform must not run as
    // well.
    if (playTeamMove(figure, code)) return;
    perform(figure, attackOf(code));
}

void ani_DashAttList(rig::Figure& figure) {
    // The dash code is translated into an attack code first, so dash attacks can be replaced by
    // team moves too.
    ani_AttackList(figure, rig::dashAttack(figure.m_iDashAttack));
}

bool playAction(rig::Figure& figure) {
    if (figure.m_iState == ANI_DEMO_COMBO) {
        playDemoCombo(figure);
        return true;
    }
    const rig::Timeline* action = actionOf(figure.m_iState);
    // The result says whether the code named an action, not whether that action has ended.
    if (action) perform(figure, *action);
    return action != nullptr;
}

} // namespace mv::puppet
