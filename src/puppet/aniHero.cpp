/*
 * Adapts the shared rig figure to the screens outside the match. set_HeroInit removes the old
 * sprites, settles who the character is, builds the new sprites and puts them at rest, in that
 * order, since each step uses the one before. After that, the overrides adjust the rig's scaling,
 * drawing, dropping of objects and status for these puppets.
 */
#include "puppet/aniHero.h"

#include <algorithm>
#include <cmath>

#include "engine/Sprite.h"
#include "rig/MoveSets.h"
#include "rig/Profile.h"
#include "rig/Skin.h"
#include "state/Characters.h"
#include "state/GameData.h"

namespace mv {
namespace {

constexpr rig::ObjectArt kObjects[] = {
    {OBJ_NEEDLE_BAT, 2, 2}, {OBJ_BRIBE, 100, 1}, {OBJ_PROP_99, 99, 1}, {OBJ_BARBELL, 200, 1}};

constexpr rig::ObjectGrip kGrips[] = {
    {OBJ_BALL, OBJ_HEAVY_BALL, {0.5f, 0.5f}, {27, 18}, 0, true},
    {OBJ_MACHINEGUN, OBJ_MACHINEGUN, {0.5f, 0.5f}, {40, 5}, 80},
    {OBJ_BRIBE, OBJ_BRIBE, {0.5f, 0.5f}, {40, 30}},
    {OBJ_PROP_99, OBJ_PROP_99, {0.5f, 0}, {10, 40}, 160},
    {OBJ_BARBELL, OBJ_BARBELL, {0.5f, 0}, {-5, 55}, 175},
};

constexpr rig::Profile kProfile{
    .leftShoulder = {90, 61},
    .rightShoulder = {5, 65},
    .shadowAnchorX = 0.45f,
    .childFootScale = 0.6f,
    .runsByState = true,
    .hiredBadgeShowsTeam = false,
    .objects = kObjects,
    .grips = kGrips,
};

constexpr int kBatchZ = 2;

/// A gait speed from here up is the screen's for good; a lower one lasts for one step.
constexpr float kLastingGaitSpeed = 3;

/// The codes during which a team player keeps hold of his object.
constexpr int kCodesWithObject[] = {ATK_POWER_SWING, ANI_CARRY_RUN,    ANI_EVENT_TROPHY,
                                    ANI_EVENT_MAKET, ANI_EVENT_BARBEL, ANI_RIGHT_THROW_MINI};

} // namespace

aniHero::aniHero() : Figure(kProfile) {
    reset_Hero();
}

void aniHero::reset_Hero() {
    m_iAniCode = ACT_WAIT;
    m_iMoveMode = MOVE_WALK;
    m_fSpeed = 1;
    m_fGaitSpeed = 1;
    m_iSide = 1;
    m_iTeam = 1;
    m_iComboCnt = 1;
    m_iEffectCount = 0;
    m_iAfterImage = rig::AFTERIMAGE_NONE;
    m_iRobotHeadCnt = 0;
    // Phase 6 is also the one that the blows of the running game go back to when they end.
    m_iPunchPhase = 6;
    m_bHolding = false;
    m_bIdleChosen = false;
    m_iDrawShift = {};
    m_ptDrawOffset = {};
}

void aniHero::set_HeroInit(Node& layer, int image, int grade, int kind, int attach, int team) {
    removeSprites();
    m_fImageScale = game().uiScale;
    m_iPunchPhase = 6;
    m_bDeadDone = false;
    m_bHolding = false;
    // A hired character's type follows from its id and team, anybody else's from `kind`.
    becomeCharacter(image, grade, isMercenary(image) ? characterType(image, team) : teamType(kind), team);

    buildSprites(layer, kBatchZ, attach != SCENE_STATS && attach != SCENE_INFO && attach != SCENE_TRAIN_PLAYER);
    // The badge is a child of the head, so it has to be made again after each build, and before
    // reset_Position, which uses it.
    m_pHeadBadge = &m_pHead->add<Sprite>(6);
    m_pHeadBadge->setAnchor({0.5f, 0});
    reset_Animation();
    reset_Position();
}

void aniHero::becomeCharacter(int image, int grade, int type, int team) {
    m_iType = type;
    m_iGrade = grade;
    m_iTeam = team;
    m_fUnit = game().resolutionFactor;
    m_fScale = 1;
    m_fFacing = 1;
    m_iComboCnt = 0;
    m_iEventMode = EVENT_NONE;
    m_iAniCode = ACT_WAIT;

    // init_info reads m_iType, so the type must be set before this call.
    init_info(image);
    takeLook(image, type == TYPE_JUDGE);
    if (m_iClass == CLASS_ROSTER && m_iPosition <= POSITION_PITCHER) m_Look.cap = 2;
}

void aniHero::init_info(int image) {
    // Off the field all heroes go by the first team's move set.
    const rig::MoveSet* moves = rig::findMoveSet(isTeamType() ? TYPE_TEAM_1 : m_iType, image);
    // With no move set for this character, the stat id and the variant stay as they were.
    if (!moves) return;
    init_att(*moves);

    if (m_iClass == CLASS_MERCENARY) m_iStatId = image;
    if (m_iType == TYPE_DRUNKEN || m_iType == TYPE_BUTCHER) m_iStatId = m_iVariant;
    if (m_iType == TYPE_MERCENARY_5) m_iVariant = CLASS_MERCENARY;
}

void aniHero::removeSprites() {
    // Before the first build there is nothing to remove. Root and shadow are removed one by one
    // because in some scenes they hang in the layer and not on the batch node.
    if (!m_pBatchNode) return;
    m_pRoot->removeFromParent();
    m_pShadow->removeFromParent();
    m_pBatchNode->removeFromParent();
}

/// How the figure stands until its first step.
void aniHero::reset_Position() {
    const bool showsHeadBadge = MercenCheck() && m_pExtraPartA->isVisible();
    m_pHeadBadge->setVisible(showsHeadBadge);
    if (showsHeadBadge) m_pHeadBadge->setFrame(rig::restFrame(*this, rig::SLOT_EXTRA_A, kProfile));
    if (m_iType == TYPE_CHEERLEADER) restack(rig::SLOT_RFOOT, 1);

    draw();
    // This type keeps the body height that draw gave it.
    if (m_iType == TYPE_CLEANING) return;
    constexpr float kBodyHeightByWeight[] = {23, 24, 25, 23};
    // The weight picks the height: weight 2 puts the body at 25 units. It comes after draw so that
    // this value stands.
    m_pBody->setPosition({0, kBodyHeightByWeight[m_iWeight] * m_fUnit});
}

void aniHero::reset_Animation() {
    Figure::reset_Animation();
    // A player being built is in ACT_WAIT, which is not in the list, so he starts without an
    // object. Other types skip this drop.
    if (isTeamType() && std::ranges::count(kCodesWithObject, m_iAniCode) == 0) MissObj();
}

int aniHero::AniFrameControl() const {
    // By build, then tall, mid and short: the heavier and the taller, the slower.
    constexpr int kDelays[4][3] = {{-3, -4, -4}, {0, -1, -2}, {3, 2, 1}, {4, 3, 2}};
    // Any height that is neither tall nor mid counts as short. A tall figure of weight 2 gets 3, a
    // short one of weight 0 gets -4.
    const int height = m_iHeight == HEIGHT_TALL ? 0 : m_iHeight == HEIGHT_MID ? 1 : 2;
    return kDelays[m_iWeight][height];
}

void aniHero::getObject(int kind, int /*index*/, int /*durability*/) {
    ObjFile(kind, *m_pAltWeapon);
    receive(kind);
}

void aniHero::skillObject(int kind) {
    hold(kind, kind);
}

void aniHero::MissObj() {
    Figure::MissObj();
    // After a drop the held object counts as a plain bat. The next attack with a bat therefore
    // only has to show the weapon sprite again.
    m_iHeldObject = OBJ_BAT;
}

void aniHero::DeadStatus() {
    Figure::DeadStatus();
    // The badge is this class's own sprite, so it is hidden here as well.
    m_pHeadBadge->setVisible(false);
}

void aniHero::playStatus() {
    if (m_iAniCode == ACT_DEAD) {
        m_bEffectOn = false;
    } else if (m_fGaitSpeed < kLastingGaitSpeed) {
        // A speed of 2 falls back to 1 after this step, while 3 stays until something else changes
        // it.
        m_fGaitSpeed = 1;
    }
}

void aniHero::scaleFigure() {
    const float scale = m_fSize * m_fScale;
    const float tombstoneScale = facingSign() > 0 ? scale * m_fImageScale : scale;
    const float shadowScale = m_iAniCode == ACT_DEAD ? tombstoneScale : 2 * scale;
    // A negative horizontal scale mirrors the figure when it faces the other way.
    m_pRoot->setScale(facingSign() * scale, scale);
    scaleShadow(shadowScale, m_iAniCode == ACT_DEAD);

    // What is held grows as the figure shrinks: at size 0.8 and scale 1 both sprites get 1.2.
    // During the big bat attack the weapon's scale is left alone.
    m_pAltWeapon->setScale((2 - m_fSize) * m_fScale);
    if (!isRunningAttack(ATK_BIG_BAT)) m_pWeapon->setScale(1 + (1 - m_fSize) * m_fScale);
}

Point aniHero::robotShift() const {
    // Grades 6 and 7 shift by 15 units and grade 8 by 21; from grade 9 on there are 3 units
    // upright as well. Each is cut to whole points.
    if (m_iGrade < 6) return {};
    return {std::trunc((m_iGrade >= 8 ? 21 : 15) * innerUnit()), m_iGrade >= 9 ? std::trunc(3 * innerUnit()) : 0};
}

void aniHero::draw() {
    // The nudges below are added to the positions that this call sets, so it must run first.
    Figure::draw();
    // Inside the body every point is stretched by the image scale, so the nudges are shrunk by it: each then moves
    // its part by the same share of the figure on every window.
    const auto nudge = [this](Sprite& part, Point by) { part.setPosition(part.position() + by * (1 / m_fImageScale)); };
    if (m_iType == TYPE_ROBOT) {
        for (Sprite* cog : {m_pExtraPartA, m_pExtraPartB, m_pExtraPartC}) nudge(*cog, m_iDrawShift);
    }
    if (m_iType == TYPE_MERCENARY_6) nudge(*m_pCap, m_ptDrawOffset);
    // This follows the cogs' nudge, so the badge takes the final position of the part it copies.
    m_pHeadBadge->setPosition(m_pExtraPartA->position());
    if (m_iHeldObject == OBJ_BARBELL) m_pWeapon->setScale(2);
}

} // namespace mv
