/*
 * Turns a finished mini-game's score into stars, gold, points and experience, and books them.
 * Calc_Result leaves the record as it is and Save_Data changes it, so the reward is computed
 * first: booked experience could lift the player to the top level, where less is granted.
 */
#include "training/Grading.h"

#include <algorithm>
#include <utility>

#include "state/Growth.h"
#include "state/Levels.h"
#include "state/Wallet.h"

namespace mv::training {

namespace {

constexpr int kGoldPerStarAndIntensity = 30;
constexpr int kGradeValues[] = {0, 10, 50, 100};

void applyXp(PlayerStrt_& player, const Session& session, const Reward& reward) {
    player.lv_xp_add = reward.playerXp;
    if (const auto trained = session.facility().stat) player.stat(*trained).xp_add = reward.statXp;

    applyPendingXp(player);
    for (const StatCode code : kStats) {
        StatProgress& stat = player.stat(code);
        // Emptying xp_add while booking it keeps the same gain from counting twice.
        gainXp(stat.lv, stat.xp, std::exchange(stat.xp_add, 0), xpCurve(code));
    }
}

} // namespace

// With thresholds 10, 20 and 30, a score of 25 earns two stars, but one in a timed session, where
// lower is better.
int gradeOf(const Session& session, int score) {
    const auto isMet = [&](int threshold) { return session.isTimed() ? score <= threshold : score >= threshold; };
    return static_cast<int>(std::ranges::count_if(session.thresholds, isMet));
}

StatProgress trainedProgress(const PlayerStrt_& player, const Session& session) {
    const auto stat = session.facility().stat;
    return stat ? player.stat(*stat) : StatProgress{.lv = player.lv, .xp = player.lv_xp};
}

int Calc_Max_Xp(const Session& session, int level) {
    if (level >= kMaxLevel) return 0;
    const auto stat = session.facility().stat;
    return stat ? xpCurve(*stat)(level) : MAX_XP_PLAYER(level);
}

Reward Calc_Result(const GameData& data, Random& random, const Session& session) {
    const PlayerStrt_ player = data.GetPlayerInfo(data.MyTeam, data.TrainPlayerId);
    Reward reward{.grade = gradeOf(session, data.miniScore)};

    if (trainedProgress(player, session).lv < kMaxLevel) reward.statXp = data.xp2x * session.statXp * reward.grade;
    if (!session.facility().stat) {
        reward.playerXp = reward.statXp;
    } else if (reward.grade > 0 && player.lv < kMaxLevel) {
        // Training a stat, the player himself gains as much for one star as for three.
        reward.playerXp = data.xp2x * (session.level() + 1);
    }

    reward.gold = kGoldPerStarAndIntensity * session.intensity * reward.grade;
    // Grade 2 at intensity 5 earns 300 gold and 2 * (5 + 50 + 300) = 710 points, before the last
    // two terms, which count even at grade 0.
    reward.points = reward.grade * (session.intensity + kGradeValues[reward.grade] + reward.gold) +
                    random(session.intensity) + (data.miniScore + 1) % 100;
    return reward;
}

void Save_Data(GameData& data, Random& random, const Session& session, const Reward& reward) {
    data.GameResult = reward.grade;
    creditGold(data, reward.gold);

    PlayerStrt_ player = data.GetPlayerInfo(data.MyTeam, data.TrainPlayerId);
    player.condition = std::max(0, player.condition - session.intensity);
    // While season_out stays above 0, checkStart refuses him.
    if (player.condition == 0) player.season_out = 1;
    applyXp(player, session, reward);
    // The player is a copy, so his new condition and experience reach the record only here.
    data.ReplacePlayerOrMercenInfo(player, data.MyTeam);

    for (const int team : kTeams) {
        if (team != data.MyTeam) do_Upgrade(data, random, team);
    }
}

} // namespace mv::training
