/*
 * Builds a fighter's celebration tracks once at start-up and picks one per call. The show-offs
 * loop, and the shared scenes code chooses among the three. The cheer depends on the figure's
 * type. Team moves go by attack code, and their tracks, like the fan's cheer, finish once and hold
 * the last pose.
 */
#include "fighter/scenes/Celebrations.h"

#include <utility>

#include "rig/scenes/Celebrations.h"
#include "rig/scenes/Stagecraft.h"

namespace mv::fighter {
namespace {

using namespace rig;
using namespace rig::scenes;

Track showOff(const Motion& motion, Cues onStart = {}) {
    return {.motion = motion,
            .end = TrackEnd::Loop,
            .onStart = std::move(onStart),
            .cues = {{0, 10, {relaxHiredHands(), flipY(SLOT_LHAND, false)}}},
            .tweaks = {handsStay(carriesWithBothHands)}};
}

const Track ani_Event_Type_10_1 = showOff(kJumpForJoy);
const Track ani_Event_Type_10_2 = showOff(kFistPumps, {flipY(SLOT_RHAND, false)});
const Track ani_Event_Type_10_3 = tweaked(showOff(kVictoryJig), dividing(&Step::body, Divide::Both, {5}));

const Track ani_cheer = cheerleaderRoutine(together({enlarge(SLOT_LHAND, 1), enlarge(SLOT_RHAND, 1)}));
const Track ani_cheerBoy = ending(TrackEnd::FinishAndHold, fanCheer());
const Track ani_drink = ending(TrackEnd::FinishAndHold, drink());
const Track ani_hurray_dance = ending(TrackEnd::FinishAndHold, hurrayDance());
const Track ani_buff = ending(TrackEnd::FinishAndHold, buff());

} // namespace

void playShowOff(Figure& figure) {
    // The qualifier is needed: this namespace's own playShowOff would otherwise hide the shared
    // one that takes the three tracks.
    scenes::playShowOff(figure, ani_Event_Type_10_1, ani_Event_Type_10_2, ani_Event_Type_10_3);
}

void playCheer(Figure& figure) {
    playTrack(figure, figure.m_iType == TYPE_CHEERLEADER ? ani_cheer : ani_cheerBoy);
}

bool playTeamMove(Figure& figure, int code) {
    return scenes::playTeamMove(figure, code, ani_drink, ani_hurray_dance, ani_buff);
}

} // namespace mv::fighter
