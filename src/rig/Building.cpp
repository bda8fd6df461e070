// Making a figure's sprites. All that it will ever show is made here; later they are only moved, shown and hidden.

#include "engine/Random.h"
#include "engine/Sprite.h"
#include "rig/Figure.h"
#include "rig/MoveSets.h"
#include "rig/Profile.h"
#include "rig/RestPlaces.h"
#include "rig/Skin.h"
#include "state/GameData.h"

namespace mv::rig {
namespace {

constexpr int kRedGlove = 2;
constexpr int kLastGlovedPose = 8; // the poses above are the fielder's mitt
constexpr float kEffectScale = 8;

/// What the object sprites show, hidden, on a look without a prop.
constexpr int kNoProp = OBJ_STEEL_BAT;

bool isProp(int kind) {
    return kind == OBJ_BEER_BOTTLE || kind == OBJ_MACHINEGUN || kind == OBJ_PROP_BUTCHER ||
           kind == OBJ_PROP_CLEANING_1 || kind == OBJ_PROP_CLEANING_2;
}

Sprite& addPart(Node& parent, int z) {
    return parent.add<Sprite>(z);
}

// Three endless loops run side by side, each two beats or 0.4 seconds long. The random signs
// decide which way the flame leans first, so flames need not sway alike.
void flicker(Sprite& flame) {
    using namespace act;
    constexpr float kBeat = 0.2f;
    const float skewX = random(2) == 1 ? -15 : 15;
    const float skewY = random(2) == 1 ? -4 : 4;
    flame.run(forever(sequence({skewTo(kBeat, skewX, skewY), skewTo(kBeat, -skewX, -skewY)})));
    flame.run(forever(sequence({scaleTo(kBeat, 1.3f), scaleTo(kBeat, 1)})));
    flame.run(forever(sequence({rotateTo(kBeat, -10), rotateTo(kBeat, 0)})));
}

} // namespace

Sprite& addHidden(Node& parent, int z, std::string_view frame) {
    Sprite& sprite = addPart(parent, z);
    sprite.setFrame(frame);
    sprite.setVisible(false);
    return sprite;
}

void Figure::init_att(const MoveSet& moves) {
    m_iPosition = moves.position;
    m_iClass = moves.fighterClass;
    m_iVariant = moves.variant;
    m_iTendency = moves.tendency;
    m_iDashAttack = moves.dashAttack;
    m_iComboChain = moves.comboChain;
}

// Needs the type and side already set. It replaces the whole look, so the red gloves are put on
// afterwards.
void Figure::takeLook(int id, bool ownGloves) {
    m_Look = checkType(id, m_iType, {});
    m_iHeight = m_Look.height_type;
    m_iWeight = m_Look.weight_type;
    // A beer bottle goes into both hands, other props into the right one only. A prop of the look
    // that `isProp` does not know counts as none.
    m_iHeldObject = isProp(m_Look.prop) ? m_Look.prop : kNoProp;
    m_iAltHeldObject = m_Look.prop == OBJ_BEER_BOTTLE ? m_Look.prop : kNoProp;

    if (m_iSide == 2 && !ownGloves && m_iType != TYPE_CHILDREN && m_iType != TYPE_ROBOT) {
        m_Look.rhand = kRedGlove;
        // Only poses 1 to 8 take the red glove: a left hand in pose 3 changes, while a mitt in
        // pose 10 keeps its own number.
        if (m_Look.lhand_pose >= 1 && m_Look.lhand_pose <= kLastGlovedPose) m_Look.lhand = kRedGlove;
    }
    frames().loadSheet(sheetName(m_iType, game().resolutionFactor));
}

void Figure::buildSprites(Node& layer, int batchZ, bool insideBatch) {
    // The batch node is made even when the sprites go straight onto the layer.
    m_pBatchNode = &layer.add<Node>(batchZ);
    Node& holder = insideBatch ? *m_pBatchNode : layer;
    m_pRoot = &addPart(holder, 1);
    m_pShadow = &addPart(holder, 0);
    m_pShadow->setAnchor({m_profile.shadowAnchorX, 0.25f});

    // Hands, weapons and flames hang on parts made earlier, so this order matters.
    buildParts();
    buildHands();
    buildAfterImages();
    for (Sprite*& effect : m_pEffect) {
        effect = &addHidden(*m_pRoot, -2, effectFrame(*this, 1));
        effect->setScale(kEffectScale * effectScale());
    }

    // The root's scale below uses `m_fSize`, which must first be worked out from the height.
    updateSize();
    m_pRoot->setScale(m_fSize * m_fImageScale);
    dress();
    // `dress` has given even an empty hand a picture, so visibility alone tells whether there is a
    // prop.
    m_pWeapon->setVisible(m_iHeldObject != kNoProp);
    m_pAltWeapon->setVisible(m_iAltHeldObject != kNoProp);
}

/// Parts made at z 0 get their place in the order with the first body frame.
void Figure::buildParts() {
    for (Sprite** limb : {&m_pBody, &m_pRightFoot, &m_pLeftFoot, &m_pLeftHand, &m_pRightHand}) {
        *limb = &addPart(*m_pRoot, 0);
    }
    m_pLeftShoulder = &addPart(*m_pBody, -2);
    m_pRightShoulder = &addPart(*m_pBody, 8);
    m_pBodyOverlay = &addPart(*m_pBody, 0);
    m_pHead = &addPart(*m_pBody, 0);
    // Types with long hair hang the cap on the body, beside the head, so that its z can be ordered
    // against the head's. It must exist before the extras, which hang on it for teams.
    m_pCap = &addPart(longHairZ(m_iType) ? *m_pBody : *m_pHead, 0);
    m_pCapOverlay = &addPart(*m_pHead, 0);
    m_pHeadOverlay = &addPart(*m_pHead, 0);
    for (Sprite** extra : {&m_pExtraPartA, &m_pExtraPartB, &m_pExtraPartC}) {
        *extra = &addPart(isTeamType() ? *m_pCap : *m_pHead, 0);
    }
}

void Figure::buildHands() {
    m_pWeapon = &addPart(*m_pRightHand, -2);
    m_pAltWeapon = &addPart(*m_pLeftHand, -2);

    m_pBottleFlame = &addHidden(*m_pWeapon, 8, Name("Fire_Effect{}-1.png", effectSheet()));
    flicker(*m_pBottleFlame);

    m_pFireEffect = &addHidden(*m_pRightHand, 9, Name("Fire_Effect{}-2.png", effectSheet()));
    m_pFireEffect->setAnchor({0, 0.5f});
    // The hand already carries the image scale, so the offset is divided by it. With a unit of 2
    // and an image scale of 0.5 the factor is 4: (140, -80) inside the hand, which shows as 70 and
    // -40 points.
    m_pFireEffect->setPosition(Point{35, -20} * innerUnit());
    m_pFireEffect->setRotation(180);
    m_pFireEffect->setScale(3);
}

void Figure::buildAfterImages() {
    struct Copy {
        int slot;
        int z;
        Point anchor;
    };
    // One row for each spare sprite, in index order. Should `kSpareCount` grow without new rows,
    // the rest would silently be filled with zeros.
    constexpr Copy kCopies[kSpareCount] = {
        {SLOT_BODY, -2, kBottomCentre},    {SLOT_HEAD, -1, kBottomCentre},    {SLOT_LHAND, -2, kLeftHandAnchor},
        {SLOT_LHAND, -2, kLeftHandAnchor}, {SLOT_RHAND, 8, kRightHandAnchor}, {SLOT_RHAND, 8, kRightHandAnchor},
    };
    constexpr int kOpacity = 70;

    for (int i = 0; i < kSpareCount; ++i) {
        m_pSpare[i] = &addHidden(*m_pRoot, kCopies[i].z, restFrame(*this, kCopies[i].slot, m_profile));
        m_pSpare[i]->setAnchor(kCopies[i].anchor);
        m_pSpare[i]->setOpacity(kOpacity);
    }
}

void Figure::dress() {
    for (int slot : {SLOT_BODY_LAYER, SLOT_CAP_LAYER, SLOT_HEAD_LAYER, SLOT_LSHOULDER, SLOT_RSHOULDER, SLOT_EXTRA_A,
                     SLOT_EXTRA_B, SLOT_EXTRA_C}) {
        // An empty name means that the look lacks this layer. The sprite is hidden and never given
        // the empty name, so `part` still has something to return.
        const Name frame = restFrame(*this, slot, m_profile);
        part(slot).setVisible(!frame.empty());
        if (!frame.empty()) part(slot).setFrame(frame);
    }

    const bool isRobot = m_iType == TYPE_ROBOT;
    // The robot's cap depends on its grade and appears from grade 2; for others the type decides.
    m_pCap->setVisible(isRobot ? m_iGrade >= 2 : hasCap(m_iType));
    restack(SLOT_EXTRA_A, isRobot ? 4 : 6);
    restack(SLOT_EXTRA_B, isRobot ? 4 : -2);
    restack(SLOT_EXTRA_C, 4);

    m_pShadow->setFrame(shadowFrame(*this));
    ObjFile(m_iHeldObject, *m_pWeapon);
    ObjFile(m_iAltHeldObject, *m_pAltWeapon);
}

} // namespace mv::rig
