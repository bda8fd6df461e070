#pragma once

#include "match/brawl/Brawl.h"
#include "state/GameData.h"

namespace mv::match {

/// The team on the left: mine, or side A of a watched game.
inline int leftTeam(const GameData& data) {
    return data.watchSig > 0 ? data.WatchTeam : data.MyTeam;
}

/// Which side of the day's pairing a Side plays: 1 for A, 2 for B.
inline int pairingSide(const GameData& data, int side) {
    return (data.MySide == 2) == (side == SIDE_LEFT) ? 2 : 1;
}

/// Takes the facts of the coming match from the record and builds everybody: both squads and both crowds, who wait
/// unseen, and the judges.
void Set_Characters(Brawl& brawl, Node& layer, const GameData& data);

/// Puts a fighter on the ground at that spot, with its shadow, gauge and depth.
void standAt(const Field& field, myHero& fighter, Point spot);

/// Counts a game for a player who takes the field, with the experience that it brings and the condition that it costs.
void bookAppearance(myHero& player, int experience, int strain);

/// What a game brings and costs one of my own players.
inline constexpr int kAppearanceXp = 3;
inline constexpr int kAppearanceStrain = 7;

} // namespace mv::match
