/*
 * Moves teams forward through training, recovery and the hiring of mercenaries. For a computer
 * team, do_Upgrade draws a stat, then a player for it, and pours experience into both the stat and
 * the player's own level. My team's paid sessions instead run on day counters in do_Auto_Upgrade.
 * Level changes for existing players and teams go through gainXp, and levelUpTeam triggers a
 * hiring when a team crosses a mercenary level.
 */
#include "state/Growth.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "state/Characters.h"
#include "state/Levels.h"

namespace mv {

namespace {

constexpr int kTrainingStepXp = 6;
constexpr int kPaidTrainingXp = 45;
constexpr int kFirstMercenaryLevel = 5;
constexpr int kSecondMercenaryLevel = 6;

/// How a computer team grows. Four training steps in five go to its favourite stats, if it has any.
struct Philosophy {
    std::vector<StatCode> favourites;
    // Must not be empty: it is the list drawn from whenever the favourites are missing or passed
    // over.
    std::vector<StatCode> others;
    std::array<CharacterId, kMercenarySlots> mercenaries;
};

const Philosophy& philosophyOf(int team) {
    static const Philosophy kPhilosophies[kTeamCount]{
        {{}, {kStats.begin(), kStats.end()}, {CHAR_MERCENARY_9, CHAR_MERCENARY_6}},
        {{STAT_DEFENCE}, {STAT_SPEED, STAT_POWER, STAT_COMBO, STAT_DODGE}, {CHAR_MERCENARY_4, CHAR_MERCENARY_3}},
        {{STAT_SPEED, STAT_DODGE}, {STAT_COMBO, STAT_POWER, STAT_DEFENCE}, {CHAR_MERCENARY_1, CHAR_MERCENARY_2}},
        {{STAT_SPEED}, {STAT_COMBO, STAT_POWER, STAT_DEFENCE, STAT_DODGE}, {CHAR_MERCENARY_7, CHAR_MERCENARY_8}},
        {{STAT_DEFENCE, STAT_POWER}, {STAT_SPEED, STAT_COMBO, STAT_DODGE}, {CHAR_MERCENARY_6, CHAR_MERCENARY_4}},
        {{STAT_POWER}, {STAT_SPEED, STAT_COMBO, STAT_DEFENCE, STAT_DODGE}, {CHAR_MERCENARY_5, CHAR_MERCENARY_9}},
        {{}, {kStats.begin(), kStats.end()}, {CHAR_MERCENARY_3, CHAR_MERCENARY_1}},
        {{STAT_DODGE}, {STAT_SPEED, STAT_POWER, STAT_DEFENCE, STAT_COMBO}, {CHAR_MERCENARY_8, CHAR_MERCENARY_7}},
    };
    // Teams count from 1, so team 1 takes the first row.
    return kPhilosophies[team - 1];
}

// A view into the line-up, cut to the number of places that play at the team's level. It may
// contain CHAR_NONE.
std::span<const int> squadOf(const GameData& data, int team) {
    return std::span(data.TeamSequenceArray[team]).first(MAX_SLOT_CNT(data.TeamData[team].lv));
}

bool canImprove(const PlayerStrt_* player, int stat) {
    return player && player->exists() && player->stat(stat).lv < kMaxLevel;
}

// Experience that was waiting is added first and zeroed by the exchange, so it counts once. A
// speed stat at level 1 with 10 xp and 4 pending reaches 14, then 20 with the step; 18 are used
// up, leaving level 2 with 2 xp.
void train(int& level, int& xp, int& pendingXp, XpCurve needed) {
    gainXp(level, xp, std::exchange(pendingXp, 0), needed);
    gainXp(level, xp, kTrainingStepXp, needed);
    // gainXp clears the experience at the top level only when a threshold is reached, so smaller
    // gains would otherwise pile up there.
    if (level == kMaxLevel) xp = 0;
}

void recover(const GameData& data, PlayerStrt_& player) {
    const int full = MAX_CONDITION(player.lv);
    // A training-phase day restores three points instead of one. A level 1 player at 98 stops at
    // the full 100 rather than going to 101.
    const int rest = data.CurrentSeasonType == SEASON_TRAINING ? 3 : 1;
    if (player.condition < full) player.condition = std::min(player.condition + rest, full);
    for (int* daysLeft : {&player.arm_wounded, &player.leg_wounded, &player.back_wounded}) {
        if (*daysLeft > 0) --*daysLeft;
    }
}

PlayerStrt_ recruit(Random& random, int id, int level, int lowestStatLevel) {
    PlayerStrt_ player = Get_Fst_PlayerStrt(id);
    player.lv = std::min(level, kMaxLevel);
    // Each stat takes its own draw, so a changed order here would give different recruits for the
    // same random sequence.
    for (const int stat : {STAT_SPEED, STAT_DODGE, STAT_POWER, STAT_COMBO, STAT_DEFENCE}) {
        player.stat(stat).lv = std::min(lowestStatLevel + random(3), kMaxLevel);
    }
    return player;
}

void sign(GameData& data, int team, int slot, const PlayerStrt_& mercenary) {
    data.TeamHaveMercen[team][slot] = mercenary.name;
    // The record goes to the first free place. Whoever held the slot before must already be
    // dismissed, or the old record would go on occupying a place.
    const auto record = std::ranges::find_if_not(data.TeamPlayer[team], &PlayerStrt_::exists);
    if (record != data.TeamPlayer[team].end()) *record = mercenary;
}

void replaceMercenary(GameData& data, Random& random, int team) {
    const int slot = random(kMercenarySlots);
    data.DismissPlayerOrMercenFromMyTeamArray(data.TeamHaveMercen[team][slot], team);

    int id = CHAR_NONE;
    // Drawn again only while it equals the mercenary in the other slot; the one just dismissed may
    // come back.
    do {
        id = CHAR_MERCENARY_1 + random(CHAR_MERCENARY_9 - CHAR_MERCENARY_1 + 1);
    } while (id == data.TeamHaveMercen[team][1 - slot]);

    const int teamLevel = data.TeamData[team].lv;
    sign(data, team, slot, recruit(random, id, teamLevel + random(2), teamLevel));
}

} // namespace

void levelUpTeam(GameData& data, Random& random, int team) {
    teamStrt_& record = data.TeamData[team];
    const int levelBefore = record.lv;
    gainXp(record.lv, record.Xp, std::exchange(record.XpAdd, 0), MAX_XP_TEAM);
    if (team == data.MyTeam) return;

    // True only in the call that crosses the level, so a hiring is not repeated. A jump from 4 to
    // 6 crosses both levels and hires both mercenaries.
    const auto reached = [&](int level) { return levelBefore < level && record.lv >= level; };
    if (reached(kFirstMercenaryLevel)) Save_MercenForEnemy(data, random, team, HIRE_FIRST);
    if (reached(kSecondMercenaryLevel)) Save_MercenForEnemy(data, random, team, HIRE_SECOND);
}

bool isEveryoneAtTheTop(const GameData& data) {
    const auto isShortOfIt = [](const PlayerStrt_& player) {
        return isCharacter(player.name) && player.lv < kMaxLevel;
    };
    return data.myTeamData().lv == kMaxLevel && std::ranges::none_of(data.My_Players, isShortOfIt);
}

int which_upgrado_do_I_do(Random& random, int team) {
    const Philosophy& philosophy = philosophyOf(team);
    // With no favourites the draw is skipped altogether, and the choice is made from the full list
    // in `others`.
    const bool favourite = !philosophy.favourites.empty() && random(5) != 0;
    const std::vector<StatCode>& choices = favourite ? philosophy.favourites : philosophy.others;
    return choices[random(static_cast<int>(choices.size()))];
}

int name_who_need_upgrade(const GameData& data, Random& random, int stat, int team) {
    // One time in five the hero is considered ahead of the squad, but only if this stat can still
    // rise.
    if (random(5) == 0 && canImprove(data.findPlayer(team, CHAR_TEAM_HERO), stat)) return CHAR_TEAM_HERO;

    const std::span<const int> squad = squadOf(data, team);
    // Starting at a random place and going round once gives everybody in the squad a chance. With
    // three places and a start of 1, the order is 1, 2, 0.
    const size_t start = random(static_cast<int>(squad.size()));
    int id = CHAR_NONE;
    for (size_t i = 0; i < squad.size(); ++i) {
        id = squad[(start + i) % squad.size()];
        if (canImprove(data.findPlayer(team, id), stat)) return id;
    }
    // Here `id` is the last place visited, the one just before the start. If that place is empty,
    // the search widens to all the team's records.
    if (id != CHAR_NONE) return id; // a master of this stat still gains player experience

    for (const PlayerStrt_& player : data.TeamPlayer[team]) {
        if (canImprove(&player, stat)) return player.name;
    }
    return data.TeamPlayer[team].back().name;
}

void do_Upgrade(GameData& data, Random& random, int team) {
    const int statCount = static_cast<int>(kStats.size());
    int stat = which_upgrado_do_I_do(random, team);
    // When nobody is found for a stat, the next one is tried, wrapping from 5 to 1; each stat gets
    // at most one turn. The first player found ends the step.
    for (int tries = 0; tries < statCount; ++tries, stat = stat % statCount + 1) {
        PlayerStrt_* player = data.findPlayer(team, name_who_need_upgrade(data, random, stat, team));
        if (!player) continue;
        StatProgress& progress = player->stat(stat);
        train(progress.lv, progress.xp, progress.xp_add, xpCurve(stat));
        train(player->lv, player->lv_xp, player->lv_xp_add, MAX_XP_PLAYER);
        return;
    }
}

void trainSquad(GameData& data, Random& random, int team) {
    // The number of steps follows the squad size, 2 at level 1 and 20 at level 10, but each step
    // draws its player anew, so one may train repeatedly.
    for (int step = 0; step < MAX_SLOT_CNT(data.TeamData[team].lv); ++step) do_Upgrade(data, random, team);
}

bool do_Auto_Upgrade(GameData& data) {
    bool finished = false;
    for (PlayerStrt_& player : data.TeamPlayer[data.MyTeam]) {
        if (!player.exists()) continue;
        for (const int stat : kStats) {
            StatProgress& progress = player.stat(stat);
            // Zero or less means no session is running. Otherwise a day is taken off, and only the
            // step from 1 to 0 pays out.
            if (progress.time <= 0 || --progress.time > 0) continue;
            // A speed stat at level 1 with no xp gets 45: 18 are used up, giving level 2 with 27,
            // which is short of the next 36.
            gainXp(progress.lv, progress.xp, kPaidTrainingXp, xpCurve(stat), LevelRule::Bought);
            finished = true;
        }
    }
    return finished;
}

void Condition_Up_All_Player(GameData& data) {
    for (const int team : kTeams) {
        const std::span<const int> squad = squadOf(data, team);
        for (PlayerStrt_& player : data.TeamPlayer[team]) {
            if (player.exists() && std::ranges::count(squad, player.name) == 0) recover(data, player);
        }
    }
}

void Condition_Up_Sequence(GameData& data, int team) {
    for (const int id : squadOf(data, team)) {
        if (PlayerStrt_* player = data.findPlayer(team, id)) {
            recover(data, *player);
            data.ReplacePlayerOrMercenInfo(*player, team); // keeps my collection up to date
        }
    }
}

void Save_MercenForEnemy(GameData& data, Random& random, int team, MercenaryDeal deal) {
    const auto [first, second] = philosophyOf(team).mercenaries;
    switch (deal) {
        // Slot 0 starts at level 1 and slot 1 at level 2 or 3, whatever the team's level; only a
        // replacement is scaled to the team.
        case HIRE_FIRST: sign(data, team, 0, recruit(random, first, 1, 1)); break;
        case HIRE_SECOND: sign(data, team, 1, recruit(random, second, 2 + random(2), 2)); break;
        case REPLACE_ONE: replaceMercenary(data, random, team); break;
    }
}

} // namespace mv
