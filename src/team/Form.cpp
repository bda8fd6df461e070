/*
 * Turns a player's stored history into the points of a graph and a ceiling that fits them, using
 * one calculation for hits and kills.
 */
#include "team/Form.h"

#include <algorithm>

namespace mv::team {

namespace {

// Pointers to members pick which histories formOf() reads.
struct Tally {
    PlayerStrt_::History PlayerStrt_::*totals;
    PlayerStrt_::History PlayerStrt_::*counts;
    float lowestCeiling;
    float headroom; ///< left above a value that breaks through the ceiling
};

constexpr Tally kHits{&PlayerStrt_::hit_cnt, &PlayerStrt_::rhit_cnt, 50, 15};
constexpr Tally kKills{&PlayerStrt_::kill_cnt, &PlayerStrt_::rkill_cnt, 10, 3};

} // namespace

// The slots run from oldest to newest, so the last filled one wins; with no games it is 0.
float Form::careerAverage() const {
    float latest = 0;
    for (const auto& game : games) {
        if (game) latest = game->average;
    }
    return latest;
}

Form formOf(const PlayerStrt_& player, GraphKind kind) {
    const Tally& tally = kind == GraphKind::Hits ? kHits : kKills;
    Form form{.games = {}, .ceiling = tally.lowestCeiling};
    for (int slot = 0; slot < kHistoryLength; ++slot) {
        const int played = player.game_cnt[slot];
        // A negative count leaves the slot empty, while 0 gives a game of zeros and avoids
        // dividing by zero.
        if (played < 0) continue;

        Form::Game game{0, 0};
        if (played > 0) {
            game.average = static_cast<float>((player.*tally.totals)[slot]) / static_cast<float>(played);
            game.count = static_cast<float>((player.*tally.counts)[slot]);
        }
        form.games[slot] = game;
        const float highest = std::max(game.average, game.count);
        // For hits, 50 keeps the ceiling at 50, but 52 lifts it to 67.
        if (highest > form.ceiling) form.ceiling = highest + tally.headroom;
    }
    return form;
}

} // namespace mv::team
