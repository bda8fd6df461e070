/*
 * Keeps my stored line-up valid by rewriting its open places, each checked against the players my
 * team holds and the places already written.
 */
#include "season/Lineup.h"

#include <algorithm>

#include "state/Characters.h"
#include "state/Levels.h"

namespace mv::season {

void storeMyLineup(GameData& data, std::span<const int> ids) {
    Lineup& lineup = data.TeamSequenceArray[data.MyTeam];
    for (int slot = 0; slot < MAX_SLOT_CNT(data.myTeamData().lv); ++slot) {
        const int id = slot < std::ssize(ids) ? ids[slot] : CHAR_NONE;
        const bool held = isCharacter(id) && data.findPlayer(data.MyTeam, id);
        // Looks only at places already rewritten, so the first of two equal ids wins: {4, 4, 7}
        // becomes {4, CHAR_NONE, 7} if both are held.
        const bool placed = std::count(lineup.begin(), lineup.begin() + slot, id) > 0;
        lineup[slot] = held && !placed ? id : CHAR_NONE;
    }
}

void weedMyLineup(GameData& data) {
    Lineup lineup = data.TeamSequenceArray[data.MyTeam];
    for (int& id : lineup) {
        const PlayerStrt_* player = data.findPlayer(data.MyTeam, id);
        if (player && player->season_out > 0) id = CHAR_NONE;
    }
    storeMyLineup(data, lineup);
}

} // namespace mv::season
