#pragma once

#include "engine/Random.h"
#include "state/GameData.h"

namespace mv {

/// Turns the team's `XpAdd` into experience and levels. A computer team hires its mercenaries on the way.
void levelUpTeam(GameData& data, Random& random, int team);

/// My team, and everyone whom I have ever owned, is at the top level.
bool isEveryoneAtTheTop(const GameData& data);

/// The StatCode that a computer team trains next.
int which_upgrado_do_I_do(Random& random, int team);
/// Who trains it; CHAR_NONE when nobody can.
int name_who_need_upgrade(const GameData& data, Random& random, int stat, int team);
/// One training step of a computer team.
void do_Upgrade(GameData& data, Random& random, int team);
/// One training step for each place in its squad.
void trainSquad(GameData& data, Random& random, int team);

/// My players' paid trainings go on by a day. True when one has finished.
bool do_Auto_Upgrade(GameData& data);

/// A day's recovery for everyone, of any team, who is not in the squad.
void Condition_Up_All_Player(GameData& data);
/// The same for one team's squad.
void Condition_Up_Sequence(GameData& data, int team);

enum MercenaryDeal : int32_t { HIRE_FIRST = 1, HIRE_SECOND = 2, REPLACE_ONE = 3 };

void Save_MercenForEnemy(GameData& data, Random& random, int team, MercenaryDeal deal);

} // namespace mv
