#include "match/MatchRules.h"

#include <algorithm>
#include <iterator>

namespace mv::match {

namespace {

using enum Squad;

constexpr MatchRules kRules[] = {
    {MATCH_LEAGUE, Lineup, Lineup, kByTeamLevel, kByTeamLevel, 20.99f},
    {MATCH_HERO_BATTLE, Heroes, Heroes, 3, 10, 20.99f},
    {MATCH_MERCENARY_BATTLE, Mercenaries, Mercenaries, 3, 10, 20.99f},
    {MATCH_HERO_AND_MERCENARY, Heroes, Mercenaries, 3, 10, 20.99f},
    {MATCH_MERCENARY_AND_HERO, Mercenaries, Heroes, 3, 10, 20.99f},
    {MATCH_1VS5, Chosen, Chosen, 1, 5, 15.99f},
    {MATCH_1VS10, Chosen, Chosen, 1, 10, 15.99f},
    {MATCH_1VS20, Chosen, Chosen, 1, 20, 15.99f},
    {MATCH_ROYAL_RUMBLE, Rumble, Rumble, kByTeamLevel, kByTeamLevel, 10.99f},
    {MATCH_R2B2, Lineup, Robot, kByTeamLevel, kByTeamLevel, 20.99f},
};

} // namespace

const MatchRules& rulesOf(int kind) {
    const auto* row = std::ranges::find(kRules, kind, &MatchRules::kind);
    return row != std::end(kRules) ? *row : kRules[0];
}

} // namespace mv::match
