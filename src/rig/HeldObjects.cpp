/*
 * Chooses the picture for what a figure carries, shows or hides it, and places it. One table gives
 * the pictures and another the grips; both are searched by object kind, with the profile's own
 * rows as a fallback. Taking an object stores its kind and sets the frame at once, while the
 * position is worked out later, when the layout looks up the grip for the stored kind.
 */
#include <algorithm>

#include "engine/Name.h"
#include "engine/Sprite.h"
#include "rig/Figure.h"
#include "rig/Profile.h"

namespace mv::rig {
namespace {

constexpr ObjectArt kObjects[] = {
    {OBJ_BALL, 1, 1},
    {OBJ_HEAVY_BALL, 1, 2},
    {OBJ_BAT, 2, 1},
    {OBJ_STEEL_BAT, 2, 3},
    {OBJ_SOJU_BOTTLE, 3, 1},
    {OBJ_BEER_BOTTLE, 3, 2},
    {OBJ_FIRE_BOTTLE, 3, 3},
    {OBJ_TRASHCAN, 4, 1},
    {OBJ_TIRE, 5, 1},
    {OBJ_MACHINEGUN, 8, 1},
    {OBJ_PROP_BUTCHER, 7, 1},
    {OBJ_PROP_CLEANING_1, 9, 1},
    {OBJ_PROP_CLEANING_2, 9, 2},
};

// Kept apart from the table because the second weapon sprite borrows its anchor and position for a
// beer bottle.
constexpr ObjectGrip kBottleGrip{OBJ_SOJU_BOTTLE, OBJ_BEER_BOTTLE, {0, 0.5f}, {25, 20}};
// A row covers a range of kinds, so it depends on the numeric order of the OBJ_ constants.
constexpr ObjectGrip kGrips[] = {
    {OBJ_BAT, OBJ_MECHA_BAT, {0, 0.5f}, {17.5f, 27.5f}, 0, true},
    kBottleGrip,
    {OBJ_TRASHCAN, OBJ_TRASHCAN, {0.5f, 0}, {0, -20}},
    {OBJ_TIRE, OBJ_TIRE, {0.5f, 0}, {-5, 50}, 180},
    {OBJ_FIRE_BOTTLE, OBJ_FIRE_BOTTLE, {0, 0.5f}, {102, 20}, 185},
    {OBJ_PROP_BUTCHER, OBJ_PROP_BUTCHER, {0, 0.5f}, {28, 10}},
    {OBJ_PROP_CLEANING_2, OBJ_PROP_CLEANING_2, {0.5f, 0.5f}, {71, 20}, 5},
    {OBJ_PROP_CLEANING_1, OBJ_PROP_CLEANING_1, {0.5f, 0.5f}, {70, 27}},
};

/// The first row that fits, among the common ones or the profile's own.
template <typename Row, typename Fits>
const Row* findRow(std::span<const Row> common, std::span<const Row> own, Fits fits) {
    // The common rows come first, so a profile can add kinds but cannot override a common row that
    // fits. The result points into the table itself, which must outlive its use.
    for (const std::span<const Row> rows : {common, own}) {
        if (const auto row = std::ranges::find_if(rows, fits); row != rows.end()) return &*row;
    }
    return nullptr;
}

} // namespace

// A kind without a row leaves the sprite's previous frame in place. A steel bat, group 2 and item
// 3, gives "weapon<sheet>-2-3.png".
void Figure::ObjFile(int kind, Sprite& sprite) const {
    const auto* art = findRow<ObjectArt>(kObjects, m_profile.objects, [&](auto& row) { return row.kind == kind; });
    if (art) sprite.setFrame(Name("weapon{}-{}-{}.png", effectSheet(), art->group, art->item));
}

// The stored kind and the flame follow `kind`; only the frame follows `pictureOf`, so an object
// can be shown with another's picture.
void Figure::hold(int kind, int pictureOf) {
    m_bHolding = true;
    m_iHeldObject = kind;
    ObjFile(pictureOf, *m_pWeapon);
    m_pWeapon->setVisible(true);
    m_pBottleFlame->setVisible(kind == OBJ_FIRE_BOTTLE);
}

void Figure::receive(int kind) {
    // Must be read before hold(), which makes the sprite visible.
    const bool wasShown = m_pWeapon->isVisible();
    hold(kind, kind);

    // The head umpire takes a bribe in his left hand; his second never gets to see it.
    if (m_iEventGroup == EVENT_JUDGE && m_iType == TYPE_JUDGE) {
        m_pWeapon->setVisible(wasShown);
        ObjFile(kind, *m_pAltWeapon);
        if (m_iVariant == VARIANT_1) m_pAltWeapon->setVisible(true);
    }

    // The protester draws his next bottle in the middle of a throw, and a bribe changes hands in mid-scene.
    if (m_iType != TYPE_DEMO && m_iEventGroup != EVENT_OFFER && m_iEventGroup != EVENT_JUDGE) reset_Animation();
}

// The stored kind stays, so the layout goes on placing the hidden sprite by it.
void Figure::MissObj() {
    m_pBottleFlame->setVisible(false);
    m_bHolding = false;
    m_bThrowing = false;
    m_pWeapon->setVisible(false);
    // The factor grows as the size shrinks: size 1 gives 1, size 0.8 gives 1.2.
    m_pWeapon->setScale((2 - m_fSize) * m_fScale);
}

bool Figure::MissList() const {
    return m_iType != TYPE_DEMO && m_iType != TYPE_DRUNKEN && m_iType != TYPE_BUTCHER && m_iType != TYPE_CLEANING;
}

// Both answers are non-zero, so compare the result with 1 or -1 rather than testing it as a bool.
int Figure::CatchCheck() const {
    return m_iHeldObject == OBJ_TRASHCAN || m_iHeldObject == OBJ_TIRE ? 1 : -1;
}

void Figure::CatchTwoHand() {
    setPose(SLOT_LHAND, {10, 60}, -60);
    setPose(SLOT_RHAND, {-10, 60}, -90);
}

// Only a grip with followsPose adds the weapon slot's pose; the others ignore it, and a kind
// without a grip sits unturned at the zero point.
void Figure::layOutHeldObjects() {
    const auto fits = [&](const ObjectGrip& row) { return m_iHeldObject >= row.first && m_iHeldObject <= row.last; };
    const ObjectGrip* grip = findRow<ObjectGrip>(kGrips, m_profile.grips, fits);
    if (!grip) {
        pin(*m_pWeapon, {}, {});
    } else if (grip->followsPose) {
        place(SLOT_WEAPON, grip->anchor, grip->position * innerUnit(), grip->angle);
    } else {
        pin(*m_pWeapon, grip->anchor, grip->position * innerUnit(), grip->angle);
    }

    if (m_iAltHeldObject == OBJ_BEER_BOTTLE) pin(*m_pAltWeapon, kBottleGrip.anchor, kBottleGrip.position * innerUnit());
    if (m_iHeldObject == OBJ_FIRE_BOTTLE) pin(*m_pBottleFlame, {0, 0.5f}, Point{10, -4} * m_fUnit, 180);
}

} // namespace mv::rig
