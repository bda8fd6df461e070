#pragma once

#include <optional>

#include "match/brawl/Brawl.h"

// Counting heads.

namespace mv::match {

/// How many more fighters the left side has on the field than all the others but the judges.
int whoes_better(const Brawl& brawl);

/// The left side's share of those who can still fight, 0 to 1; nothing when nobody can.
std::optional<float> powerShare(const Brawl& brawl);

/// Whether a side has run out of fighters. When both do at once, the left side has won.
MatchResult Clear_Check_Ctrl(const Brawl& brawl);

} // namespace mv::match
