#pragma once

#include "state/GameData.h"
#include "training/Sessions.h"

// Who may train what, and what it costs.

namespace mv::training {

enum class Refusal {
    None,
    UpgradeOffered, ///< the next level of the facility would open it
    Locked,
    SoldOut,
    NoTrainingsLeft,
    TooLittleGold,
    PlayerIsOut,
};

/// The tutorial trains for free, and lets nobody wander off.
bool inTutorial(const GameData& data);

bool isLocked(const GameData& data, const Session& session);
bool isSoldOut(const GameData& data, const Session& session);

/// The first reason for which the session cannot be chosen.
Refusal checkSession(const GameData& data, const Session& session);
/// The same for starting it with this player. Injuries and a low condition are no reason.
Refusal checkStart(const GameData& data, const PlayerStrt_& player);

/// Takes the price and one of the day's trainings, and clears the last result. The tutorial's training is free.
void bookStart(GameData& data, const Session& session);

/// In jewels.
int upgradePrice(const GameData& data);
/// Raises the level of all facilities at once. False, and nothing changes, when the jewels are too few.
bool upgradeFacility(GameData& data);

} // namespace mv::training
