/*
 * Steps a figure through its animation and puts it back to rest. Each step settles the frame
 * counter, lets the derived class write the pose, then scales and draws. Going to rest clears that
 * pose and restores the frames, scales and flips that routines may have changed. Turning about,
 * the tombstone and the one-time choice of a show-off work on the same state.
 */
#include "rig/Figure.h"

#include <utility>

#include "engine/Random.h"
#include "engine/Sprite.h"
#include "rig/Profile.h"
#include "rig/Skin.h"
#include "state/Records.h"

namespace mv::rig {
namespace {

constexpr int kShowOffCount = 3;

void unflip(Sprite& sprite) {
    sprite.setFlipX(false);
    sprite.setFlipY(false);
}

} // namespace

void Figure::Play_Animation() {
    if (m_iState != m_iPrevState || m_iMoveMode != m_iPrevMoveMode) m_iFrame = 1;
    m_iPrevState = m_iState;
    m_iPrevMoveMode = m_iMoveMode;

    // Comes before the routine, so that the routine can add to the carry pose or overwrite it.
    // `m_bHolding` is tested as well because `CatchCheck` ignores it.
    if (CatchCheck() == 1 && m_bHolding && !m_bThrowing) CatchTwoHand();
    playRoutine();
    playStatus();
    // Counted after the routine: a loop that sets 0 at its end finds 1 on the next step.
    ++m_iFrame;

    updateSize();
    // `scaleFigure` would overwrite the mirrored scale that `AniFlipX` gave the root.
    if (!m_bFlipped) scaleFigure();
    draw();
}

void Figure::reset_Animation() {
    m_ptPose.fill({});
    m_fAngle.fill(0);
    m_iFrame = 0;
    m_fAniSpeed = 1;
    m_iHitNow = -1;
    m_iFinished = 0;
    m_fLean = 0;
    m_bFlipped = false;
    m_iAfterImage = AFTERIMAGE_NONE;
    m_iCrazyPunchPass = 0;
    m_bQuakeLanded = false;

    showRestFrames();
    // Must run before `m_iEffectCount` is cleared, since it hides that many effect sprites.
    restoreSprites();
    m_bEffectOn = false;
    m_iEffectCount = 0;

    // Comes last, because the carry pose is written over the cleared one.
    if (m_bHolding) {
        CatchTwoHand();
    } else if (isTeamType()) {
        MissObj();
    }
}

void Figure::showRestFrames() {
    // Chest gear goes back to its front picture, and a look without gear keeps its number. This
    // precedes the comparison below, as the pose is part of the look compared.
    m_Look.body2_pose = m_Look.body2 < 0 ? m_Look.body2_pose : 3;
    // Frame names are spelled out again only when something they depend on has changed. The first
    // call always does so, because an empty optional equals no appearance.
    if (const Appearance now{m_iType, m_iClass, m_iGrade, m_iTeam, m_Look}; now != m_restAppearance) {
        m_restAppearance = now;
        for (int slot = SLOT_BODY; slot < kSlotCount; ++slot) m_restFrames[slot] = restFrame(*this, slot, m_profile);
    }
    for (int slot = SLOT_BODY; slot < kSlotCount; ++slot) {
        if (!m_restFrames[slot].empty()) change_sprite(m_restFrames[slot], slot);
    }

    // The grandest cap covers the catcher's mask.
    if (m_iClass == CLASS_ROSTER && m_iGrade == kMaxLevel) restack(SLOT_CAP, 6);
    // Restacking follows the frame changes, since a new body frame restores the usual order.
    if (m_iType == TYPE_MODEL) restack(SLOT_LHAND, 8);
    if (!hasCap(m_iType)) m_pCap->setVisible(false);
}

void Figure::restoreSprites() {
    // Parts on the root carry the image scale themselves. Head and cap inherit it through their
    // parents and so get 1 below.
    for (Sprite* sprite : {m_pBody, m_pLeftHand, m_pRightHand}) sprite->setScale(m_fImageScale);
    for (Sprite* foot : {m_pLeftFoot, m_pRightFoot}) {
        foot->setScale(m_iType == TYPE_CHILDREN ? m_profile.childFootScale * m_fImageScale : m_fImageScale);
    }
    m_pHead->setScale(1);
    m_pCap->setScale(1);
    for (Sprite* sprite :
         {m_pBody, m_pHead, m_pCap, m_pLeftHand, m_pRightHand, m_pLeftFoot, m_pRightFoot, m_pWeapon, m_pAltWeapon}) {
        unflip(*sprite);
    }
    m_pWeapon->setOpacity(255);
    m_pFireEffect->setVisible(false);

    for (Sprite* spare : m_pSpare) {
        spare->setScale(m_fImageScale);
        spare->setVisible(false);
    }
    // An effect's scale is left alone: the attacks that care set their own.
    for (Sprite* effect : m_pEffect) {
        unflip(*effect);
        effect->setRotation(0);
        effect->setOpacity(255);
    }
    for (int i = 0; i < m_iEffectCount; ++i) m_pEffect[i]->setVisible(false);
}

void Figure::AniFlipX() {
    if (m_bFlipped) return;
    m_bFlipped = true;
    // The sign of the present scale tells which way the figure looks. Facing right at size 0.9, it
    // becomes -0.9 by 0.9 unless `turnedScale` is overridden; facing left, it becomes 0.9 both
    // ways.
    if (m_pRoot->scaleX() > 0) {
        m_pRoot->setScale(-turnedScale(), turnedScale());
    } else {
        m_pRoot->setScale(m_fSize);
    }
    m_pShadow->setScale(2 * m_fSize * m_fScale * m_fImageScale);
}

void Figure::scaleShadow(float scale, bool isTombstone) {
    m_pShadow->setScale(facingSign() * scale, scale);
    // Its picture mirrored back within the mirrored box: the stone stands where it stood, and reads "OUT".
    m_pShadow->setFlipX(isTombstone && facingSign() < 0);
}

void Figure::DeadStatus() {
    m_bDeadDone = true;
    m_bEffectOn = false;
    m_pShadow->setFrame(Name("tombstone{}.png", effectSheet()));
    m_pShadow->setVisible(true);

    // A layer of look 0 stays over the tombstone.
    const std::pair<Sprite*, int> layers[] = {
        {m_pBodyOverlay, m_Look.body2}, {m_pCapOverlay, m_Look.cap2}, {m_pHeadOverlay, m_Look.head2}};
    for (const auto& [layer, look] : layers) {
        if (look > 0) layer->setVisible(false);
    }
    if (isTeamType() || MercenCheck()) m_pExtraPartA->setVisible(false);
    if (isTeamType() && m_iClass == CLASS_HERO) m_pExtraPartB->setVisible(false);
    for (Sprite* sprite :
         {m_pWeapon, m_pAltWeapon, m_pBody, m_pHead, m_pCap, m_pLeftHand, m_pRightHand, m_pLeftFoot, m_pRightFoot}) {
        sprite->setVisible(false);
    }
}

// `Figure::reset_Animation` leaves the flag and the variant alone, so the choice outlasts later
// rests.
void Figure::beginShowOff() {
    if (m_bIdleChosen) return;
    m_bIdleChosen = true;
    m_iIdleVariant = random(kShowOffCount);
    reset_Animation();
}

bool Figure::nodsRobotHead() const {
    return m_iType == TYPE_ROBOT && (m_pExtraPartB->isVisible() || m_pExtraPartC->isVisible());
}

void Figure::updateSize() {
    switch (m_iHeight) {
        case HEIGHT_TALL: m_fSize = 1; break;
        case HEIGHT_MID: m_fSize = 0.9f; break;
        case HEIGHT_SHORT:
        case HEIGHT_SMALL: m_fSize = 0.75f; break;
        case HEIGHT_TINY: m_fSize = 0.5f; break;
        // An unlisted height keeps the size it had.
        default: break;
    }
}

bool Figure::MercenCheck() const {
    // The range relies on the order of the type codes, in which 7 comes before 5; types 8 and 6
    // are tested separately.
    return (m_iType >= TYPE_MERCENARY_7 && m_iType <= TYPE_MERCENARY_5) || m_iType == TYPE_MERCENARY_8 ||
           m_iType == TYPE_MERCENARY_6;
}

} // namespace mv::rig
