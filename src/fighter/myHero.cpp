/*
 * Builds a fighter on the shared rig figure, reports its attack's progress to the match and lays
 * out each drawn frame. The constructor clears the state; set_HeroInit then settles the type
 * first, because the move set and the look are both chosen by it, and builds the sprites before
 * the parts that hang on them. During an attack, get_AttackPoint turns the figure's m_iFinished
 * and m_iHitNow into AttackPoint values. Drawing lays out the base figure first, then the gauge
 * and the overlays.
 */
#include "fighter/myHero.h"

#include <cmath>

#include "engine/Director.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "rig/MoveSets.h"
#include "rig/Profile.h"
#include "rig/World.h"
#include "state/Characters.h"
#include "state/GameData.h"

namespace mv {
namespace {

constexpr rig::ObjectArt kObjects[] = {
    {OBJ_FIRE_BALL, 1, 3}, {OBJ_LIGHTNING_BALL, 1, 4}, {OBJ_BASIC_BAT, 2, 2}, {OBJ_NEEDLE_BAT, 2, 4},
    {OBJ_HEAVY_BAT, 2, 5}, {OBJ_MECHA_BAT, 2, 6},      {OBJ_BRIBE, 100, 2},
};

constexpr rig::ObjectGrip kGrips[] = {
    {OBJ_BALL, OBJ_LIGHTNING_BALL, {0.5f, 0.5f}, {27, 18}, 0, true},
    {OBJ_MACHINEGUN, OBJ_MACHINEGUN, {0.5f, 0.5f}, {65, 32}, 10},
};

constexpr rig::Profile kProfile{
    .leftShoulder = {80, 61},
    .rightShoulder = {0, 65},
    .shadowAnchorX = 0.5f,
    .childFootScale = 1,
    .runsByState = false,
    .hiredBadgeShowsTeam = true,
    .objects = kObjects,
    .grips = kGrips,
};

// A look that already has this cap keeps it in SetImage, whatever side the squad is on.
constexpr int kCatcherCap = 3;

/// A pose unit to go by until the build gives the match's own: finer on a smaller window.
float unitForWidth(float width) {
    // Must come before the broader tests: 1850 gives 3 here but would give 2 below, and 1920 would
    // give 4. The bounds are exclusive, so 1800 gives 2 and 2000 gives 4.
    if (width > 1800 && width < 2000) return 3;
    if (width < 800) return 1;
    return width < 1920 ? 2 : 4;
}

} // namespace

myHero::myHero() : Figure(kProfile) {
    reset_Hero(0);
}

void myHero::reset_Hero(int /*kind*/) {
    // Overwriting the two state bases resets all their fields at once. What myHero declares
    // itself, such as m_iRosterSide, is untouched, so where a field is declared decides whether it
    // survives.
    static_cast<rig::FigureState&>(*this) = {};
    static_cast<fighter::FighterState&>(*this) = {};
    m_overlays.rewind();
    m_fUnit = unitForWidth(director().windowSize().width);
}

void myHero::set_HeroInit(Node& layer, int type, int id, int grade, int typeOfTeam) {
    m_iType = isMercenary(id) ? characterType(id, 0) : type;
    m_iTeam = typeOfTeam - TYPE_TEAM_1 + 1;
    m_iGrade = grade;
    const bool inWorld = isInWorld(layer);
    m_fUnit = inWorld ? kWorldUnit : game().resolutionFactor;
    m_fImageScale = inWorld ? worldPictureScale() : game().uiScale;

    init_info(id);
    SetImage(id);
    buildSprites(layer, 0, true);
    if (m_iType == TYPE_MODEL) m_pCap->setVisible(m_iVariant == VARIANT_1);
    m_pShadow->setScale(2 * m_fSize * m_fImageScale);
    // Smaller fighters get larger objects: size 0.8 at image scale 1 gives 1.2, and size 1 gives 1
    // at any image scale.
    for (Sprite* object : {m_pWeapon, m_pAltWeapon}) object->setScale((1 - m_fSize) * m_fImageScale + 1);

    buildMarks();
    buildGauge();
    buildNameBox(id);
    m_overlays.build(*this);
    reset_Animation();
    draw();
}

void myHero::init_info(int id) {
    const rig::MoveSet* moves = rig::findMoveSet(m_iType, id);
    if (!moves) return;
    init_att(*moves);
    m_iTargetPriority = moves->targetPriority;

    // Every other match, a team's hero opens his combo with a jab.
    if (m_iType < TYPE_JUDGE && id == CHAR_TEAM_HERO && random(20000) % 2 == 0) m_iComboChain[0] = ATK_LEFT_JAP;
    if (m_iType == TYPE_MERCENARY_7 || m_iType == TYPE_ROBOT) m_iRole = id;
}

void myHero::SetImage(int id) {
    takeLook(id, false);
    // Reads m_iRosterSide, which must therefore be set before set_HeroInit. Side 1 wears cap 1,
    // any other value cap 2.
    if (isTeamType() && m_Look.cap != kCatcherCap && m_iPosition >= 1 && m_iPosition <= POSITION_PITCHER) {
        m_Look.cap = m_iRosterSide == 1 ? 1 : 2;
    }
    m_iRangeType = m_iType <= TYPE_JUDGE ? m_Look.head : -1;
}

void myHero::reset_Animation() {
    Figure::reset_Animation();
    m_bAttackArmed = false;
    m_fGaitSpeed = 1;
}

// The finish signal outranks the hit signal. Finish 1 also resets the animation, while 10 and 20
// leave the figure as it is. Hit signals are not AttackPoint values: signal 2 returns
// ATTACK_RELEASE (100), and signal 10 returns ATTACK_FOLLOW_THROUGH (2).
int myHero::get_AttackPoint() {
    switch (m_iFinished) {
        case 1: reset_Animation(); return ATTACK_OVER;
        case 10: return ATTACK_OVER;
        case 20: return ATTACK_DROP_KICK_OVER;
        default: break;
    }
    switch (m_iHitNow) {
        case 0:
        case 13: return ATTACK_IDLE;
        case 1: return ATTACK_STRIKE;
        case 2: return ATTACK_RELEASE;
        case 10: return ATTACK_FOLLOW_THROUGH;
        case 12: return ATTACK_OVER;
        default: return ATTACK_HELD;
    }
}

void myHero::getObject(int kind, int index, int durability) {
    m_iHeldIndex = index;
    m_iHeldDurability = durability;
    receive(kind);
}

void myHero::skillObject(int kind) {
    // The range test relies on the bats' order in the object enum.
    const bool isWeapon = (kind >= OBJ_NEEDLE_BAT && kind <= OBJ_MECHA_BAT) || kind == OBJ_MACHINEGUN;
    hold(kind, isWeapon ? kind : OBJ_BALL);
}

int myHero::CatchCheck() const {
    return m_iHeldObject == OBJ_MACHINEGUN ? 1 : Figure::CatchCheck();
}

void myHero::CatchTwoHand() {
    if (CatchCheck() != 1) return;
    if (m_iHeldObject == OBJ_MACHINEGUN) {
        setPose(rig::SLOT_LHAND, {-12, 8}, 120);
        setPose(rig::SLOT_RHAND, {-2, 3}, 80);
        restack(rig::SLOT_LHAND, 0);
    } else if (m_iType == TYPE_LOSER) {
        setPose(rig::SLOT_LHAND, {30, 40}, -60);
        setPose(rig::SLOT_RHAND, {10, 40}, -90);
    } else {
        Figure::CatchTwoHand();
    }
}

void myHero::DeadStatus() {
    Figure::DeadStatus();
    m_pSelectRing->setVisible(false);
    m_pNameBox->setVisible(false);
}

void myHero::playStatus() {
    m_overlays.step(*this);
}

void myHero::scaleFigure() {
    // The tombstone takes the shadow's place, and is not drawn at half size as the shadow is.
    const float shadowScale = m_fImageScale * m_fSize * (m_iState == ACT_DEAD ? 1 : 2);
    m_pRoot->setScale(facingSign() * m_fSize, m_fSize);
    scaleShadow(shadowScale, m_iState == ACT_DEAD);

    // Objects look the same size in anybody's hand.
    m_pAltWeapon->setScale(2 - m_fSize);
    // The weapon keeps its current scale during ATK_BIG_BAT, unless the state is ACT_IDLE_EVENT.
    if (!isRunningAttack(ATK_BIG_BAT) || m_iState == ACT_IDLE_EVENT) m_pWeapon->setScale(2 - m_fSize);
}

Point myHero::robotShift() const {
    if (m_iGrade < 6) return {};
    // Cut to a whole number: grade 8 with unit 3 and image scale 2 gives 63 / 2, so 31.
    return {std::trunc((m_iGrade >= 8 ? 21 : 15) * m_fUnit / m_fImageScale), m_iGrade >= 9 ? 6.0f : 0.0f};
}

void myHero::draw() {
    Figure::draw();
    layOutGauge();
    m_overlays.layOut(*this);
}

} // namespace mv
