/*
 * Builds the looping tracks of a puppet's celebrations from motions and routines shared with the
 * other rig, and chooses which one a figure plays. The tracks are constants, so a step only reads
 * the figure's state, type or variant and hands one of them over. Show-offs and team moves leave
 * the choice to the shared scene code, while poses are chosen here.
 */
#include "puppet/scenes/Celebrations.h"

#include <utility>

#include "engine/Sprite.h"
#include "rig/scenes/Celebrations.h"
#include "rig/scenes/Stagecraft.h"

namespace mv::puppet {
namespace {

using namespace rig;
using namespace rig::scenes;

// --- Showing off

Track showOff(const Motion& motion) {
    return {.motion = motion,
            .end = TrackEnd::Loop,
            .cues = {{0, 10, {flipX(SLOT_LHAND, false), flipY(SLOT_LHAND, false), relaxHiredHands()}}},
            .tweaks = {handsStay(isHolding)}};
}

// Passed on in this order, one for each of the three variants that `Figure::beginShowOff` can
// draw. A fourth would need its count raised too.
const Track ani_Event_Type_10_1 = showOff(kJumpForJoy);
const Track ani_Event_Type_10_2 = showOff(kFistPumps);
const Track ani_Event_Type_10_3 = showOff(kVictoryJig);

// --- The screens' poses

/// Pushes what the hands hold overhead.
Motion lifting(Nudge leftHand, Nudge rightHand) {
    // Columns: body, left hand, right hand, right foot, left foot, head.
    // clang-format off
    return {withObject({{5, -6, 0}, leftHand, rightHand}, {0, 0, 90}), {
        at(0,  {{0, -0.1, 0},    {0, -1.8, 0},  {0, -1.8, 0},  {}, {}, {0, -0.5, 0}}),
        at(10, {{0.3, 1, 0},     {0.3, 5, 0},   {0.3, 5, 0},   {}, {}, {0, 0.8, 0}}),
        at(20, {{-0.3, -0.3, 0}, {-0.3, -1, 0}, {-0.3, -1, 0}, {}, {}, {0, -0.3, 0}}),
        at(30, {{0, -0.6, 0},    {0, -2.2, 0},  {0, -2.2, 0}}),
    }};
    // clang-format on
}

// Both lifts share one push and differ only in where the hands start. The rows of each column add
// up to 0, for the hands' height -1.8 + 5 - 1 - 2.2, so keep that balance when changing one.
const Motion kTrophyLift = lifting({-20, 50, -40}, {0, 55, -60});
const Motion kBarbellLift = lifting({12, 22, -60}, {-5, 20, -80});

Track pose(const Motion& motion, Cues grip = {}) {
    return {.motion = motion,
            .end = TrackEnd::Loop,
            .cues = {{0, 10, std::move(grip)}},
            .tweaks = {handsStay(carriesWithBothHands)}};
}

const Track ani_Event_Type_Trophy = tweaked(pose(kTrophyLift), dividing(&Step::body, Divide::Both, {4}));
// The left hand borrows a right-hand picture, so the flip must stay in the same cue to mirror it.
const Track ani_Event_Type_Barbel = pose(kBarbellLift, {leftHand(rhands(kRelaxed), kNearHand), flipX(SLOT_LHAND)});
const Track ani_Event_Type_Maket = pose(kFistPumps);

// --- Cheers and team moves

void restoreHands(Figure& figure) {
    figure.m_pLeftHand->setScale(1);
    figure.m_pRightHand->setScale(1);
}

// On a large screen the puppet leans less in her first point.
const Track ani_cheer = cheerleaderRoutine(restoreHands, Divide::X);
const Track ani_cheerBoy = fanCheer();
const Track ani_drink = drink();
const Track ani_hurray_dance = hurrayDance();
const Track ani_buff = buff();

} // namespace

// The `scenes::` is needed: the bare name would find this namespace's own function first.
void playShowOff(Figure& figure) {
    scenes::playShowOff(figure, ani_Event_Type_10_1, ani_Event_Type_10_2, ani_Event_Type_10_3);
}

bool playTeamMove(Figure& figure, int code) {
    return scenes::playTeamMove(figure, code, ani_drink, ani_hurray_dance, ani_buff);
}

// Reads `m_iState` alone, where a puppet may carry an attack code such as the hurray dance. On
// false nothing has been played.
bool playPose(Figure& figure) {
    switch (figure.m_iState) {
        case ACT_CHEER: playTrack(figure, figure.m_iType == TYPE_CHEERLEADER ? ani_cheer : ani_cheerBoy); break;
        case ATK_HURRAY_DANCE: playTrack(figure, ani_hurray_dance); break;
        case ANI_EVENT_TROPHY: playTrack(figure, ani_Event_Type_Trophy); break;
        case ANI_EVENT_BARBEL: playTrack(figure, ani_Event_Type_Barbel); break;
        case ANI_EVENT_MAKET: playTrack(figure, ani_Event_Type_Maket); break;
        default: return false;
    }
    return true;
}

} // namespace mv::puppet
