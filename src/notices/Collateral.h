#pragma once

#include <string>
#include <string_view>

#include "engine/Name.h"

namespace mv::notices {

/// The hub sheet's picture of a piece of training equipment, by its index.
Name equipmentPicture(int index);
/// The facility that it stands in.
std::string_view facilityName(int index);

/// How a pledged thing is shown.
struct CollateralLook {
    std::string picture{}; ///< none for a loan on credit
    std::string name{};
    float scale = 0.4f; ///< of the picture on a warning
};

/// For what `loanItem` gives: a character id, an equipment index or a LoanKind.
CollateralLook collateralLook(int item, int team);

} // namespace mv::notices
