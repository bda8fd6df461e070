#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "state/Codes.h"
#include "state/GameData.h"
#include "ui/Routes.h"

// The six facilities and their three sessions each.

namespace mv::training {

struct Facility {
    FacilityCode code;
    std::string_view name;
    std::optional<StatCode> stat; ///< none for the one that trains the player's own level
    std::string_view button;      ///< in the hall
    std::string_view bar;
    std::string_view icon;
};

inline constexpr std::array<Facility, 6> kFacilities{{
    {FACILITY_SPEED, "SPEED", STAT_SPEED, "tr-speed.png", "ui-speed.png", "ui-speedicon.png"},
    {FACILITY_POWER, "POWER", STAT_POWER, "tr-power.png", "ui-power.png", "ui-powericon.png"},
    {FACILITY_HEALTH, "HEALTH", STAT_DEFENCE, "tr-helth.png", "ui-helth.png", "ui-staminaicon.png"},
    {FACILITY_DODGE, "DODGE", STAT_DODGE, "tr-dodge.png", "ui-dodge.png", "ui-evasionicon.png"},
    {FACILITY_COMBO, "COMBO", STAT_COMBO, "tr-combo.png", "ui-combo.png", "ui-comboicon.png"},
    {FACILITY_TOTAL, "TOTAL", {}, "tr-team.png", "ui-lv1.png", "ui-Levelicon.png"},
}};

struct Session {
    TrainingCode code;
    Route game;
    int intensity;                 ///< the stars on its card, the condition it costs, and a factor of its gold
    std::array<int, 3> thresholds; ///< the scores for one, two and three stars
    int statXp;                    ///< for each star
    int page;                      ///< the number of its first instruction picture

    const Facility& facility() const { return kFacilities[index() / kSessionsPerFacility]; }
    /// 1 to 3.
    int level() const { return index() % kSessionsPerFacility + 1; }
    /// Also that of its equipment.
    int index() const { return code - TRAIN_SPEED_1; }
    /// The races score in seconds.
    bool isTimed() const { return facility().code == FACILITY_SPEED; }
    std::string picture() const;
    /// The same card without its caption, for copies too small to read it.
    std::string plainPicture() const;
};

/// An unknown code gives the last session.
const Session& sessionOf(int trainingCode);
/// An unknown facility counts as the last.
const Session& sessionOf(int facilityCode, int level);

} // namespace mv::training
