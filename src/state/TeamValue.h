#pragma once

#include "state/GameData.h"

namespace mv {

/// What my club is worth: the sum of the seven amounts below. The team only chooses whose players count.
int Calc_Team_Price(const GameData& data, int team);

int Calc_Trophy_Price(const GameData& data);
int Calc_WeaponItem_Price(const GameData& data);
int Calc_TeamLv_Price(const GameData& data);
int Calc_Player_Price(const GameData& data, int team);
int Calc_Facility_Price(const GameData& data);
/// Zero or negative.
int Calc_Debt_Price(const GameData& data);
/// Gold, jewels and the fund.
int Calc_Account_Price(const GameData& data);

} // namespace mv
