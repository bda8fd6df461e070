// From the pose to the sprites' anchors, positions and angles.

#include "engine/Sprite.h"
#include "rig/Figure.h"
#include "rig/Profile.h"
#include "rig/RestPlaces.h"

namespace mv::rig {

void Figure::pin(Sprite& sprite, Point anchor, Point position, float angle) {
    sprite.setAnchor(anchor);
    sprite.setPosition(position);
    sprite.setRotation(angle);
}

// The pose is an offset from the rest place: a left hand resting at -115 degrees with a pose angle
// of 30 is drawn at -85.
void Figure::place(int slot, Point anchor, Point base, float baseAngle) const {
    pin(part(slot), anchor + m_ptAnchorOffset[slot], base + m_ptPose[slot], baseAngle + m_fAngle[slot]);
}

// Positions are computed afresh from the rest places and the current pose, not from where the
// sprites were, so drawing twice does not add the pose twice. The robot and the headgear branches
// exclude each other because both place the cap slot and the first extra part.
void Figure::draw() {
    layOutLimbs();
    layOutHeldObjects();
    place(SLOT_HEAD, kBottomCentre, headPlace(*this) * innerUnit());
    if (m_iType == TYPE_ROBOT) {
        layOutRobot();
    } else {
        layOutHeadgear();
    }
    layOutAfterImages();
    for (int i = 0; i < m_iEffectCount; ++i) m_pEffect[i]->setVisible(m_bEffectOn);
}

void Figure::layOutLimbs() {
    const LimbPlaces rest = limbPlaces(*this);
    place(SLOT_BODY, kBottomCentre, rest.body * m_fUnit);
    place(SLOT_RFOOT, kFootAnchor, rest.rightFoot * m_fUnit);
    place(SLOT_LFOOT, kFootAnchor, rest.leftFoot * m_fUnit);
    place(SLOT_LHAND, kLeftHandAnchor, rest.leftHand * m_fUnit, rest.leftHandAngle);
    place(SLOT_RHAND, kRightHandAnchor, rest.rightHand * m_fUnit, rest.rightHandAngle);
    // A negative number means that the look has no such layer. The layer is pinned, so it has no
    // pose of its own.
    if (m_Look.body2 >= 0) pin(*m_pBodyOverlay, kBottomCentre, bodyLayerPlace(*this) * innerUnit());
}

void Figure::layOutHeadgear() {
    constexpr Point kTopCentre{0.5f, 1};
    const float unit = innerUnit();

    // Long hair hangs down from its top edge, a true cap stands on its bottom edge. The test asks
    // whether a z exists, not what its value is.
    place(SLOT_CAP, longHairZ(m_iType) ? kTopCentre : kBottomCentre, capPlace(*this) * unit);
    if (m_Look.cap2 >= 0) pin(*m_pCapOverlay, kBottomCentre, capLayerPlace(*this) * unit);
    if (m_Look.head2 >= 0) pin(*m_pHeadOverlay, kBottomCentre, headLayerPlace(*this) * unit);
    pin(*m_pExtraPartA, kBottomCentre, badgePlace(*this) * unit);
    pin(*m_pExtraPartB, kBottomCentre, kSecondBadgePlace * unit);
}

// The shift is added after scaling, so it is not multiplied by the unit. The shoulders do not take
// it.
void Figure::layOutRobot() {
    const float unit = innerUnit();
    const Point shift = robotShift();

    place(SLOT_LSHOULDER, kCentre, m_profile.leftShoulder * unit);
    place(SLOT_RSHOULDER, kCentre, m_profile.rightShoulder * unit);
    place(SLOT_CAP, kCentre, capPlace(*this) * unit + shift);
    // This piece borrows the cap's anchor offset, pose and angle, so it moves and turns with the
    // cap. The two pieces below have slots of their own.
    pin(*m_pExtraPartA, kCentre + m_ptAnchorOffset[SLOT_CAP], Point{30, 55} * unit + shift + m_ptPose[SLOT_CAP],
        m_fAngle[SLOT_CAP]);
    place(SLOT_EXTRA_B, kCentre, Point{-3, 55} * unit + shift);
    place(SLOT_EXTRA_C, kCentre, Point{55, 55} * unit + shift);
}

void Figure::layOutAfterImages() {
    constexpr LimbPlaces kPlain;
    // Listed in the order of the SPARE_ indices. Both copies of a hand start from the same place
    // and part only through their spare poses. These are the default places, whatever the figure's
    // type.
    constexpr Point kPlaces[kSpareCount] = {kPlain.body,     {0, 50},          kPlain.leftHand,
                                            kPlain.leftHand, kPlain.rightHand, kPlain.rightHand};
    const bool isRampage = isRunningAttack(ATK_CRAZY_PUNCH);

    for (int i = 0; i < kSpareCount; ++i) {
        const bool isFirstHand = i == SPARE_LHAND_1 || i == SPARE_RHAND_1;
        const bool shows = m_iAfterImage == AFTERIMAGE_ALL || (m_iAfterImage == AFTERIMAGE_FIRST_HANDS && isFirstHand);
        m_pSpare[i]->setVisible(shows);
        if (!shows) continue;

        // In the rampage all four fists point straight ahead, and the head's copy leans with the body's.
        m_pSpare[i]->setPosition(kPlaces[i] * m_fUnit + m_ptSparePose[i]);
        const float angle = isRampage && i == SPARE_HEAD ? m_fSpareAngle[SPARE_BODY] : m_fSpareAngle[i];
        // The comparison needs the hand copies to stay behind the body and the head in the index
        // order.
        m_pSpare[i]->setRotation(isRampage && i >= SPARE_LHAND_1 ? -90 : angle);
    }
}

} // namespace mv::rig
