/*
 * Sells a player the training of one stat for gold. The price follows from the stat's next level,
 * and a paid training is no more than a day count set in that stat's record, which runningTraining
 * reads back as the stat's code.
 */
#include "team/PaidTraining.h"

#include "state/Prices.h"
#include "state/Wallet.h"

namespace mv::team {

int runningTraining(const PlayerStrt_& player) {
    for (const int stat : {STAT_SPEED, STAT_POWER, STAT_DODGE, STAT_COMBO, STAT_DEFENCE}) {
        if (player.stat(stat).time >= 1) return stat;
    }
    return kNoStat;
}

int trainingPrice(const PlayerStrt_& player, int stat) {
    return AutoUp_Price(player.name, stat, player.stat(stat).lv + 1);
}

int drawTrainingStat(const PlayerStrt_& player, Random& random) {
    constexpr int kCount = kStats.size();
    const int drawn = random(kCount);
    int stat = drawn == 0 ? STAT_COMBO : drawn;
    // The step runs from 1 to kCount and then wraps to 1. The limit on tries ends the search when
    // every stat is already at kMaxLevel.
    for (int tries = 0; tries < kCount && player.stat(stat).lv >= kMaxLevel; ++tries) stat = stat % kCount + 1;
    return stat;
}

bool buyTraining(GameData& data, int id, int stat) {
    const PlayerStrt_* record = data.findPlayer(data.MyTeam, id);
    // The order matters: the record is checked before its price is read, and gold is asked for
    // last.
    if (!record || !spendGold(data, trainingPrice(*record, stat))) return false;

    PlayerStrt_ player = *record;
    player.stat(stat).time = kPaidTrainingDays;
    data.ReplacePlayerOrMercenInfo(player, data.MyTeam);
    return true;
}

int trainingPreview(int stat) {
    switch (stat) {
        case STAT_SPEED: return MOVE_RUN;
        case STAT_POWER: return ANI_CARRY_RUN;
        case STAT_DEFENCE: return ACT_GUARD;
        case STAT_DODGE: return ACT_ESCAPE;
        case STAT_COMBO: return ANI_DEMO_COMBO;
        default: return ACT_WAIT;
    }
}

} // namespace mv::team
