/*
 * Builds one row of the management list: face, name and injury marks on the left, two lines of
 * figures, and the buttons on the right. Places hang on the sizes of the row, face and button
 * pictures, and the name's room is measured up to the first figure's place. Contents are fixed at
 * construction, so a changed record needs a new row.
 */
#include "team/RosterRow.h"

#include "state/Characters.h"
#include "state/Names.h"
#include "team/Readout.h"

namespace mv::team {

namespace {

// A row is measured in its own size and its buttons', in units from its middle.
constexpr std::string_view kRecover = "ui-stat_button_1.png";
constexpr float kFigurePitch = 50;
constexpr int kFiguresInARow = 5;
constexpr float kFaceScale = 0.7f;
constexpr float kMarkScale = 0.8f;

// Indexes 0 to 4 fill the upper line, about 0.23 of the row's height above its middle, and 5 to 9
// the lower, about 0.19 below it. Index 7 has 7 % 5 = 2, so it stands two pitches, 100 units,
// right of the line's start.
Point figurePlace(const Size& row, int index) {
    const float firstX = -row.width / 1.9f + 2.3f * pictureUnits(kRecover).width;
    const float y = row.height / 2 - row.height / (index < kFiguresInARow ? 3.7f : 1.45f);
    return {firstX + kFigurePitch * static_cast<float>(index % kFiguresInARow), y};
}

} // namespace

RosterRow::RosterRow(const PlayerStrt_& player, int team, std::function<void()> onRecover,
                     std::function<void()> onDismiss)
    : Sprite("ui-stat_bar.png") {
    addIdentity(player, team);
    addFigures(player, team);
    const float right = pictureUnits("ui-stat_bar.png").width / 2;
    const float button = pictureUnits(kRecover).width;
    m_recover = &addButton(*this, kRecover, std::move(onRecover), {.offset = {right - 1.6f * button, 0}});
    // Decided once: if BankPawn changes later, the row keeps the buttons it was built with.
    if (player.name != CHAR_TEAM_HERO && player.BankPawn <= 0) {
        m_dismiss =
            &addButton(*this, "ui-stat_button_2.png", std::move(onDismiss), {.offset = {right - button / 1.7f, 0}});
    }
}

void RosterRow::setButtonsEnabled(bool recover, bool dismiss) {
    m_recover->setEnabled(recover);
    if (m_dismiss) m_dismiss->setEnabled(dismiss);
}

void RosterRow::addIdentity(const PlayerStrt_& player, int team) {
    const Size row = pictureUnits("ui-stat_bar.png");
    const std::string face = What_HeadName(player.name, team);
    const Size faceSize = pictureUnits(face) * kFaceScale;
    const Point facePlace{-row.width / 2 + 0.725f * faceSize.width, row.height / 2 - faceSize.height / 2.5f};
    addSprite(*this, face, {.offset = facePlace, .scale = kFaceScale});

    // The name in the upper half, between the face and the first figure.
    const float textX = facePlace.x + faceSize.width / 2 + 4;
    // The room ends 12 units short of the first figure's place, and the label has to fit the name
    // into it.
    const float room = figurePlace(row, 0).x - 12 - textX;
    addLabel(*this, Get_Player_String_Name(team, player.name), {.size = 10, .fit = {room, 0}},
             {.offset = {textX, row.height / 4}, .anchor = kLeftMiddle});

    // The marks over the face, one beside the other.
    float x = facePlace.x - faceSize.width / 2;
    for (const InjuryMark& mark : kInjuryMarks) {
        if (!mark.appliesTo(player)) continue;
        addSprite(*this, mark.frame,
                  {.offset = {x, facePlace.y - faceSize.height / 2}, .anchor = {0, 0}, .scale = kMarkScale});
        // Moves on only after a mark that was drawn, so the marks leave no gaps: a player with
        // just a leg and a back injury has them at 0 and 14 units from the face's left edge.
        x += 14;
    }
}

void RosterRow::addFigures(const PlayerStrt_& player, int team) {
    const Readout readout = readOut(player, team);
    const Size row = pictureUnits("ui-stat_bar.png");
    int index = 0;
    const auto addFigure = [&](std::string_view icon, const Reading& reading, const Words& text) {
        // Each call takes the next place, so the order of the calls below is the order on the row.
        const Point place = figurePlace(row, index++);
        addSprite(*this, icon, {.offset = place});
        addLabel(*this, text, {.size = 12, .color = reading.color(), .fit = {28, 0}},
                 {.offset = place + Point{10, 0}, .anchor = kLeftMiddle});
    };
    const auto addDecimal = [&](std::string_view icon, const Reading& reading) {
        addFigure(icon, reading, fmt::format("{:.2f}", reading.value));
    };

    // Level and condition print the record's own numbers; the readout lends them only its colour.
    addFigure("ui-Levelicon.png", readout.level, player.lv);
    addFigure("ui-hearticon.png", readout.condition, player.condition);
    addFigure("ui-staminaicon.png", readout.health, healthText(readout.health.value));
    addDecimal("ui-powericon.png", readout.power);
    addDecimal("ui-speedicon.png", readout.speed);
    addFigure("ui-evasionicon.png", readout.dodge, fmt::format("{:.1f}%", readout.dodge.value));
    // Cut to a whole number, not rounded: 3.9 would print as 3.
    addFigure("ui-comboicon.png", readout.combo, static_cast<int>(readout.combo.value));
    addDecimal("ui-hiticon.png", readout.hitsPerGame);
    addDecimal("ui-killicon.png", readout.killsPerGame);
    // After nine figures the index is 9, the last place of the lower line.
    addSprite(*this, positionBadge(player.name), {.offset = figurePlace(row, index)});
}

} // namespace mv::team
