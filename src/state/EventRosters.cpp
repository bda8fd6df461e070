/*
 * Fills the two event rosters in GameData for the special fights. Reset_Event_Values comes first
 * and draws levels and conditions; one of the Set_Enemy functions then puts in names and teams
 * once my side is known. Since cast touches only name and team, the drawn levels stay unless a
 * function copies others over them. Each function shuffles its entries, so empty ones can stand
 * anywhere and have to be recognised by CHAR_NONE.
 */
#include "state/EventRosters.h"

#include <algorithm>
#include <span>

#include "state/Characters.h"
#include "state/Levels.h"
#include "state/Ordering.h"

namespace mv {

namespace {

// 2030 - 2022 + 1 = 9; the robot, one id further, is left out.
constexpr int kFreeMercenaries = CHAR_MERCENARY_9 - CHAR_MERCENARY_1 + 1;

/// The entry keeps its levels.
void cast(eventStrt_& entry, int id, int team) {
    entry.name = id;
    entry.team = team;
}

void vacate(eventStrt_& entry) {
    cast(entry, CHAR_NONE, -1);
}

// The test is asked once for each team, and a true answer keeps that hero out. Every entry is
// emptied first, so no name from an earlier event remains.
template <typename Test>
void castHeroes(GameData& data, Random& random, Test staysHome) {
    std::ranges::for_each(data.EnemyEvent_Array, vacate);
    for (const int team : kTeams) {
        if (!staysHome(team)) cast(data.EnemyEvent_Array[team - 1], CHAR_TEAM_HERO, team);
    }
    shuffleItems(data.EnemyEvent_Array, random);
}

void vacateAllAtLevelsOf(EventRoster& roster, const PlayerStrt_& player) {
    for (eventStrt_& entry : roster) {
        vacate(entry);
        entry.takeLevels(player);
    }
}

/// One of the four teams from `first` on, but not mine.
int drawRival(const GameData& data, Random& random, int first) {
    // Starts at my own team so that the loop draws at least once, and draws again while it hits
    // mine. From 1 it gives teams 1 to 4, from 5 teams 5 to 8.
    int team = data.MyTeam;
    while (team == data.MyTeam) team = first + random(kTeamCount / 2);
    return team;
}

} // namespace

void Reset_Event_Values(GameData& data, Random& random) {
    for (eventStrt_& entry : data.MyEvent_Array) {
        entry = {.condition = MAX_CONDITION(1)};
        entry.takeLevels(Get_Fst_PlayerStrt(CHAR_NONE));
    }
    const int myLevel = data.myTeamData().lv;
    for (eventStrt_& entry : data.EnemyEvent_Array) {
        // At my level 4 the opponents get 4 to 6, never above kMaxLevel.
        entry = {.lv = myLevel == kMaxLevel ? kMaxLevel : std::min(myLevel + random(3), kMaxLevel)};
        entry.condition = MAX_CONDITION(entry.lv);
        for (int* level : {&entry.speed_lv, &entry.pwr_lv, &entry.dodge_lv, &entry.def_lv, &entry.combo_lv}) {
            // Each stat is drawn by itself: at my level 5 the base is 0 to 4 and the sum 0 to 6.
            // My level has to be at least 1 for the draw to have a range.
            const int base = random(myLevel);
            *level = std::min(base + random(3), kMaxLevel);
        }
    }
}

void Set_Enemy_1vs(GameData& data, Random& random, int team) {
    EventRoster& enemies = data.EnemyEvent_Array;
    for (int i = 0; i < kMaxSquadSize; ++i) cast(enemies[i], CHAR_ROSTER_00 + i, team);
    // Shuffled before the hero and mercenaries overwrite the front entries, so that chance decides
    // which roster players make way for them.
    shuffleItems(enemies, random);

    enemies[0].name = CHAR_TEAM_HERO;
    for (int slot = 0; slot < kMercenarySlots; ++slot) {
        const int id = data.TeamHaveMercen[team][slot];
        if (isMercenary(id)) enemies[1 + slot].name = id;
    }
    shuffleItems(enemies, random);
    // Copied after the last shuffle, so the team's line-up has the same order as the event.
    std::ranges::transform(enemies, data.TeamSequenceArray[team].begin(), &eventStrt_::name);
}

void Set_Enemy_Royal(GameData& data, Random& random) {
    EventRoster& mine = data.MyEvent_Array;
    EventRoster& enemies = data.EnemyEvent_Array;
    for (int i = 0; i < kMaxSquadSize; ++i) {
        cast(enemies[i], CHAR_ROSTER_00 + i, drawRival(data, random, 1));
        cast(mine[i], CHAR_ROSTER_00 + i, drawRival(data, random, 1 + kTeamCount / 2));
    }
    shuffleInTurns(enemies, mine, random);

    for (const int team : kTeams) {
        // The team number is the index, so no two heroes meet in one entry and entry 0 gets none.
        // That matters because my entry 0 is emptied below and would lose its hero.
        if (team != data.MyTeam) cast((random(2) != 0 ? enemies : mine)[team], CHAR_TEAM_HERO, team);
    }
    shuffleItems(enemies, random);
    shuffleItems(std::span(mine).subspan(1), random);
    cast(mine[0], CHAR_NONE, data.MyTeam);
}

void Set_Enemy_HeroEvent(GameData& data, Random& random) {
    castHeroes(data, random,
               [&](int team) { return std::ranges::count(data.MyEvent_Array, team, &eventStrt_::team) > 0; });
}

void Set_Enemy_MercenEvent(GameData& data, Random& random) {
    vacateAllAtLevelsOf(data.EnemyEvent_Array, Get_Fst_PlayerStrt(CHAR_NONE));
    for (int i = 0; i < kFreeMercenaries; ++i) {
        eventStrt_& entry = data.EnemyEvent_Array[i];
        // Copying my first entry brings its levels but also its condition, so the opponent's own
        // is put back afterwards.
        const int condition = entry.condition;
        entry = data.MyEvent_Array[0];
        entry.condition = condition;
        cast(entry, CHAR_MERCENARY_1 + i, kMercenaryTeam);
        // Has to follow the cast, because the new name is what is looked for on my side.
        if (std::ranges::count(data.MyEvent_Array, entry.name, &eventStrt_::name) > 0) vacate(entry);
    }
    shuffleItems(data.EnemyEvent_Array, random);
}

void Set_Enemy_MercenHero(GameData& data, Random& random) {
    castHeroes(data, random, [&](int team) { return team == data.MyTeam; });
}

void Set_Enemy_HeroMercen(GameData& data, Random& random) {
    // The bank may have taken my hero.
    const auto heroOf = [&](int team) {
        const PlayerStrt_* hero = data.findPlayer(team, CHAR_TEAM_HERO);
        return hero ? *hero : Get_Fst_PlayerStrt(CHAR_TEAM_HERO);
    };
    vacateAllAtLevelsOf(data.EnemyEvent_Array, heroOf(data.MyTeam));
    for (int i = 0; i < kFreeMercenaries; ++i) {
        cast(data.EnemyEvent_Array[i], CHAR_MERCENARY_1 + i, kMercenaryTeam);
        // Nine mercenaries share eight heroes' levels: the ninth has i = 8, and 8 % 8 leads back
        // to the first team.
        data.EnemyEvent_Array[i].takeLevels(heroOf(kTeams[i % kTeamCount]));
    }
    shuffleItems(data.EnemyEvent_Array, random);
}

} // namespace mv
