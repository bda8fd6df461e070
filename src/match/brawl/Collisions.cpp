/*
 * Tests the attacks under way against fighters and boxes, and passes on the blows that land.
 * Char_Collision_Ctrl hands a fighter in mid-attack to landAttack or landDash, which choose
 * between the blow test, limited by the attacker's m_iMultiHit, and the sweep test, which has no
 * such limit. Both go through strike, which counts the blow and then lets the target react; a
 * landed blow goes on to afterHit, which wears down a carried object. The attacker's counters link
 * the steps: shooting clears m_iAttackLive, blows use up m_iMultiHit, and a release puts
 * m_iComboCnt back to 1.
 */
#include "match/brawl/Collisions.h"

#include "engine/Audio.h"
#include "match/brawl/AttackRules.h"
#include "match/brawl/Attacks.h"
#include "match/brawl/Body.h"
#include "match/brawl/Damage.h"
#include "match/brawl/Exposure.h"
#include "match/brawl/Objects.h"
#include "match/brawl/Reach.h"
#include "state/GameData.h"

namespace mv::match {
namespace {

constexpr float kCriticalFactor = 1.2f;
constexpr float kCarriedSweepFactor = 1.2f;

/// The shortest combo whose last blow knocks its victim flying.
constexpr int kFinisherCombo = 5;

/// The mercenary whose own skill the dance is smells further than others.
constexpr Sweep kMasterDance{120, 250, 70, 0.5f};

bool canStrike(const myHero& attacker, const myHero& target, Threat threat) {
    return isFoe(attacker, target) && isExposed(target, threat);
}

// The factors multiply rather than replace one another. A blow of 10 from somebody both fast and
// slowed, with STATUS_POWER, comes to 10 * 1.1 * 0.9 * 1.5 = 14.85. The slowed factor is a
// parameter because blows pass 0.9 and sweeps 0.8.
float withStatus(const myHero& attacker, float damage, float slowedFactor) {
    if (attacker.m_iFastTime > 0) damage *= 1.1f;
    if (attacker.m_iSlowTime > 0) damage *= slowedFactor;
    return attacker.m_iBuff == STATUS_POWER ? damage * 1.5f : damage;
}

/// Counts the blow before the target reacts: a kill that is then dodged counts too.
void set_HitKil_Cnt(Brawl& brawl, myHero& attacker, const myHero& target, float damage) {
    PlayerStrt_& player = attacker.m_Player;
    const int slot = attacker.m_iHistorySlot;
    const bool earns = attacker.m_iSide == SIDE_LEFT;

    ++player.hit_cnt[slot];
    ++player.rhit_cnt[slot];
    if (earns) ++brawl.m_iMatchScore;
    // Equality is a kill: 30 damage against 30 health goes on to the kill counters, 29 returns
    // here. The damage compared is the raw figure, before a shield or a guard takes its share.
    if (target.m_fHp > damage) return;

    ++player.kill_cnt[slot];
    ++player.rkill_cnt[slot];
    player.lv_xp_add += earns ? game().xp2x : attacker.m_iSide;
    if (earns) {
        brawl.m_iMatchGold += 5 + random(10);
        // This comes on top of the point already given for the hit, so a kill by the left side is
        // worth 11.
        brawl.m_iMatchScore += 10;
    }
}

/// Some fans never knock anybody flying; the cleaner, once grown, always does.
bool knocksAway(const myHero& attacker, bool asAnybodyElse) {
    // For the cleaner height decides alone, and asAnybodyElse is ignored. A false result does not
    // keep the target on his feet for certain: set_Hitted still sends him flying when the blow
    // empties his health.
    if (attacker.m_iRole == FAN_CLEANING) return attacker.m_iHeight == HEIGHT_TALL;
    return asAnybodyElse && !isOneOf(attacker.m_iRole, FAN_DRUNKEN, FAN_BUTCHER, FAN_ORANGE);
}

/// False when the target dodges.
bool strike(Brawl& brawl, myHero& attacker, myHero& target, const Blow& blow, bool knocks) {
    // This has to come first, because it compares the damage with the health the target had before
    // the wound.
    set_HitKil_Cnt(brawl, attacker, target, blow.damage);
    // Only this branch gives the target a chance to dodge or guard; the knock below is applied
    // without asking, hence its constant true.
    if (!knocksAway(attacker, knocks)) return set_Hitted(brawl, target, blow);
    save_CounterHitted(brawl, target, blow);
    return true;
}

void afterHit(Brawl& brawl, myHero& attacker, const myHero& target) {
    playHitSound();
    if (!isCarrying(attacker)) return;
    // The count on the fighter leads and the object's copy follows. A held count of 1 becomes 0 in
    // both places, which makes the object due for release below. A sweep comes through here once
    // per target hit, so hitting three costs three.
    brawl.m_pObjects[attacker.m_iHeldIndex].m_iDurability = --attacker.m_iHeldDurability;
    if (attacker.m_iHeldDurability < 1 && target.m_iRole != FAN_DEMO) release_MyObj(brawl, attacker);
}

void strikeBox(const myHero& attacker, myObjClass& box) {
    box.throw_Me(box.position(), box.m_fGroundY, attacker.m_fFacing, 0, objectRule(OBJ_ITEM_BOX).launch);
    // A blow with a carried object costs the box twice as much as a bare-handed one: a durability
    // of 4 lasts two such blows or four bare ones.
    box.m_iDurability -= isCarrying(attacker) ? 2 : 1;
    audio().playEffect("hit1-1.mp3");
}

// --- Punches, kicks and weapons

bool chk_CounterAttack(const myHero& attacker, const myHero& target) {
    const int blow = attacker.m_iComboCnt;
    // Somebody already in the air is launched again whatever the blow. Otherwise it takes the last
    // blow of a long enough combo: with combo.lv at 5 the fifth blow qualifies, while with
    // combo.lv at 4 the fourth does not.
    if (target.m_iState == ACT_FLY || (blow == attacker.m_Player.combo.lv && blow >= kFinisherCombo)) return true;
    return attacker.m_iState == ACT_DASH_ATTACK && oneIn(3);
}

bool drawsCritical(const myHero& attacker) {
    switch (attacker.m_iClass) {
        case CLASS_HERO: return oneIn(15);
        case CLASS_MERCENARY: return oneIn(20);
        case CLASS_ROSTER: return oneIn(25);
        default: return false;
    }
}

void showCritical(myHero& attacker, const myHero& target) {
    Sprite& mark = *attacker.m_pCriticalMark;
    // The mark is reused from one critical to the next. Without this, a sequence still running
    // would go on scaling and fading it against the new one.
    mark.stopAllActions();
    mark.setPosition(target.m_pRoot->x(), attacker.m_pShadow->y() + 120 * attacker.m_fUnit);
    // The sequence ends faded out and close to full size, so scale and opacity are put back before
    // the mark is shown again.
    mark.setScale(0);
    mark.setOpacity(255);
    mark.show();
    const auto swell = [&](float seconds, float size) { return act::scaleTo(seconds, size * attacker.m_fImageScale); };
    mark.run(act::sequence({swell(0.2f, 1.3f), swell(0.2f, 1.2f), swell(0.1f, 1.19f), act::fadeOut(0.1f)}));
}

/// The patch of ground that a blow covers, from just behind the attacker to the end of its range.
Box blowBox(const myHero& attacker) {
    const float unit = attacker.m_fUnit;
    Box box = Box::around(attacker.m_pShadow->position(), attacker.m_ptAttackRange + Point{0, 2 * unit});
    // Only the edge behind the attacker is moved; the one in front stays where the range put it.
    // Facing right with m_fLastX at 200 and a unit of 1, the left edge becomes 170.
    if (attacker.m_fFacing > 0) {
        box.left = attacker.m_fLastX - 30 * unit;
    } else {
        box.right = attacker.m_fLastX + 30 * unit;
    }
    return box;
}

/// Blows pass under somebody high in the air.
bool isAtBodyHeight(const myHero& attacker, const myHero& target) {
    // Half the attacker's own body plus two units: with a body 80 high and a unit of 1, a height
    // difference of 42 still connects and 43 does not.
    const float halfBody = bodySize(attacker).height / 2 + 2 * attacker.m_fUnit;
    return std::abs(target.m_pCamTarget->y() - attacker.m_pCamTarget->y()) <= halfBody;
}

void strikeFighters(Brawl& brawl, myHero& attacker, const Box& box) {
    // Drawn once for the whole call, so the targets struck in it share the result.
    const bool isCritical = drawsCritical(attacker);
    const int kind = attacker.m_iState == ACT_DASH_ATTACK ? attacker.m_iDashAttack : ACT_ATTACK;
    for (const auto& each : brawl.m_pFighters) {
        myHero& target = *each;
        // Blows are spent in the order of the fighter list, not by distance, so with one blow left
        // the first match takes it.
        if (attacker.m_iMultiHit < 1) return;
        if (!box.contains(target.m_pShadow->position()) || !canStrike(attacker, target, Threat::Blow)) continue;
        if (!isAtBodyHeight(attacker, target)) continue;

        // Worked out afresh for each target, because afterHit may release a worn-out object
        // between two of them. With power 20 and a swing of 5, a critical does (20 + 5) * 1.2 =
        // 30.
        const float power = attacker.m_fPower + (isCarrying(attacker) ? objectRule(attacker.m_iHeldObject).swing : 0);
        const float damage = withStatus(attacker, power, 0.9f) * (isCritical ? kCriticalFactor : 1);
        if (strike(brawl, attacker, target, {attacker.m_fFacing, damage, kind}, chk_CounterAttack(attacker, target))) {
            afterHit(brawl, attacker, target);
            if (isCritical) showCritical(attacker, target);
        }
        // A dodged blow is used up as well, since this stands outside the test of strike.
        --attacker.m_iMultiHit;
    }
}

// Boxes get what strikeFighters left of m_iMultiHit, so the order of the two calls gives fighters
// precedence. The area is taken by value and made 10 units deeper both ways, without touching the
// caller's.
void strikeBoxes(Brawl& brawl, myHero& attacker, Box box) {
    box.bottom -= 10 * attacker.m_fUnit;
    box.top += 10 * attacker.m_fUnit;
    for (myObjClass& object : brawl.m_pObjects) {
        if (attacker.m_iMultiHit < 1) return;
        if (!object.liesAs(OBJ_ITEM_BOX) || !box.contains(object.position())) continue;
        strikeBox(attacker, object);
        --attacker.m_iMultiHit;
    }
}

// --- Sweeps

Box sweepBox(const myHero& attacker, const Sweep& sweep) {
    // Ahead and behind change places with the facing. With 50 behind, 100 ahead, a unit of 1 and
    // the attacker at x 300, the area runs from 250 to 400 facing right and from 200 to 350 facing
    // left.
    const Point at = attacker.m_pShadow->position();
    const float unit = attacker.m_fUnit;
    const bool facesRight = attacker.m_fFacing > 0;
    return {at.x - (facesRight ? sweep.behind : sweep.ahead) * unit,
            at.x + (facesRight ? sweep.ahead : sweep.behind) * unit, at.y - sweep.halfDepth * unit,
            at.y + sweep.halfDepth * unit};
}

/// Rosin in the eyes and the smell of the dance last longer when they come from a master.
void afflict(const myHero& attacker, myHero& target, int code) {
    const bool isHero = attacker.m_iClass == CLASS_HERO;
    if (code == ATK_THROW_ROSIN) target.m_iRosinTime = isHero && attacker.m_iType == TYPE_TEAM_8 ? 420 : 240;
    // The smell and the slowness start with the same time and overwrite what was left of an
    // earlier dose. While the slow time lasts, withStatus weakens the victim's own attacks.
    if (code == ATK_HURRAY_DANCE) target.m_iHurrayTime = target.m_iSlowTime = isHero ? 420 : 240;
}

bool sweepKnocks(int code, const myHero& target) {
    if (code == ATK_THROW_ROSIN) return false;
    // Health here is what the target had before this sweep, so the first test catches somebody
    // already knocked out. The four listed attacks leave a living target to set_Hitted, where he
    // may dodge or guard.
    return target.m_fHp <= 0 || !isOneOf(code, ATK_CRAZY_PUNCH, ATK_POWER_UP, ATK_HURRAY_DANCE, ATK_GUN);
}

// --- When the tests run

/// The skills that shoot let go of their ball, once.
void shoot(Brawl& brawl, myHero& attacker, int code) {
    if (!isOneOf(code, ATK_THROW_LIGHTNING_BALL, ATK_THROW_HOTTY_BALL, ATK_GUN)) return;
    // This draw comes before the live test below, so extra lightning may strike near the attacker
    // on each step that reaches it, not just on the one that lets go of the ball.
    if (code == ATK_THROW_LIGHTNING_BALL && oneIn(3)) {
        const Point offset{brawl.field.randomSpread(180), brawl.field.randomSpread(150)};
        brawl.hazards.set_Lightning(attacker.m_pRoot->position() + offset, attacker.m_iSide);
    }
    if (attacker.m_iAttackLive != 1) return;
    if (code == ATK_GUN) audio().playEffect("bat-gun.mp3");
    throw_MySpecialObj(brawl, attacker);
    // This makes the shot happen once. A special attack keeps coming back here while its state
    // lasts, because Char_Collision_Ctrl does not ask whether it is live.
    attacker.m_iAttackLive = 0;
}

void landAttack(Brawl& brawl, myHero& attacker) {
    const int signal = attacker.get_AttackPoint();
    const int code = runningAttack(attacker);
    const bool hurtsThroughout =
        isOneOf(code, ATK_BAT_SPIN, ATK_RIGHT_BAT_SPIN, ATK_LEFT_TACKLE, ATK_HURRAY_DANCE, ATK_CRAZY_PUNCH);
    // Most attacks count only on the steps that signal a strike or a release; the listed ones go
    // on to the tests on whatever signal.
    if (!hurtsThroughout && !isOneOf(signal, ATTACK_STRIKE, ATTACK_RELEASE)) return;

    shoot(brawl, attacker, code);
    if (attacker.m_iState == ACT_SPECIAL_ATTACK) return chk_Special_Atk_Collision(brawl, attacker);

    chk_Attck_Collision(brawl, attacker);
    if (signal == ATTACK_RELEASE) {
        // Thrown after the test, so that a blow landing on the release step is still struck with
        // the object in hand.
        throw_MyObj(brawl, attacker);
        attacker.m_iComboCnt = 1;
    }
}

void landDash(Brawl& brawl, myHero& attacker) {
    const int signal = attacker.get_AttackPoint();
    const DashRule& dash = dashRule(attacker.m_iDashAttack);
    const auto isFastEnough = [&](float velocity, float drag) {
        // Speed is measured along the direction of the drag, so one threshold serves both ways.
        // With hurtsAbove at 3 and a unit of 1, a velocity of -4 under a negative drag counts as 4
        // and hurts, while 2 under a positive drag does not.
        return (drag >= 0 ? velocity : -velocity) >= dash.hurtsAbove * attacker.m_fUnit;
    };

    const Point velocity = attacker.m_ptVelocity;
    const Point drag = attacker.m_ptAccel;
    const bool hurts = dash.jumps() ? signal >= ATTACK_IDLE && isFastEnough(velocity.y, drag.y)
                                    : signal >= ATTACK_STRIKE && isFastEnough(velocity.x, drag.x);
    // ATK_RIGHT_STRGT skips both the signal and the speed test, and strikes on each live step.
    if (hurts || dash.code == ATK_RIGHT_STRGT) chk_Attck_Collision(brawl, attacker);
}

} // namespace

void Brawl::Char_Collision_Ctrl() {
    for (const auto& each : m_pFighters) {
        myHero& fighter = *each;
        if (!isOnField(fighter)) continue;
        const bool isLive = fighter.m_iAttackLive != 0;
        // A special attack is handed on even when it is no longer live; ordinary attacks and
        // dashes need m_iAttackLive.
        if (fighter.m_iState == ACT_SPECIAL_ATTACK || (fighter.m_iState == ACT_ATTACK && isLive)) {
            landAttack(*this, fighter);
        } else if (fighter.m_iState == ACT_DASH_ATTACK && isLive) {
            landDash(*this, fighter);
        }
    }
}

void chk_Attck_Collision(Brawl& brawl, myHero& attacker) {
    const int code = runningAttack(attacker);

    // The heaviest attacks get a second go at whoever dodges the first.
    if (isOneOf(code, ATK_LEFT_PARKICK, ATK_LEFT_ORYUKEN, ATK_RIGHT_SUMKICK, ATK_LEFT_FLY_KICK, ATK_EARTHQUAKE,
                ATK_RIGHT_SINJANG)) {
        chk_Special_Atk_Collision(brawl, attacker);
    }
    const bool sweeps = movesTheBody(code) || isOneOf(code, ATK_RIGHT_SINJANG, ATK_CRAZY_PUNCH);
    // In a dash these attacks go on to the blow test below instead, where m_iMultiHit limits them.
    if (sweeps && attacker.m_iState != ACT_DASH_ATTACK) return chk_Special_Atk_Collision(brawl, attacker);

    // A bare-handed blow is struck from a firm stand.
    if (attacker.m_iState == ACT_ATTACK && !attacker.m_bHolding) set_RegularUniqueAttack(brawl.field, attacker, code);
    // blowBox reads the attacker's range, so it has to come after this call.
    resetRange(brawl.field, attacker);
    const Box box = blowBox(attacker);
    strikeFighters(brawl, attacker, box);
    strikeBoxes(brawl, attacker, box);
}

void chk_Special_Atk_Collision(Brawl& brawl, myHero& attacker) {
    const int code = runningAttack(attacker);
    const bool isMasterDance = code == ATK_HURRAY_DANCE && attacker.m_iRole == CHAR_MERCENARY_4;
    const Sweep& sweep = isMasterDance ? kMasterDance : attackRule(code).sweep;
    const Box box = sweepBox(attacker, sweep);
    // With a factor of 0.5, a power of 40 and a fixed 10 this gives 30, and a slowed attacker
    // brings it down to 24 on the next line.
    const float damage = sweep.powerFactor * attacker.m_fPower + sweep.fixedDamage;
    Blow blow{attacker.m_fFacing, withStatus(attacker, damage, 0.8f), code};

    for (const auto& each : brawl.m_pFighters) {
        myHero& target = *each;
        if (!box.contains(target.m_pShadow->position()) || !canStrike(attacker, target, Threat::Sweep)) continue;
        if (isCarrying(attacker)) blow.damage *= kCarriedSweepFactor;

        // There is no dodging a cloud of rosin.
        if (!strike(brawl, attacker, target, blow, sweepKnocks(code, target)) && code != ATK_THROW_ROSIN) continue;
        // Rosin gets here after a dodge too: the target loses no health, but his eyes still
        // suffer.
        afflict(attacker, target, code);
        afterHit(brawl, attacker, target);
    }

    if (code == ATK_THROW_ROSIN) return;
    for (myObjClass& object : brawl.m_pObjects) {
        // m_iMultiHit plays no part here, so one sweep strikes as many boxes as lie in its area.
        if (object.liesAs(OBJ_ITEM_BOX) && box.contains(object.position())) strikeBox(attacker, object);
    }
}

void shakeAndSweep(Brawl& brawl, myHero& attacker) {
    brawl.listener.shake_Ground();
    chk_Special_Atk_Collision(brawl, attacker);
}

} // namespace mv::match
