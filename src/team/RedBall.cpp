/*
 * Tells whether a player needs a red ball and, if one is left, stores a healed copy of his record.
 */
#include "team/RedBall.h"

#include "state/Levels.h"

namespace mv::team {

bool needsRecovery(const PlayerStrt_& player) {
    return player.condition < MAX_CONDITION(player.lv) || player.isInjured() || player.season_out > 0;
}

bool drinkRedBall(GameData& data, int id) {
    const PlayerStrt_* record = data.findPlayer(data.MyTeam, id);
    if (!record || data.MyHeal < 1 || !needsRecovery(*record)) return false;

    PlayerStrt_ player = *record;
    player.condition = MAX_CONDITION(player.lv);
    player.arm_wounded = player.leg_wounded = player.back_wounded = player.season_out = 0;
    data.ReplacePlayerOrMercenInfo(player, data.MyTeam);
    // The ball is taken only here, after every refusal has returned.
    --data.MyHeal;
    return true;
}

} // namespace mv::team
