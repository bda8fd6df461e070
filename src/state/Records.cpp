/*
 * Finds a player's stat by its code, keeps the short history of games and fills in schedule days
 * and event fighters. Entering a game takes two steps: openHistorySlot picks the slot, then
 * recordGame writes to it.
 */
#include "state/Records.h"

#include <algorithm>

namespace mv {

namespace {

// Must follow the order of StatCode, with defence before dodge. The struct declares dodge first,
// so its order is no guide.
constexpr std::array kStatMembers{&PlayerStrt_::speed, &PlayerStrt_::pwr, &PlayerStrt_::def, &PlayerStrt_::dodge,
                                  &PlayerStrt_::combo};

} // namespace

StatProgress& PlayerStrt_::stat(int code) {
    return this->*kStatMembers[code - STAT_SPEED];
}

const StatProgress& PlayerStrt_::stat(int code) const {
    return this->*kStatMembers[code - STAT_SPEED];
}

int PlayerStrt_::openHistorySlot() {
    // Slot 0 is never handed out: every game builds on the totals before it.
    const auto unused = std::find(game_cnt.begin() + 1, game_cnt.end(), -1);
    if (unused != game_cnt.end()) return static_cast<int>(unused - game_cnt.begin());

    // The five lists shift together, so that one slot stays one game. The last slot keeps its old
    // values until recordGame overwrites them.
    for (History* history : {&game_cnt, &hit_cnt, &kill_cnt, &rhit_cnt, &rkill_cnt}) {
        std::shift_left(history->begin(), history->end(), 1);
    }
    return kHistoryLength - 1;
}

void PlayerStrt_::recordGame(int slot, int hits, int kills) {
    game_cnt[slot] = game_cnt[slot - 1] + 1;
    hit_cnt[slot] = hit_cnt[slot - 1] + hits;
    kill_cnt[slot] = kill_cnt[slot - 1] + kills;
    rhit_cnt[slot] = hits;
    rkill_cnt[slot] = kills;
    ++total_game_cnt;
}

void vsStrt_::setSides(int gameNo, int sideA, int sideB) {
    (gameNo == 1 ? Game1A : Game2A) = sideA;
    (gameNo == 1 ? Game1B : Game2B) = sideB;
}

void vsStrt_::setResults(int gameNo, int resultA, int resultB) {
    (gameNo == 1 ? Game1AR : Game2AR) = resultA;
    (gameNo == 1 ? Game1BR : Game2BR) = resultB;
}

void eventStrt_::takeLevels(const PlayerStrt_& player) {
    lv = player.lv;
    speed_lv = player.speed.lv;
    pwr_lv = player.pwr.lv;
    dodge_lv = player.dodge.lv;
    def_lv = player.def.lv;
    combo_lv = player.combo.lv;
}

} // namespace mv
