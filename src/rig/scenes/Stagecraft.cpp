/*
 * Small building blocks for scenes: the facing functions change a figure at once, while the cue
 * makers return a function that does its work later, when it is called with a figure.
 */
#include "rig/scenes/Stagecraft.h"

#include <utility>

#include "engine/Name.h"

namespace mv::rig::scenes {

void faceLeft(Figure& figure) {
    figure.m_fFacing = -1;
}

void faceRight(Figure& figure) {
    figure.m_fFacing = 1;
}

Cue strike(const Step& pose) {
    // The cue keeps its own copy of the pose, so the caller's Step need not outlive the call.
    return [=](Figure& figure) { setBasePose(figure, pose); };
}

Cue turnHead(bool turned) {
    return together({flipX(SLOT_HEAD, turned), flipX(SLOT_CAP, turned)});
}

Cue mitt(int pose) {
    return [=](Figure& figure) {
        // The team number is read when the cue runs, as the figure is not known before.
        figure.change_sprite(Name("lhands{}-1-{}.png", Figure::team_number(figure.m_iType), pose), SLOT_LHAND);
    };
}

Cue mirroredRightHand(int z) {
    return together({rightHand(lhands(kRelaxed), z), flipX(SLOT_RHAND)});
}

bool carriesWithBothHands(const Figure& figure) {
    return figure.m_bHolding && figure.CatchCheck() == 1;
}

Track ending(TrackEnd end, Track track) {
    track.end = end;
    return track;
}

Track tweaked(Track track, Tweak tweak) {
    track.tweaks.push_back(std::move(tweak));
    return track;
}

} // namespace mv::rig::scenes
