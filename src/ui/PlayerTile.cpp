/*
 * Shows one player either as a row entry or in a squad slot. Both sets of labels are built once,
 * around a shared portrait, and dress switches between them. The setters change a field and then
 * call dress, which derives scale, visibility and depth from the fields; a new setter must do the
 * same.
 */
#include "ui/PlayerTile.h"

#include "state/Characters.h"
#include "state/Names.h"
#include "ui/Flourishes.h"
#include "ui/Metrics.h"
#include "ui/Widgets.h"

namespace mv {
namespace {

// The order is shared with kMarkX, m_marks and the array in injury: an entry moved in one must
// move in all.
constexpr std::array kMarkFrames{"ui-injury_1.png", "ui-injury_2.png", "ui-injury_3.png", "ui-out.png"};
constexpr std::array kMarkX{34.0f, 52.0f, 70.0f, 92.0f};

} // namespace

PlayerTile::PlayerTile(Character character, Style style, float slotScale, const Look& look)
    : m_character(character),
      m_style(style),
      m_slotScale(slotScale),
      m_rowLabels(addGroup(*this)),
      m_portrait(addGroup(*this)),
      m_slotLabels(addGroup(*this)) {
    Sprite& face = addSprite(m_portrait, What_HeadName(character.id, character.team));
    // Anchored by its own top left corner to that of the face, and a child of the face, so it
    // scales with the portrait.
    addSprite(face, positionBadge(character.id), {.at = onNode(face, 0, 1), .anchor = {0, 1}});

    const std::string_view name = Get_Player_String_Name(character.team, character.id);
    addSprite(m_rowLabels, "ui-box.png", {.offset = look.plateOffset, .anchor = look.plateAnchor});
    addLabel(m_rowLabels, name, {.size = look.nameSize, .fit = {look.nameWidth, 0}}, {.offset = look.nameOffset});
    // The face is centred on the tile, so its left edge lies half its width left of 0.
    const float faceLeft = -pictureUnits(What_HeadName(character.id, character.team)).width / 2;
    const float markWidth = pictureUnits(kMarkFrames[0]).width;
    for (size_t i = 0; i < m_marks.size(); ++i) {
        // Given in widths, marks count from the face's left edge: with a face of 60 units and
        // marks of 16, 2.5 gives -30 + 40 = 10. Otherwise kMarkX counts from the tile's middle.
        const float x = look.marksInWidths ? faceLeft + (*look.marksInWidths)[i] * markWidth : kMarkX[i];
        // Hidden until injury finds a count above 0 for it.
        m_marks[i] = &addSprite(m_rowLabels, kMarkFrames[i], {.offset = {x, look.marksY}, .visible = false});
    }

    addSprite(m_slotLabels, "ui-se_namebox.png", {.offset = look.slotPlateOffset, .scale = look.slotPlateScale});
    addLabel(m_slotLabels, name,
             {.size = look.slotNameSize, .shadowOffset = look.slotNameShadow, .fit = look.slotNameFit},
             {.offset = look.slotPlateOffset});
    dress();
}

PlayerTile& PlayerTile::withDepths(Depths depths) {
    m_depths = depths;
    dress();
    return *this;
}

void PlayerTile::setStyle(Style style) {
    m_style = style;
    dress();
}

void PlayerTile::setLifted(bool lifted) {
    m_lifted = lifted;
    dress();
}

PlayerTile& PlayerTile::withNameInHand() {
    m_nameInHand = true;
    dress();
    return *this;
}

void PlayerTile::injury(const PlayerStrt_& player) {
    const std::array days{player.arm_wounded, player.leg_wounded, player.back_wounded, player.season_out};
    for (size_t i = 0; i < m_marks.size(); ++i) m_marks[i]->setVisible(days[i] > 0);
}

void PlayerTile::wobble() {
    // The whole card bounces, its name and marks with the portrait.
    stopAllActions();
    // The tile itself rests at scale 1, as the slot scale sits on the portrait alone. Stopping the
    // old actions first keeps two from setting the scale at once, but also ends a move in
    // progress.
    run(act::wobble(1, 0.2f, 0.1f));
}

void PlayerTile::squash() {
    // The same resting scale that dress sets, so the portrait ends at its proper size.
    const float base = m_style == Style::Slot ? m_slotScale : 1;
    m_portrait.stopAllActions();
    // Swells to 1.1, flattens to 1.1 by 0.7, stretches to 0.7 by 1.1 and returns, in 0.4 seconds.
    m_portrait.run(act::sequence({act::scaleTo(0.1f, 1.1f * base), act::scaleTo(0.1f, 1.1f * base, 0.7f * base),
                                  act::scaleTo(0.1f, 0.7f * base, 1.1f * base), act::scaleTo(0.1f, base)}));
}

void PlayerTile::dress() {
    // A squash still running would go on to the base of the old style and overwrite the scale set
    // next.
    m_portrait.stopAllActions();
    // A card in the hand keeps the size it had where it was picked up.
    m_portrait.setScale(m_style == Style::Slot ? m_slotScale : 1);
    m_rowLabels.setVisible(m_style == Style::Row && !m_lifted);
    // Lifting hides the name in either style, except in a slot after withNameInHand.
    m_slotLabels.setVisible(m_style == Style::Slot && (!m_lifted || m_nameInHand));
    setZ(m_lifted ? m_depths.lifted : m_depths.resting);
}

Sprite& addSlotSquare(Node& parent, bool locked, const Place& place) {
    Sprite& square = addSprite(parent, "ui-se_green.png", place);
    if (locked) {
        square.setColor(kLockedGrey);
        // A child of the square, so it is 0.8 of its natural size times the square's own scale.
        addSprite(square, "ui-lock.png", {.scale = 0.8f});
    }
    return square;
}

} // namespace mv
