#pragma once

#include "state/Records.h"

namespace mv {

// All prices are in gold.

int Player_Price(const PlayerStrt_& player);
/// For calling one fan onto the field.
int Fan_Price(int fanKind);
int Weapon_Price(int objectKind);
/// For one training session.
int MiniGame_Price(int trainingCode);
/// For five days of paid training in one StatCode.
int AutoUp_Price(int id, int stat, int statLevel);

// What the bank offers: the term in `offday`, the amount in `price` and the rate in `interest`. All zero for nothing.

loanStrt_ loan_Player_Price(const PlayerStrt_& player);
loanStrt_ loan_Mortgage_Price(int trainingCode);
/// For the title won in that season and PostBracket: the champion's trophy or the losers' cup.
loanStrt_ loan_Trophy_Price(int season, int bracket);
loanStrt_ loan_Credit_Price(const teamStrt_& team, int titleCount);

} // namespace mv
