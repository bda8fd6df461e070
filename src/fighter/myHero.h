#pragma once

#include <array>

#include "fighter/StatusOverlays.h"
#include "rig/Figure.h"
#include "state/Records.h"

namespace mv {

/// What `myHero::get_AttackPoint` tells the match about the running attack.
enum AttackPoint : int {
    ATTACK_DROP_KICK_OVER = -3,
    ATTACK_OVER = -2,
    ATTACK_HELD = -1, ///< nothing; a jump stays on the ground
    ATTACK_IDLE = 0,  ///< nothing; a jump takes off
    ATTACK_STRIKE = 1,
    ATTACK_FOLLOW_THROUGH = 2,
    ATTACK_RELEASE = 100, ///< the held object leaves the hand
};

namespace fighter {

/// A fighter's own start values on top of the figure's, to which `reset_Hero` puts it back.
struct FighterState {
    int m_iRangeType = 0;
    int m_iPresence = 0; ///< -1 waiting off the field, 0 sent in, 1 and more on the field, -2 gone
    bool m_bSelected = false;
    float m_fBaseSpeed = 0;
    float m_fSpeed = 0; ///< of its movement; the animation's is `m_fAniSpeed`
    float m_fPower = 0;
    float m_fHp = 0;
    float m_fMaxHp = 0;

    // --- Getting about

    float m_fLastX = 0; ///< the root's x after the last move
    float m_fGroundY = 0;
    Point m_ptAccel;
    int m_iBounce = 0;
    Point m_ptWanderTarget;
    int m_iWanderTime = 0;
    Point m_ptFollowRange; ///< half the box in which it looks for targets; with x 0 it never follows
    int m_iFollowTime = 0;
    int m_iFollowTarget = 0;
    int m_iFollowKind = 0;
    std::array<Point, 3> m_ptWaypoint{};
    int m_iWaypointIdx = 0;
    std::array<int, 8> m_iTargetPriority{};
    int m_iAimTime = 0;

    // --- Fighting

    bool m_bAttackArmed = false; ///< an attack has been chosen and not yet released
    int m_iAttackLive = 0;
    int m_iComboTime = 0;
    int m_iMultiHit = 1;
    int m_iAttackDelay = 0;
    Point m_ptAttackRange;
    Point m_ptReach;
    Point m_ptKnockScale;
    int m_iHoldMode = 0;
    int m_iHeldIndex = 0; ///< of the carried object, in the match's list
    int m_iHeldDurability = 0;

    // --- Skills

    int m_iBasicSkillOn = 0;
    int m_iSkillThinkTime = 0; ///< until a computer's hero next considers a skill
    int m_iPendingSkill = 0;
    int m_iSkillCoolTime = 0;
    int m_iSpecialFollow = 0;
    int m_iSkillStep = 0;

    // --- Timers in logic steps, which the match counts down

    int m_iWaitTime = 0;
    int m_iGuardTime = 0;
    int m_iRestTime = 0;
    int m_iLightningTime = 0;
    int m_iWrestlerTime = 0;
    int m_iSlowTime = 0;
    int m_iFastTime = 0;
    int m_iStopTimer = 0;
    int m_iChaosTimer = 0;
    int m_iBuffTime = 0;

    // --- What the overlays show

    int m_iBuff = 0; ///< STATUS_POWER, STATUS_SPEED or STATUS_HEALTH; anything else is none
    int m_iAggroTime = 0;
    int m_iRosinTime = 0;
    int m_iHurrayTime = 0;
    int m_iStopView = 0;
    int m_iChaosView = 0;
};

} // namespace fighter

/// A body on the brawl field. The match drives it by writing its fields and calling `Play_Animation` once a logic
/// step. A new fighter is in its start state: set `m_iSide` and `m_iRosterSide`, then call `set_HeroInit`.
class myHero : public rig::Figure, public fighter::FighterState {
public:
    /// A new fighter has had its `reset_Hero`.
    myHero();

    /// Back to a new fighter's start values, sprites, side, squad and record aside. `kind` is not used.
    void reset_Hero(int kind);

    /// Builds the figure, at rest, on a new batch node in `layer`. `id` is a CharacterId, or look 1 or 2 of an umpire
    /// or fan; a hired character's id brings its own type. `typeOfTeam` is the type of the team that it fights for.
    void set_HeroInit(Node& layer, int type, int id, int grade, int typeOfTeam);

    /// Marks or unmarks the fighter that the player controls.
    void SelectCharacter(bool on);

    /// Reads the running attack's signals, as an AttackPoint; an ordinary attack that is over goes back to rest.
    int get_AttackPoint();

    /// Shows hit spark 1, 2 or 3; the match colours, scales and places it.
    void hitted_effect(int number);

    void reset_Animation() override;
    void draw() override;
    void getObject(int kind, int index = 0, int durability = 0) override;
    void skillObject(int kind) override;
    int CatchCheck() const override;
    void CatchTwoHand() override;
    void DeadStatus() override;

    // --- Who it is

    PlayerStrt_ m_Player{}; ///< a working copy, written back when the match ends
    int m_iHistorySlot = 0; ///< this match's place in the record's seven-game histories
    int m_iRole = 0;        ///< CharacterId of a player, FanKind of a fan
    int m_iRosterSide = 0;  ///< 1 or 2: its squad's side of the day's pairing, which chooses the cap

    // --- Sprites

    Sprite* m_pCamTarget = nullptr; ///< unseen; the camera follows it, and it carries name box and gauge
    Sprite* m_pCriticalMark = nullptr;
    Sprite* m_pHitEffect = nullptr;
    Sprite* m_pSelectRing = nullptr;
    Sprite* m_pNameBox = nullptr;
    Sprite* m_pHpBar = nullptr;
    Sprite* m_pHpFrame = nullptr; ///< the fill, on the bar
    Sprite* m_pHpIcon = nullptr;
    fighter::StatusOverlays m_overlays;

private:
    void init_info(int id);
    void SetImage(int id);
    void buildMarks();
    void buildGauge();
    void buildNameBox(int id);
    void layOutGauge();

    void playRoutine() override;
    void playState();
    void playShowOff();
    void playStatus() override;
    void scaleFigure() override;
    Point robotShift() const override;
};

} // namespace mv
