#pragma once

#include "state/Records.h"

namespace mv {

/// A player at level 1 in everything, fit and without a history.
PlayerStrt_ Get_Fst_PlayerStrt(int id);

int MAX_CONDITION(int playerLevel);
/// How many of the line-up play.
int MAX_SLOT_CNT(int teamLevel);

/// The experience needed to leave a level.
using XpCurve = int (*)(int level);

int MAX_XP_TEAM(int level);
int MAX_XP_PLAYER(int level);
int MAX_XP_SPEED(int level);
int MAX_XP_POWER(int level);
int MAX_XP_DEFFN(int level);
int MAX_XP_DODGE(int level);
int MAX_XP_COMBO(int level);

/// The curve of a StatCode.
XpCurve xpCurve(int stat);

enum class LevelRule {
    Earned, ///< reaching the threshold is enough, and the top level starts with no experience
    Bought, ///< paid training: the threshold must be passed, and the surplus is always kept
};

/// Adds experience and raises the level as far as it goes. Gives the number of levels gained.
int gainXp(int& level, int& xp, int gain, XpCurve needed, LevelRule rule = LevelRule::Earned);

/// Turns the player's `lv_xp_add` into experience and levels. Gives the number of levels gained.
int applyPendingXp(PlayerStrt_& player);

} // namespace mv
