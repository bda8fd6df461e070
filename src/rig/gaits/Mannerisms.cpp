/*
 * Supplies the hand pictures and special gaits of fans and hired characters. The hand functions
 * only build cues; the picture is chosen when a cue runs on a figure. The gait functions return a
 * fresh gait by value, made from a shared motion plus tweaks and cues, so a caller can go on
 * chaining without touching anybody else's. The robot's antennas stand apart: they play beside the
 * main gait on a counter of their own.
 */
#include "rig/gaits/Mannerisms.h"

#include "engine/Name.h"
#include "rig/Figure.h"
#include "rig/TimelineCues.h"

namespace mv::rig::gaits {
namespace {

/// The ankle's height above the ground at rest, in units.
constexpr float kAnkleHeight = 25;

auto leansMoreThan(float angle) {
    return [angle](const Figure& figure) { return figure.m_fAngle[SLOT_BODY] > angle; };
}

auto leansLessThan(float angle) {
    return [angle](const Figure& figure) { return figure.m_fAngle[SLOT_BODY] < angle; };
}

/// The height is in points, not units, so the drunk lifts his feet differently at each resolution.
auto isAbove(PoseSlot foot, float height) {
    // With a unit of 1, a limit of 50 is passed once the foot's y exceeds 25; with a unit of 2, as
    // soon as it exceeds 0.
    return [=](const Figure& figure) { return figure.m_fUnit * kAnkleHeight + figure.m_ptPose[foot].y > height; };
}

/// Mercenary 4 shows his chest or his back, with the hands to match.
Cue twistedTo(int view, int leftPose, int rightPose) {
    return together({torso(view), order(SLOT_HEAD, kHeadBehind), hiredHand(SLOT_LHAND, leftPose),
                     hiredHand(SLOT_RHAND, rightPose)});
}

/// The two pieces circle in opposite directions; the rest of the robot is left to its main routine.
Motion antennaBob() {
    // Each limb is marked untouched so that this motion can run in the same tick as the gait
    // without overwriting it. Only the two antenna pieces get a base of their own.
    Step base;
    for (const LimbSlot& each : kLimbSlots) base.*each.limb = kUntouched;
    base.leftAntenna = base.rightAntenna = {};

    const Step inward{.leftAntenna = {0.2, 0}, .rightAntenna = {-0.2, 0}};
    const Step tilt{.leftAntenna = {0, -0.4}, .rightAntenna = {0, 0.4}};
    // Each step is paired with its reverse, so the pieces come back to where they began and don't
    // drift from loop to loop.
    return cycle(base, {inward, tilt, reversed(inward), reversed(tilt)});
}

} // namespace

// The art is chosen apart from the slot, so a left hand can show a right hand's picture. The glove
// is read when the cue runs, so one cue serves figures with different gloves: right art, sheet 20,
// glove 5 and pose 1 give "rhands20-5-1.png".
Cue handPicture(PoseSlot hand, HandArt art, int sheet, PoseSlot gloveOf, int pose) {
    return [=](Figure& figure) {
        const int glove = gloveOf == SLOT_LHAND ? figure.m_Look.lhand : figure.m_Look.rhand;
        const char* family = art == HandArt::Left ? "lhands" : "rhands";
        figure.change_sprite(Name("{}{}-{}-{}.png", family, sheet, glove, pose), hand);
    };
}

Cue mirroredLeftHand(int sheet, int z) {
    return together(
        {handPicture(SLOT_LHAND, HandArt::Right, sheet, SLOT_LHAND, 1), order(SLOT_LHAND, z), flipX(SLOT_LHAND)});
}

Cue leftHandAcross(PoseSlot gloveOf) {
    return together({handPicture(SLOT_LHAND, HandArt::Right, kHiredSheet, gloveOf, 1), order(SLOT_LHAND, kNearFoot),
                     flipY(SLOT_LHAND)});
}

Cue leftHandBehind(PoseSlot gloveOf) {
    return together({handPicture(SLOT_LHAND, HandArt::Left, kHiredSheet, gloveOf, 1), order(SLOT_LHAND, kFarHand)});
}

Cue hiredHand(PoseSlot hand, int pose) {
    return handPicture(hand, hand == SLOT_LHAND ? HandArt::Left : HandArt::Right, kHiredSheet, hand, pose);
}

Cue hiredHands(int pose) {
    return together({hiredHand(SLOT_LHAND, pose), hiredHand(SLOT_RHAND, pose)});
}

// The name is fixed, so this mitt looks the same whatever glove the figure's look asks for.
void hiredMitt(Figure& figure) {
    figure.change_sprite("lhands13-1-10.png", SLOT_LHAND);
}

Cue chargingHands() {
    // The left slot is passed explicitly because leftHandAcross takes the right hand's glove by
    // default; this way each hand keeps its own.
    return together({leftHandAcross(SLOT_LHAND), handPicture(SLOT_RHAND, HandArt::Left, kHiredSheet, SLOT_RHAND, 2),
                     flipY(SLOT_RHAND)});
}

Cue prancingHand() {
    return together({handPicture(SLOT_RHAND, HandArt::Left, kHiredSheet, SLOT_RHAND, 1), order(SLOT_RHAND, kNearHand),
                     flipX(SLOT_RHAND)});
}

Gait drunkBreath() {
    return Gait(kDrunk.breath, 1.3f).ending(TrackEnd::FinishOnBase);
}

Gait drunkWalk() {
    // The two body limits share out all twelve phases between them, one for each direction of
    // lean. The foot limits cover just two phases per foot, six phases apart.
    return Gait(kDrunk.walk)
        .ending(TrackEnd::FinishOnBase)
        .with(limiting(&Step::body, {1, 2, 6, 7, 8, 12}, leansMoreThan(-33)))
        .with(limiting(&Step::body, {3, 4, 5, 9, 10, 11}, leansLessThan(33)))
        .with(limiting(&Step::rightFoot, {3, 4}, isAbove(SLOT_RFOOT, 50)))
        .with(limiting(&Step::leftFoot, {9, 10}, isAbove(SLOT_LFOOT, 50)));
}

Gait drunkRun() {
    return Gait(kDrunk.run)
        .ending(TrackEnd::FinishOnBase)
        .with(limiting(&Step::body, {1, 2, 5, 8}, leansMoreThan(22)))
        .with(limiting(&Step::body, {6, 7}, leansLessThan(70)))
        .with(limiting(&Step::rightFoot, {1}, isAbove(SLOT_RFOOT, 48)))
        .with(limiting(&Step::leftFoot, {2}, isAbove(SLOT_LFOOT, 48)));
}

Gait butcherBreath() {
    return Gait(kButcher.breath, 0.7f).wrapping().everyTick(mirroredLeftHand(kFanSheet, kNearHand));
}

// She has no pace of her own: after a walk she is still out of breath.
Gait cheerleaderBreath() {
    return Gait(kCheerleader.breath, Speed{}).wrapping().starting(order(SLOT_RFOOT, kFarFoot));
}

Gait cheerleaderRun() {
    const auto crouchFirst = [](const Figure& figure, int phase, Step& step) {
        // Clears the whole step on frame 1, so no limb moves in that tick. The base phase is
        // spared, or the starting pose would be wiped too.
        if (phase != kBasePhase && figure.m_iFrame == 1) step = {};
    };
    const Cue footBehind = order(SLOT_RFOOT, kFarFoot);
    return Gait(kCheerleader.run, 3).with(crouchFirst).starting(footBehind).finishing(footBehind);
}

Gait twistingWalk() {
    // The hands swap poses with the view: the left shows 1 from the front and 3 from the back, the
    // right the other way round.
    const Cue front = twistedTo(kFrontView, 1, 3);
    const Cue back = twistedTo(kBackView, 3, 1);
    const Cue farShoe = stepping(SLOT_RFOOT, kFarFoot);
    // Phase 2 has no cues of its own. The chest shows in phases 1 and 6, the back from 3 to 5, so
    // the turn runs on across the end of the loop.
    return Gait(kMercenary4.walk)
        .wrapping()
        .inFirstPhase({front, farShoe})
        .inPhases(3, 3, {back})
        .inPhases(4, 5, {back, farShoe})
        .inPhases(6, 6, {front, farShoe});
}

Gait sprintingRun() {
    return Gait(kMercenary4.run).wrapping().starting(order(SLOT_RFOOT, kFarFoot)).inFirstPhase({hiredHands(2)});
}

void bobAntennas(Figure& figure, float speed) {
    // Built on the first call and shared by all robots. That works because the progress lives in
    // the figure's counter, not in the motion.
    static const Motion bob = antennaBob();
    // When the motion reports that it is over, the counter returns to 0 and the next call begins
    // the bob again.
    if (!playMotion(figure, bob, figure.m_iRobotHeadCnt, speed)) figure.m_iRobotHeadCnt = 0;
}

} // namespace mv::rig::gaits
