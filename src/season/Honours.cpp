/*
 * Settles the records after a match, applying pending experience to the players and entering a won
 * title at the head of its list of seasons.
 */
#include "season/Honours.h"

#include <algorithm>

#include "state/Growth.h"
#include "state/Levels.h"

namespace mv::season {

namespace {
constexpr int kOpponentTrainingSteps = 5;
} // namespace

void bookPlayerXp(GameData& data, Random& random) {
    for (int slot = 0; slot < MAX_SLOT_CNT(data.myTeamData().lv); ++slot) {
        PlayerStrt_ player = data.GetPlayerInfoInSequenceArray(data.MyTeam, slot);
        if (!player.exists()) continue;
        // player is a copy, so the new values count only once they are written back; the
        // opponent's players below are changed in place.
        applyPendingXp(player);
        data.ReplacePlayerOrMercenInfo(player, data.MyTeam);
        if (player.season_out > 0) data.TeamSequenceArray[data.MyTeam][slot] = CHAR_NONE;
    }

    if (data.GameKind != MATCH_LEAGUE) return;
    for (PlayerStrt_& player : data.TeamPlayer[data.CurrentEnemy]) {
        if (player.exists()) applyPendingXp(player);
    }
    for (int step = 0; step < kOpponentTrainingSteps; ++step) do_Upgrade(data, random, data.CurrentEnemy);
}

void recordTitle(GameData& data) {
    TitleList& titles = data.WhichPostSeason == BRACKET_CHAMPION ? data.Trophy_Array : data.Cup_Array;
    // The newest season stands first, so a look at the front finds a repeat. Otherwise the last
    // entry falls off: in season 6 a list of {5, 3, 2} becomes {6, 5, 3}.
    if (titles.front() == data.CurrentSeason) return;
    std::shift_right(titles.begin(), titles.end(), 1);
    titles.front() = data.CurrentSeason;
}

} // namespace mv::season
