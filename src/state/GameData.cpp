/*
 * Looks up and edits the teams' rosters, where id lists say who belongs and who plays, and a
 * separate array of records holds the details under the same ids. CHAR_NONE marks a free place in
 * either, so a removal leaves a hole and shifts nothing. The getters hand out copies; a change to
 * one takes effect once ReplacePlayerOrMercenInfo writes it back, while findPlayer gives direct
 * access.
 */
#include "state/GameData.h"

#include <algorithm>
#include <span>
#include <utility>

#include "state/Characters.h"

namespace mv {

namespace {

bool holds(std::span<const int> places, int id) {
    return std::ranges::find(places, id) != places.end();
}

/// Empties the first place that holds the id; false when none does.
bool vacate(std::span<int> places, int id) {
    const auto place = std::ranges::find(places, id);
    if (place == places.end()) return false;
    *place = CHAR_NONE;
    return true;
}

PlayerStrt_ playerAt(const GameData& data, int team, std::span<const int> places, int slot) {
    if (slot < 0 || slot >= std::ssize(places) || places[slot] == CHAR_NONE) return {.name = CHAR_NONE};
    return data.GetPlayerInfo(team, places[slot]);
}

} // namespace

GameData GameData::my_GameData;

const PlayerStrt_* GameData::findPlayer(int team, int id) const {
    // Emptied records carry CHAR_NONE as their name, so without this test the search would return
    // one of them as a match.
    if (id == CHAR_NONE) return nullptr;
    const auto player = std::ranges::find(TeamPlayer[team], id, &PlayerStrt_::name);
    return player == TeamPlayer[team].end() ? nullptr : &*player;
}

PlayerStrt_* GameData::findPlayer(int team, int id) {
    return const_cast<PlayerStrt_*>(std::as_const(*this).findPlayer(team, id));
}

PlayerStrt_ GameData::GetPlayerInfo(int team, int id) const {
    const auto player = std::ranges::find(TeamPlayer[team], id, &PlayerStrt_::name);
    return player == TeamPlayer[team].end() ? TeamPlayer[team].back() : *player;
}

PlayerStrt_ GameData::GetPlayerInfoInSequenceArray(int team, int slot) const {
    return playerAt(*this, team, TeamSequenceArray[team], slot);
}

PlayerStrt_ GameData::GetPlayerInfoWhomIHave(int team, int slot) const {
    return playerAt(*this, team, TeamHavePlayer[team], slot);
}

bool GameData::Do_I_Have_This_Shit(int team, int id) const {
    return holds(TeamHavePlayer[team], id) || holds(TeamHaveMercen[team], id);
}

bool GameData::Do_I_Use_This_Fat_Ass_At_SequenceArray(int team, int id) const {
    // The line-up has 23 places, so an id at index 20 to 22 gives false.
    return holds(std::span(TeamSequenceArray[team]).first(kMaxSquadSize), id);
}

void GameData::ReplacePlayerOrMercenInfo(const PlayerStrt_& player, int team) {
    PlayerStrt_* record = findPlayer(team, player.name);
    if (!record) return;
    *record = player;
    // The collection is indexed by the id's distance from CHAR_ROSTER_00, so the id must pass
    // isCharacter before it is used as a subscript.
    if (team == MyTeam && isCharacter(player.name)) My_Players[player.name - CHAR_ROSTER_00] = player;
}

void GameData::DismissPlayerOrMercenFromMyTeamArray(int id, int team) {
    if (id == CHAR_NONE) return;
    if (!vacate(TeamHavePlayer[team], id) && !vacate(TeamHaveMercen[team], id)) return;
    // Clearing the name frees the record for the next signing. The copy in My_Players is left
    // alone.
    if (PlayerStrt_* record = findPlayer(team, id)) record->name = CHAR_NONE;
    vacate(TeamSequenceArray[team], id);
}

void GameData::FormatAllArrayData(int team) {
    TeamHavePlayer[team].fill(CHAR_NONE);
    TeamHaveMercen[team].fill(CHAR_NONE);
    TeamSequenceArray[team].fill(CHAR_NONE);
    for (PlayerStrt_& player : TeamPlayer[team]) {
        // The old BankPawn is read before the assignment and so outlives the reset; fields not
        // named here return to their defaults.
        player = {.name = CHAR_NONE, .lv = -1, .lv_xp = -1, .condition = -1, .BankPawn = player.BankPawn};
        player.arm_wounded = player.leg_wounded = player.back_wounded = player.season_out = -1;
        for (const int stat : kStats) player.stat(stat) = {.lv = -1, .xp = -1, .time = -1};
    }
    TeamData[team] = {};
}

} // namespace mv
