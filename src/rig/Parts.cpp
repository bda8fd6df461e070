// Changing the frames and the order of a figure's parts.

#include "engine/Sprite.h"
#include "rig/Figure.h"
#include "rig/RestPlaces.h"
#include "rig/Skin.h"

namespace mv::rig {
namespace {

// Indexed by slot, so the order must match the slot constants. A new slot needs its entry at the
// same position, or part() reaches the wrong sprite.
constexpr Sprite* Figure::*kParts[kSlotCount] = {
    &Figure::m_pBody,         &Figure::m_pBodyOverlay,   &Figure::m_pRightFoot,  &Figure::m_pLeftFoot,
    &Figure::m_pLeftHand,     &Figure::m_pRightHand,     &Figure::m_pHead,       &Figure::m_pHeadOverlay,
    &Figure::m_pCap,          &Figure::m_pCapOverlay,    &Figure::m_pExtraPartA, &Figure::m_pWeapon,
    &Figure::m_pLeftShoulder, &Figure::m_pRightShoulder, &Figure::m_pExtraPartB, &Figure::m_pExtraPartC,
};

// change_sprite silently drops requests for the other slots.
bool takesFrames(int slot) {
    return (slot >= SLOT_BODY && slot <= SLOT_EXTRA_A) || slot == SLOT_EXTRA_B;
}

} // namespace

Sprite& Figure::part(int slot) const {
    return *(this->*kParts[slot]);
}

void Figure::restack(int slot, int z) {
    part(slot).setZ(z);
}

// A higher z lies in front, which puts the left hand and right foot at the back and the left foot
// and right hand at the front.
void Figure::restackParts() {
    restack(SLOT_LHAND, -2);
    restack(SLOT_RHAND, 8);
    restack(SLOT_RFOOT, -1);
    restack(SLOT_LFOOT, 7);
    restack(SLOT_BODY_LAYER, 1);
    // The first head layer is a mane drawn to hang behind the head: over it, it would hide the face.
    restack(SLOT_HEAD_LAYER, m_Look.head2 == 1 ? -2 : 3);
    restack(SLOT_CAP_LAYER, 5);
    restack(SLOT_HEAD, 2);
    restack(SLOT_CAP, longHairZ(m_iType).value_or(4));
}

// A fixed frame wins over the requested one. A new body frame also resets the stacking, so a z
// given through restack() lasts only until then.
void Figure::change_sprite(std::string_view frame, int slot) {
    if (!takesFrames(slot)) return;
    const Name fixed = fixedFrame(*this, slot, m_profile);
    part(slot).setFrame(fixed.empty() ? frame : fixed.view());
    if (slot == SLOT_BODY) restackParts();
}

void Figure::showBody(int pose) {
    change_sprite(Name("body{}-{}-{}.png", m_iType, m_Look.body, pose), SLOT_BODY);
    if (m_Look.body2 < 0) return;
    // The layer's pictures are numbered two ahead of the body's: pose 1 stores 3, the value that
    // bodyLayerPlace treats as facing front.
    m_Look.body2_pose = pose + 2;
    change_sprite(Name("body{}-{}-{}.png", team_number(m_iType), m_Look.body2, m_Look.body2_pose), SLOT_BODY_LAYER);
}

// `art` picks the side of the picture and `gloveOf` the side of the glove number, both independent
// of the slot, so one hand can wear the other's picture.
void Figure::showHand(int slot, HandArt art, int pose, int gloveOf) {
    const int glove = gloveOf == SLOT_LHAND ? m_Look.lhand : m_Look.rhand;
    change_sprite(Name("{}hands{}-{}-{}.png", art == HandArt::Left ? 'l' : 'r', team_number(m_iType), glove, pose),
                  slot);
}

void Figure::showFoot(int slot, FootArt art, int number) {
    change_sprite(Name("{}foot{}-{}.png", art == FootArt::Left ? 'l' : 'r', team_number(m_iType), number), slot);
}

} // namespace mv::rig
