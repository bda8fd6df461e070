#pragma once

#include "tutorial/Tutor.h"

// Each screen's script, and the sub-steps from which its controls work.

namespace mv::tutorial {

namespace hub {
extern const Script kScript;
inline constexpr int kMayRecruit = 1;
inline constexpr int kMayStart = 2;
inline constexpr int kMayEnterMarket = 3;
inline constexpr int kMayTrain = 3;
} // namespace hub

namespace schedule {
extern const Script kScript;
inline constexpr int kMayOpenToday = 2;
} // namespace schedule

namespace lineup {
extern const Script kScript;
inline constexpr int kMayDrag = 2;
inline constexpr int kMayStart = 3;
/// The places that the screen names for the drag that he shows.
inline constexpr std::string_view kCardToDeal = "card to deal";
inline constexpr std::string_view kFreeSlot = "free slot";
} // namespace lineup

namespace versus {
extern const Script kScript;
inline constexpr int kMayOffer = 2;
inline constexpr int kMayStart = 5;
/// The places that the screen names for the swap that he shows.
inline constexpr std::string_view kFaceToMove = "face to move";
inline constexpr std::string_view kFaceToSwap = "face to swap";
} // namespace versus

namespace bet {
extern const Script kScript;
} // namespace bet

namespace lobby {
extern const Script kScript;
} // namespace lobby

namespace market {
extern const Script kScript;
inline constexpr int kMayLeave = 2; ///< and may buy no more
} // namespace market

namespace hall {
extern const Script kScript;
inline constexpr int kMayChoose = 2;
} // namespace hall

namespace sessions {
extern const Script kScript;
inline constexpr int kMayChoose = 3;
} // namespace sessions

namespace trainee {
extern const Script kScript;
inline constexpr int kMayStart = 2;
} // namespace trainee

} // namespace mv::tutorial
