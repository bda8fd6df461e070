#pragma once

#include "rig/Track.h"

// Showing off, cheering and the three team moves, as far as fighter and puppet do them alike.
namespace mv::rig::scenes {

extern const Motion kJumpForJoy;
extern const Motion kFistPumps;
extern const Motion kVictoryJig;

/// Three of the hired characters wait with their hands in a guard, which they give up to show off.
Cue relaxHiredHands();

// These raise `m_iFinished` and play again.
Track drink();
Track hurrayDance();
Track buff();
Track fanCheer();

/// `restoreHands` undoes the swelling of the pompoms at the end. `firstPointLean` scales how far her body leans in
/// her first point to the side.
Track cheerleaderRoutine(Cue restoreHands, Divide firstPointLean = Divide::Usual);

// Each rig plays the same show-offs and team moves its own way.

/// Plays the show-off that `m_iIdleVariant` names.
void playShowOff(Figure& figure, const Track& jumpForJoy, const Track& fistPumps, const Track& victoryJig);

/// Plays the drink, the hurray dance or the buff. False for any other attack code.
bool playTeamMove(Figure& figure, int code, const Track& drink, const Track& hurrayDance, const Track& buff);

} // namespace mv::rig::scenes
