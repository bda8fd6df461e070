#pragma once

#include <string_view>

#include "state/GameData.h"

namespace mv {

/// An integer of the record by its name, for tools; null when there is none. It knows the single members ("MyGold",
/// "tutorialStage") and every save key ("Loan_Array0-price"). "TEAMPLAYER-lv-0" is of my team; put another team's
/// number in front to reach its players: "3:TEAMPLAYER-lv-0".
int* findField(GameData& data, std::string_view name);

} // namespace mv
