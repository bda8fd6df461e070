#include "team/RosterRow.h"

#include "state/Characters.h"
#include "state/Names.h"
#include "team/Readout.h"

namespace mv::team {

namespace {

constexpr float kUpperY = 10;
constexpr float kLowerY = -8;
constexpr float kFirstFigureX = -110;
constexpr float kFigurePitch = 47;
constexpr int kFiguresInARow = 5;

Point figurePlace(int index) {
    return {kFirstFigureX + kFigurePitch * (index % kFiguresInARow), index < kFiguresInARow ? kUpperY : kLowerY};
}

} // namespace

RosterRow::RosterRow(const PlayerStrt_& player, int team, std::function<void()> onRecover,
                     std::function<void()> onDismiss)
    : Sprite("ui-stat_bar.png") {
    addIdentity(player, team);
    addFigures(player, team);
    addButton(*this, "ui-stat_button_1.png", std::move(onRecover), {.offset = {kRecoverX, 1}});
    if (player.name != CHAR_TEAM_HERO && player.BankPawn <= 0) {
        addButton(*this, "ui-stat_button_2.png", std::move(onDismiss), {.offset = {kDismissX, 1}});
    }
}

void RosterRow::setButtonsEnabled(bool enabled) {
    for (const auto& child : children()) {
        if (auto* button = dynamic_cast<Button*>(child.get())) button->setEnabled(enabled);
    }
}

void RosterRow::addIdentity(const PlayerStrt_& player, int team) {
    constexpr float kTextX = -191;
    addSprite(*this, What_HeadName(player.name, team), {.offset = {-212, 1}, .scale = 0.85f});
    addLabel(*this, Get_Player_String_Name(team, player.name), {.size = 14, .fit = {64, 0}},
             {.offset = {kTextX, kUpperY}, .anchor = kLeftMiddle});

    float x = kTextX;
    for (const InjuryMark& mark : kInjuryMarks) {
        if (!mark.appliesTo(player)) continue;
        addSprite(*this, mark.frame, {.offset = {x, kLowerY}, .anchor = kLeftMiddle, .scale = 0.9f});
        x += 15;
    }
}

void RosterRow::addFigures(const PlayerStrt_& player, int team) {
    const Readout readout = readOut(player, team);
    int index = 0;
    const auto addFigure = [&](std::string_view icon, const Reading& reading, const Words& text) {
        const Point place = figurePlace(index++);
        addSprite(*this, icon, {.offset = place, .scale = 0.85f});
        addLabel(*this, text, {.size = 12, .color = reading.color(), .fit = {28, 0}},
                 {.offset = place + Point{10, 0}, .anchor = kLeftMiddle});
    };
    const auto addDecimal = [&](std::string_view icon, const Reading& reading) {
        addFigure(icon, reading, fmt::format("{:.2f}", reading.value));
    };

    addFigure("ui-Levelicon.png", readout.level, player.lv);
    addFigure("ui-hearticon.png", readout.condition, player.condition);
    addFigure("ui-staminaicon.png", readout.health, healthText(readout.health.value));
    addDecimal("ui-powericon.png", readout.power);
    addDecimal("ui-speedicon.png", readout.speed);
    addFigure("ui-evasionicon.png", readout.dodge, fmt::format("{:.1f}%", readout.dodge.value));
    addFigure("ui-comboicon.png", readout.combo, static_cast<int>(readout.combo.value));
    addDecimal("ui-hiticon.png", readout.hitsPerGame);
    addDecimal("ui-killicon.png", readout.killsPerGame);
    addSprite(*this, positionBadge(player.name),
              {.offset = figurePlace(index) + Point{-8, 0}, .anchor = kLeftMiddle, .scale = 0.85f});
}

} // namespace mv::team
