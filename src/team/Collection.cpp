/*
 * Builds the player database's list afresh from the game data on each call: one entry per
 * character id, then one per row of the crowd table, with hidden figures included and marked as
 * not revealed.
 */
#include "team/Collection.h"

#include "state/Characters.h"
#include "state/Names.h"

namespace mv::team {

namespace {

struct CrowdEntry {
    FanKind kind;
    int look;
    int teamLevel;
    bool hasOwnName = false; ///< the first look goes by another name than the second
};

// The order here is the order in the list. A level is enough once reached: a fan at 8 is revealed
// when the team's level is 8.
constexpr CrowdEntry kCrowd[] = {
    {FAN_LOSER, 1, 2},        {FAN_ORANGE, 1, 3},   {FAN_DRUNKEN, 1, 4},        {FAN_DEMO, 1, 5},
    {FAN_BUTCHER, 1, 6},      {FAN_WRESTLER, 1, 7}, {FAN_MODEL, 1, 7, true},    {FAN_MODEL, 2, 8},
    {FAN_CHILDREN, 1, 8},     {FAN_CHILDREN, 2, 8}, {FAN_CLEANING, 1, 8, true}, {FAN_CLEANING, 2, 9},
    {FAN_CHEERLEADER, 1, 10},
};

// The hero and the mercenaries are sorted out first, as a field position would otherwise put them
// among the pitchers, catchers or batters.
Category categoryOf(int id, int team) {
    if (id == CHAR_TEAM_HERO) return Category::Hero;
    if (isMercenary(id)) return Category::Mercenary;
    switch (fieldPosition(id, team)) {
        case POSITION_PITCHER: return Category::Pitcher;
        case POSITION_CATCHER: return Category::Catcher;
        default: return Category::Batter;
    }
}

} // namespace

std::vector<CollectionEntry> collectionOf(const GameData& data) {
    const int team = data.MyTeam;
    std::vector<CollectionEntry> entries;
    // My_Players starts at CHAR_ROSTER_00, hence the subtraction; a name above 0 there marks a
    // character as owned.
    for (int id = CHAR_ROSTER_00; id <= CHAR_TEAM_HERO; ++id) {
        entries.push_back({Get_Player_String_Name(team, id), id, characterType(id, team), categoryOf(id, team),
                           data.My_Players[id - CHAR_ROSTER_00].name > 0});
    }
    for (const CrowdEntry& fan : kCrowd) {
        entries.push_back({Get_Player_String_Name(fan.hasOwnName ? kFirstLookName : team, fan.kind), fan.look,
                           characterType(fan.kind, team), Category::Crowd, data.myTeamData().lv >= fan.teamLevel});
    }
    return entries;
}

} // namespace mv::team
