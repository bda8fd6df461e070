/*
 * Turns a player's record into the numbers and warning colours that cards and lists print. readOut
 * looks up the move set of the player's puppet, builds a physique with it and hands that to the
 * stat formulas, then applies strength and injuries to what they return. A character without a
 * move set gets an empty Readout: zeros, and no warnings.
 */
#include "team/Readout.h"

#include "rig/MoveSets.h"
#include "state/Levels.h"
#include "team/Form.h"
#include "ui/Badges.h"

namespace mv::team {

namespace {

/// Off the field all heroes go by the first team's move set, so the puppet's tendency is the first team's hero's.
const rig::MoveSet* puppetMoves(int id, int team) {
    return rig::findMoveSet(isMercenary(id) ? characterType(id, team) : TYPE_TEAM_1, id);
}

Physique puppetPhysique(int id, int team, const rig::MoveSet& moves) {
    Physique physique = physiqueOf(id, team);
    // The figures are the fighter's, and a hero fights at his own team's position.
    if (id != CHAR_TEAM_HERO || !isTeam(team)) physique.position = moves.position;
    physique.fighterClass = moves.fighterClass;
    physique.variant = id == CHAR_MERCENARY_5 ? CLASS_MERCENARY : moves.variant;
    return physique;
}

} // namespace

// A code that is none of the four named here reads as combo.
const Reading& Readout::stat(int code) const {
    switch (code) {
        case STAT_SPEED: return speed;
        case STAT_POWER: return power;
        case STAT_DEFENCE: return health;
        case STAT_DODGE: return dodge;
        default: return combo;
    }
}

Readout readOut(const PlayerStrt_& player, int team, float strength) {
    const rig::MoveSet* moves = isCharacter(player.name) ? puppetMoves(player.name, team) : nullptr;
    if (!moves) return {};

    const Physique physique = puppetPhysique(player.name, team, *moves);
    const bool out = player.season_out > 0;
    const auto plain = [out](auto value) { return Reading{static_cast<float>(value), out}; };
    // With a strength of 1.2 and a speed of 30, an injured leg leaves 1.2 * 30 * 2 / 3 = 24, and
    // it warns. A sound leg gives 36, which still warns when the player is out for the season.
    const auto injurable = [&](float value, int injuryDays) {
        return injuryDays > 0 ? Reading{strength * value * 2 / 3, true} : plain(strength * value);
    };
    // Strictly under a fifth: of a maximum of 100, 19 warns and 20 does not.
    const bool exhausted = player.condition < MAX_CONDITION(player.lv) / 5;

    return {
        .level = plain(player.lv),
        .condition = {static_cast<float>(player.condition), out || exhausted},
        .speed = injurable(Get_My_Speed(physique, player.speed.lv, player.lv), player.leg_wounded),
        .power = injurable(Get_My_Power(physique, player.pwr.lv, player.lv), player.arm_wounded),
        .health = injurable(Get_My_Def(physique, player.def.lv, player.lv), player.back_wounded),
        .dodge = plain(Get_My_Dodge(physique, player.dodge.lv)),
        .combo = plain(Get_My_Combo(player.combo.lv)),
        .hitsPerGame = plain(formOf(player, GraphKind::Hits).careerAverage()),
        .killsPerGame = plain(formOf(player, GraphKind::Kills).careerAverage()),
        .tendency = moves->tendency,
        .badge = physique.fighterClass == CLASS_HERO ? Name("Position13_12.png")
                                                     : fieldPositionBadge(physique.position, physique.variant),
    };
}

float rivalStrength(int playerLevel) {
    constexpr std::array kByLevel{0.85f, 0.9f, 1.0f, 1.1f, 1.15f, 1.2f, 1.25f, 1.3f, 1.35f, 1.4f};
    // Levels count from 1, so level 3 reads index 2 and gives 1.0. A level outside the range takes
    // the last entry, 1.4. kMaxLevel must not exceed the table's length.
    return playerLevel >= 1 && playerLevel <= kMaxLevel ? kByLevel[playerLevel - 1] : kByLevel.back();
}

std::string healthText(float health) {
    // The inner braces take the number of decimals from the last argument: 87.5 prints as 87.50,
    // and 123.46 as 123.5.
    return fmt::format("{:.{}f}", health, health > 100 ? 1 : 2);
}

} // namespace mv::team
