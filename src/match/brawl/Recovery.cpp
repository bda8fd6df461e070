#include "match/brawl/Recovery.h"

#include "engine/Audio.h"
#include "match/brawl/Attacks.h"
#include "match/brawl/Body.h"
#include "match/brawl/Crowd.h"
#include "match/brawl/Movement.h"
#include "match/brawl/States.h"
#include "state/Levels.h"

namespace mv::match {
namespace {

constexpr int kBounces = 2;
constexpr int kDownTime = 30;
constexpr int kInjuryDays = 6;

/// A player strikes back out of a reaction one time in so many. The odds are the sum of these.
struct PayBackOdds {
    int whileFresh;   ///< with more than half its hit points
    int veteranLevel; ///< above this level ...
    int veteranBase;  ///< ... this less the level
    int hero[3];      ///< aggressive, normal, defensive
    int mercenary[3];
    int roster[3];   ///< clean-up batter and catcher, top of the order, the rest
    int robotMisses; ///< the challenge robot instead fails to one time in so many
};

constexpr PayBackOdds kAfterReel{3, 8, 6, {8, 10, 12}, {10, 12, 14}, {25, 45, 50}, 10};
constexpr PayBackOdds kAfterGuard{3, 8, 6, {10, 15, 20}, {15, 18, 21}, {25, 30, 35}, 5};
constexpr PayBackOdds kAfterFall{2, 5, 5, {7, 8, 9}, {7, 9, 12}, {25, 35, 40}, 10};

/// My own players mostly leave the striking back to me.
constexpr int kMyGuardOdds = 15;

/// The one mercenary who never lets a blow go unanswered.
bool isVengeful(const myHero& fighter) {
    return fighter.m_iRole == CHAR_MERCENARY_3;
}

int formOdds(const myHero& fighter, const PayBackOdds& odds) {
    const int level = fighter.m_Player.lv;
    return (fighter.m_fHp > fighter.m_fMaxHp / 2 ? odds.whileFresh : 0) +
           (level > odds.veteranLevel ? odds.veteranBase - level : 0);
}

int classOdds(const myHero& fighter, const PayBackOdds& odds) {
    constexpr int kCleanUp = 4;
    const int temper = byTendency(fighter, 0, 1, 2);
    if (fighter.m_iClass == CLASS_HERO) return odds.hero[temper];
    if (fighter.m_iClass == CLASS_MERCENARY) return odds.mercenary[temper];
    if (isOneOf(fighter.m_iPosition, kCleanUp, POSITION_CATCHER)) return odds.roster[0];
    return odds.roster[fighter.m_iPosition < kCleanUp ? 1 : 2];
}

/// How a fighter answers at the end of a reaction.
enum class Reply { Recover, PayBack, Stand };

Reply reply(bool paysBack) {
    return paysBack ? Reply::PayBack : Reply::Recover;
}

Reply drawsPayBack(const Brawl& brawl, const myHero& fighter, const PayBackOdds& odds) {
    const bool isMercenary = fighter.m_iClass == CLASS_MERCENARY;
    if (brawl.m_iKind == MATCH_R2B2 && isMercenary) {
        // In the robot's challenge only the robot answers; any other hired hand stays as he is until struck again.
        if (!isRobot(fighter) || fighter.m_iSide != SIDE_RIGHT) return Reply::Stand;
        return reply(!oneIn(odds.robotMisses));
    }

    const bool hasGuarded = fighter.m_iState == ACT_GUARD;
    if (brawl.isBetSide(fighter.m_iSide) && !(hasGuarded && isMercenary)) return Reply::Recover;
    const int base = hasGuarded && brawl.isMine(fighter.m_iSide) ? kMyGuardOdds : formOdds(fighter, odds);
    return reply(isVengeful(fighter) || oneIn(base + classOdds(fighter, odds)));
}

/// The umpire hits back only in the games of teams above some level.
void umpireReacts(Brawl& brawl, myHero& umpire, int lenientUpTo) {
    if (brawl.m_Team1.lv > lenientUpTo && oneIn(3)) {
        set_PayBack(brawl, umpire);
    } else {
        Choose_Next_Status(brawl.field, umpire);
    }
}

void carryOn(const Field& field, myHero& fighter) {
    if (isSideJudge(fighter)) {
        set_JudgeRun(field, fighter, -fighter.m_fFacing);
    } else {
        Choose_Next_Status(field, fighter);
    }
}

void Hitted_After_Status(const Field& field, myHero& fighter) {
    halt(fighter);
    fighter.reset_Animation();
    carryOn(field, fighter);
}

Reply risesFighting(const Brawl& brawl, const myHero& fighter) {
    if (isSideJudge(fighter) || fighter.m_iRole == FAN_CLEANING) return Reply::Recover;
    if (fighter.m_iRole == FAN_BUTCHER) return reply(oneIn(3));
    return fighter.m_iSide == SIDE_LEFT ? reply(isVengeful(fighter)) : drawsPayBack(brawl, fighter, kAfterFall);
}

void getUp(Brawl& brawl, myHero& fighter) {
    if (isHeadJudge(fighter)) return umpireReacts(brawl, fighter, 1);
    if (startsGrowing(fighter)) return;
    if (fighter.m_iRole == FAN_ORANGE) {
        fighter.m_iFollowTime = kFrenzyTime;
        return Attck_After_Status(brawl, fighter);
    }
    const Reply answer = risesFighting(brawl, fighter);
    if (answer == Reply::Stand) return;
    if (answer == Reply::Recover) return carryOn(brawl.field, fighter);

    // Being floored makes the challenge robot think of its skills.
    if (brawl.m_iKind == MATCH_R2B2 && isRobot(fighter) && !oneIn(3)) fighter.m_iSkillThinkTime = 0;
    set_PayBack(brawl, fighter);
}

std::string_view deathCry(const myHero& fighter) {
    switch (fighter.m_iClass) {
        case CLASS_HERO: return "hero-die.mp3";
        case CLASS_MERCENARY: return fighter.m_iRole == CHAR_MERCENARY_6 ? "female-die.mp3" : "mercenary-die.mp3";
        case CLASS_JUDGE: return "jud-die.mp3";
        default: return "die.mp3";
    }
}

/// A knock-out wears a player down, and injures one who was worn already.
void payForKnockOut(PlayerStrt_& player, bool losesCondition) {
    if (losesCondition) player.condition -= 10 + random(7);
    if (player.condition < 1) {
        player.condition = 0;
        player.season_out = 1;
    }
    if (player.condition <= MAX_CONDITION(player.lv) / 2) {
        int* const injuries[] = {&player.back_wounded, &player.arm_wounded, &player.leg_wounded};
        *injuries[random(3)] += kInjuryDays;
    }
}

void die(const Brawl& brawl, myHero& fighter) {
    fighter.m_iBuff = kNothing;
    fighter.m_iState = ACT_DEAD;
    fighter.m_pShadow->setOpacity(255);
    audio().playEffect(deathCry(fighter));
    if (fighter.m_iSide == SIDE_LEFT && isPlayer(fighter)) payForKnockOut(fighter.m_Player, !brawl.m_bWatched);
}

void answerBlow(Brawl& brawl, myHero& fighter, Reply answer) {
    if (answer == Reply::PayBack) set_PayBack(brawl, fighter);
    if (answer == Reply::Recover) Hitted_After_Status(brawl.field, fighter);
}

} // namespace

void do_Hitted(Brawl& brawl, myHero& fighter) {
    if (!hasHalted(fighter)) return;
    if (isHeadJudge(fighter)) return umpireReacts(brawl, fighter, 1);
    if (startsGrowing(fighter)) {
        audio().playEffect("mario-up.mp3");
        return;
    }

    const Reply answer = brawl.isMine(fighter.m_iSide) ? reply(isVengeful(fighter))
                         : isPlayer(fighter)           ? drawsPayBack(brawl, fighter, kAfterReel)
                                                       : Reply::Recover;
    answerBlow(brawl, fighter, answer);
}

void do_Guarding(Brawl& brawl, myHero& fighter) {
    if (fighter.m_iGuardTime > 0) return;
    fighter.reset_Animation();
    if (isHeadJudge(fighter)) return umpireReacts(brawl, fighter, 3);
    if (startsGrowing(fighter)) return;

    answerBlow(brawl, fighter, isPlayer(fighter) ? drawsPayBack(brawl, fighter, kAfterGuard) : Reply::Recover);
}

void do_Escape(const Field& field, myHero& fighter) {
    if (hasHalted(fighter)) Hitted_After_Status(field, fighter);
}

void do_LightningHitted(const Field& field, myHero& fighter) {
    if (fighter.m_iLightningTime < 1 && !startsGrowing(fighter)) Hitted_After_Status(field, fighter);
    --fighter.m_iLightningTime;
}

void do_Fly(myHero& fighter) {
    if (fighter.m_pRoot->y() > fighter.m_pShadow->y()) return;

    Point& velocity = fighter.m_ptVelocity;
    if (fighter.m_iBounce < kBounces) {
        ++fighter.m_iBounce;
        velocity.x /= 2;
        if (velocity.y < 0) velocity.y /= -2;
        return;
    }
    fighter.m_iState = ACT_DOWN;
    fighter.m_iBounce = 0;
    fighter.m_iGuardTime = kDownTime;
    velocity = {};
    fighter.m_pRoot->setY(fighter.m_pShadow->y());
    fighter.reset_Animation();
}

void do_Down(Brawl& brawl, myHero& fighter) {
    fighter.m_iAttackDelay = 0;
    fighter.m_iWaitTime = 0;
    if (fighter.m_iGuardTime < 1) {
        fighter.m_iGuardTime = kDownTime;
        fighter.reset_Animation();
        if (fighter.m_fHp > 0) {
            getUp(brawl, fighter);
        } else {
            die(brawl, fighter);
        }
    }

    // The computer's players never run out of condition for good.
    PlayerStrt_& player = fighter.m_Player;
    if (!brawl.isMine(fighter.m_iSide) && player.condition < 1) player.condition = MAX_CONDITION(player.lv) * 2 / 3;
}

void do_Dead(myHero& fighter) {
    if (fighter.m_iGuardTime > 0) return;
    fighter.m_pBatchNode->hide();
    fighter.m_iPresence = PRESENCE_GONE;
}

} // namespace mv::match
