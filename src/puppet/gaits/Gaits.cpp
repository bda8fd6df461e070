/*
 * Builds the breathing, walking and running cycles of the puppet's characters as constants, then
 * picks one for each tick from the figure's state, class, type, load and build. A gait starts from
 * a track and is adjusted by chained tweaks, many of which act only when something is held. The
 * finished gaits are gathered into tables by character type, by build and height, and for full
 * hands. playGait() asks chooseGait() for a cycle and passes it to playTrack(), while the robot's
 * head bob runs apart from both. Constants are initialised from top to bottom, so tweaks must stay
 * above the gaits that use them, and gaits above the tables.
 */
#include "puppet/gaits/Gaits.h"

#include <utility>
#include <vector>

#include "engine/Sprite.h"
#include "rig/Figure.h"
#include "rig/TimelineCues.h"
#include "rig/gaits/Mannerisms.h"

namespace mv::puppet {
namespace {

using namespace rig;
using namespace rig::gaits;

// --- Full hands. Unlike fighters, most characters keep their own gaits and only spare their hands.

const Tweak kKeepsAnyGrip = handsStay(isHolding);
// Tests isTwoHanded where kKeepsAnyGrip tests isHolding, so with this tweak something held in one
// hand is not enough to keep the gait off the hands. Choose between the two by whether the
// character's own hand pictures suit a one-handed grip.
const Tweak kKeepsLoad = handsStay(isTwoHanded);
const Tweak kHandsTogether = carryingWith(&Step::leftHand, &Step::rightHand);
// Pairs the left hand with the body, while kHandsTogether pairs it with the right hand. A gait
// whose left hand needs steps matching neither uses carryingLeftHand() with a list of its own.
const Tweak kSteadiesLoad = carryingWith(&Step::leftHand, &Step::body);

/// The left hand's steps under a load, one for each phase.
Tweak carryingLeftHand(std::vector<Nudge> nudges) {
    // The list is moved into the closure, so the tweak owns its nudges and does not depend on the
    // parameter, which is gone once this function returns.
    return [nudges = std::move(nudges)](const Figure& figure, int phase, Step& step) {
        // The base phase has no entry in the list and is left alone. Moving phases count from 1,
        // so phase 1 reads nudges[0] and phase 6 reads nudges[5]. Nothing checks the index, so the
        // list needs an entry for every moving phase of the track. The nudge replaces the left
        // hand's step and is not added to it, and with nothing carried the track's own step
        // stands.
        if (phase != kBasePhase && isCarrying(figure)) step.leftHand = nudges[phase - 1];
    };
}

// Six entries for the six moving phases of the loser's run. They add up to zero on each axis, for
// example -0.8 + 1 - 0.6 - 0.4 + 1 - 0.2 = 0 for the first, so over phases of equal length the
// hand ends a cycle where it began. Keep that sum when changing an entry, or the load will creep
// away from the body with each cycle.
const std::vector<Nudge> kLoserRunLoad{{-0.8, -1.8, 1},  {1, 1.4, -1}, {-0.6, 0, 1},
                                       {-0.4, -1.2, -1}, {1, 1.2, 0},  {-0.2, 0.4, 0}};
// Five entries, again adding up to zero on each axis: the second one gives 0.6 + 0.4 - 0.4 - 0.4 -
// 0.2 = 0.
const std::vector<Nudge> kSprinterBreathLoad{
    {-0.2, 0.6, 0}, {-0.2, 0.4, -1}, {0.4, -0.4, -0.5}, {0, -0.4, 1}, {0, -0.2, 0.5}};

/// These two breathe with the left hand across the chest, which will not do for carrying.
void uncrossLeftHand(Figure& figure) {
    // These are the two types whose own breath puts the left hand in place with leftHandAcross().
    // The carrying breath is shared by all types, so it has to undo that picture by type. Another
    // character given leftHandAcross() and able to carry would have to be added here.
    if (figure.m_iType == TYPE_MERCENARY_9 || figure.m_iType == TYPE_MERCENARY_5) {
        figure.change_sprite("lhands13-1-1.png", SLOT_LHAND);
    }
}

// Makes sure the carrying run has something to carry. A weapon already in view is kept, and a tyre
// is fetched only when none is showing. The test must come before setVisible(), which would
// otherwise make every figure look as if its hands were full. m_pWeapon is used unchecked, so it
// must exist even for an empty-handed figure.
void takeTyreIfEmptyHanded(Figure& figure) {
    if (!figure.m_pWeapon->isVisible()) figure.getObject(OBJ_TIRE, 1, 1);
    figure.m_pWeapon->setVisible(true);
}

// The common part of the carrying walk and run, which differ only in speed and in what the callers
// chain on. Both hands are paired with the body, so that the load and the hands under it travel
// together instead of swinging as in a free stride.
Gait carryStride(Speed speed) {
    return Gait(kCarryStride, speed)
        .with(kSteadiesLoad)
        .with(carryingWith(&Step::rightHand, &Step::body))
        .with(dividing(&Step::cap, Divide::Neither));
}

// Used for full hands in general and also, through kHoldingGaits, for an empty-handed figure
// without a build of its own. The hands are therefore held still only for two-handed and throwing
// objects, not in every case.
const Gait ani_Breath_type1 =
    Gait(kCarryBreath).starting(uncrossLeftHand).with(handsStay(isTwoHandedOrThrowing)).with(kHandsTogether);
// Follows the figure's gait speed, at twice its value, so a quicker character also carries more
// quickly.
const Gait ani_Walking_TYPE1 = carryStride(gaitSpeedTimes(2)).with(handsStay(isTwoHandedOrThrowing));
// Runs at a fixed 2.5 whatever the figure's gait speed is. The condition for the hands is always
// true, so they stay as they are for any load, including the tyre that the start may just have
// supplied.
const Gait ani_Run_TYPE1 =
    carryStride(fixedSpeed(2.5f)).starting(takeTyreIfEmptyHanded).with(handsStay([](const Figure&) { return true; }));

// --- Heroes

const Cue kOpenLeft = leftHand(lhands(9));
const Cue kOpenRight = rightHand(rhands(9));

// Among the heroes the walks and runs are marked stopping() and the breaths are not. The ordinary
// players below use neither mark nor tweak.
const Gait ani_Breath_type5 = Gait(kHero1.breath);
// This walk serves more than its own type: kHoldingHeroGaits uses it for every hero who walks with
// something in his hands, whatever his team. That is why it alone among the hero walks keeps any
// grip, and a change here shows on all of them.
const Gait ani_Walking_TYPE5 = Gait(kHero1.walk).stopping().with(kKeepsAnyGrip);
const Gait ani_Run_TYPE5 = Gait(kHero1.run).stopping();

const Gait ani_Breath_type6 = Gait(kHero2.breath).with(dividing(&Step::body, Divide::Y, {9}));
const Gait ani_Walking_TYPE6 = Gait(kHero2.walk).stopping();
const Gait ani_Run_TYPE6 = Gait(kHero2.run).stopping();

const Gait ani_Breath_type7 = Gait(kHero3.breath).inFirstPhase({leftHand(lhands(2))});
const Gait ani_Walking_TYPE7 = Gait(kHero3.walk).stopping().with(dividing(&Step::body, Divide::Y, {9}));
const Gait ani_Run_TYPE7 = Gait(kHero3.run).stopping();

const Gait ani_Breath_type8 = Gait(kHero4.breath).inFirstPhase({kOpenLeft, kOpenRight});
const Gait ani_Walking_TYPE8 = Gait(kHero4.walk).stopping().inFirstPhase({kOpenLeft, kOpenRight});
const Gait ani_Run_TYPE8 = Gait(kHero4.run).stopping().inFirstPhase({kOpenRight});

const Gait ani_Breath_type9 = Gait(kHero5.breath);
const Gait ani_Walking_TYPE9 = Gait(kHero5.walk).stopping();
const Gait ani_Run_TYPE9 = Gait(kHero5.run).stopping();

const Gait ani_Breath_type10 = Gait(kHero6.breath);
const Gait ani_Walking_TYPE10 = Gait(kHero6.walk).stopping();
const Gait ani_Run_TYPE10 = Gait(kHero6.run).stopping();

const Gait ani_Breath_type11 = Gait(kHero7.breath).inFirstPhase({kOpenLeft});
const Gait ani_Walking_TYPE11 = Gait(kHero7.walk).stopping().inFirstPhase({kOpenLeft});
const Gait ani_Run_TYPE11 = Gait(kHero7.run).stopping().inFirstPhase({kOpenLeft});

const Gait ani_Breath_type12 = Gait(kHero8.breath);
const Gait ani_Walking_TYPE12 = Gait(kHero8.walk).stopping();
const Gait ani_Run_TYPE12 = Gait(kHero8.run).stopping();

// --- Ordinary players

const Gait ani_Skinny_Short_Breath = Gait(kSkinnyShort.breath);
const Gait ani_Skinny_Short_Walk = Gait(kSkinnyShort.walk);
const Gait ani_Skinny_Short_Run = Gait(kSkinnyShort.run);

const Gait ani_Skinny_Mid_Breath = Gait(kSkinnyMid.breath);
const Gait ani_Skinny_Mid_Walk = Gait(kSkinnyMid.walk);
const Gait ani_Skinny_Mid_Run = Gait(kSkinnyMid.run);

const Gait ani_Skinny_Tall_Breath = Gait(kSkinnyTall.breath);
const Gait ani_Skinny_Tall_Walk = Gait(kSkinnyTall.walk);
const Gait ani_Skinny_Tall_Run = Gait(kSkinnyTall.run);

const Gait ani_Basic_Short_Breath = Gait(kBasicShort.breath);
const Gait ani_Basic_Short_Walk = Gait(kBasicShort.walk);
const Gait ani_Basic_Short_Run = Gait(kBasicShort.run);

const Gait ani_Basic_Mid_Breath = Gait(kBasicMid.breath);
const Gait ani_Basic_Mid_Walk = Gait(kBasicMid.walk);
const Gait ani_Basic_Mid_Run = Gait(kBasicMid.run);

const Gait ani_Basic_Tall_Breath = Gait(kBasicTall.breath);
const Gait ani_Basic_Tall_Walk = Gait(kBasicTall.walk);
const Gait ani_Basic_Tall_Run = Gait(kBasicTall.run);

const Gait ani_Muscle_Short_Breath = Gait(kMuscleShort.breath);
const Gait ani_Muscle_Short_Walk = Gait(kMuscleShort.walk);
const Gait ani_Muscle_Short_Run = Gait(kMuscleShort.run);

const Gait ani_Muscle_Mid_Breath = Gait(kMuscleMid.breath);
const Gait ani_Muscle_Mid_Walk = Gait(kMuscleMid.walk);
const Gait ani_Muscle_Mid_Run = Gait(kMuscleMid.run);

const Gait ani_Muscle_Tall_Breath = Gait(kMuscleTall.breath);
const Gait ani_Muscle_Tall_Walk = Gait(kMuscleTall.walk);
const Gait ani_Muscle_Tall_Run = Gait(kMuscleTall.run);

const Gait ani_Fat_Short_Breath = Gait(kFatShort.breath);
// The one ordinary gait that does not come from its build's own set: the walk is a separate track,
// while breath and run still use kFatShort.
const Gait ani_Fat_Short_Walk = Gait(kFatShortLingeringWalk);
const Gait ani_Fat_Short_Run = Gait(kFatShort.run);

const Gait ani_Fat_Mid_Breath = Gait(kFatMid.breath);
const Gait ani_Fat_Mid_Walk = Gait(kFatMid.walk);
const Gait ani_Fat_Mid_Run = Gait(kFatMid.run);

const Gait ani_Fat_Tall_Breath = Gait(kFatTall.breath);
const Gait ani_Fat_Tall_Walk = Gait(kFatTall.walk);
const Gait ani_Fat_Tall_Run = Gait(kFatTall.run);

// --- Umpires

const Gait ani_Breath_type13_1 = Gait(kHeadUmpire.breath, 1).wrapping();
const Gait ani_Walking_TYPE13_1 = Gait(kHeadUmpire.walk).wrapping();
const Gait ani_Run_TYPE13_1 = Gait(kHeadUmpire.run).wrapping();

const Gait ani_Breath_type13_2 = Gait(kSideUmpire.breath, 1).wrapping();
const Gait ani_Walking_TYPE13_2 = Gait(kSideUmpire.walk).wrapping();
const Gait ani_Run_TYPE13_2 = Gait(kSideUmpire.run, 3)
                                  .wrapping()
                                  .with(dividing(&Step::head, Divide::Neither, {5}))
                                  .with(dividing(&Step::cap, Divide::Neither, {5}));

// --- Fans

const Gait ani_Breath_type14 = Gait(kOrangeFan.breath, 1.4f).with(kKeepsAnyGrip);
const Gait ani_Walking_TYPE14 = Gait(kOrangeFan.walk, 1.5f).with(kKeepsAnyGrip).with(kSteadiesLoad);
const Gait ani_Run_TYPE14 = Gait(kOrangeFan.run, 1.3f).with(kKeepsAnyGrip).with(kSteadiesLoad);

const Gait ani_Breath_type15 = Gait(kDemonstrator.breath, 1.3f);
const Gait ani_Walking_TYPE15 = Gait(kDemonstrator.walk, 1.3f);
const Gait ani_Run_TYPE15 = Gait(kDemonstrator.run, 1.3f);

const Gait ani_Breath_type16 = drunkBreath();
const Gait ani_Walking_TYPE16 = drunkWalk();
const Gait ani_Run_TYPE16 = drunkRun().with(dividing(&Step::body, Divide::X, {4}));

const Gait ani_Breath_type17 = Gait(kLoser.breath, 1.5f).with(kKeepsAnyGrip).with(kSteadiesLoad);
const Gait ani_Walking_TYPE17 = Gait(kLoser.walk, 1.5f).with(kKeepsAnyGrip).with(kSteadiesLoad);
// Breath and walk tie the left hand to the body under a load, but the run gives it steps of its
// own from kLoserRunLoad. If the run's track gains or loses a phase, that list must change with
// it.
const Gait ani_Run_TYPE17 = Gait(kLoser.run, 1.3f).with(kKeepsAnyGrip).with(carryingLeftHand(kLoserRunLoad));

const Gait ani_Breath_type18 = butcherBreath();
const Gait ani_Walking_TYPE18 = Gait(kButcher.walk, 1.5f).wrapping().with(dividing(&Step::body, Divide::Both, {5}));
const Gait ani_Run_TYPE18 = Gait(kButcher.run, 1.5f).wrapping();

const Gait ani_Breath_type19 = cheerleaderBreath();
const Gait ani_Walking_TYPE19 = Gait(kCheerleader.walk, 3).wrapping().with(dividing(&Step::cap, Divide::Neither));
const Gait ani_Run_TYPE19 = cheerleaderRun().wrapping();

const Gait ani_Breath_type27 = Gait(kWrestler.breath).with(kKeepsLoad);
const Gait ani_Walking_TYPE27 = Gait(kWrestler.walk).wrapping().with(kKeepsLoad);
const Gait ani_Run_TYPE27 = Gait(kWrestler.run, 4).wrapping().with(kKeepsLoad);

const Gait ani_Breath_type28_1 = Gait(kCleaner1.breath);
const Gait ani_Walking_TYPE28_1 = Gait(kCleaner1.walk);
const Gait ani_Run_TYPE28_1 = Gait(kCleaner1.run);

const Gait ani_Breath_type28_2 = Gait(kCleaner2.breath).inFirstPhase({mirroredLeftHand(kFanSheet, kFarHand)});
const Gait ani_Walking_TYPE28_2 = Gait(kCleaner2.walk);
const Gait ani_Run_TYPE28_2 = Gait(kCleaner2.run);

const Gait ani_Breath_type29_1 = Gait(kChild1.breath, 1);
const Gait ani_Walking_TYPE29_1 = Gait(kChild1.walk);
const Gait ani_Run_TYPE29_1 = Gait(kChild1.run, 3);

// The mirrored hand is set in all three gaits of this variant, so whichever one starts first, the
// hand is right without relying on the gait before it.
const Gait ani_Breath_type29_2 = Gait(kChild2.breath, 1).inFirstPhase({mirroredLeftHand(TYPE_CHILDREN, kNearHand)});
const Gait ani_Walking_TYPE29_2 = Gait(kChild2.walk).inFirstPhase({mirroredLeftHand(TYPE_CHILDREN, kNearHand)});
const Gait ani_Run_TYPE29_2 = Gait(kChild2.run, 3).inFirstPhase({mirroredLeftHand(TYPE_CHILDREN, kNearHand)});

const Gait ani_Breath_type30_1 = Gait(kModel1.breath, 1);
const Gait ani_Walking_TYPE30_1 = Gait(kModel1.walk);
const Gait ani_Run_TYPE30_1 = Gait(kModel1.run, 3);

const Gait ani_Breath_type30_2 = Gait(kModel2.breath, 1);
const Gait ani_Walking_TYPE30_2 = Gait(kModel2.walk);
const Gait ani_Run_TYPE30_2 = Gait(kModel2.run, 3);

// --- Hired characters

const Gait ani_Breath_type20 = Gait(kMercenary7.breath).inFirstPhase({hiredMitt}).with(kKeepsLoad);
const Gait ani_Walking_TYPE20 = Gait(kMercenary7.walk).inFirstPhase({hiredMitt}).with(kKeepsLoad);
const Gait ani_Run_TYPE20 = Gait(kMercenary7.run).inFirstPhase({hiredMitt}).with(kKeepsLoad);

const Gait ani_Breath_type21 = Gait(kMercenary9.breath).inFirstPhase({leftHandAcross()}).with(kKeepsLoad);
const Gait ani_Walking_TYPE21 = Gait(kMercenary9.walk).with(kKeepsLoad);
const Gait ani_Run_TYPE21 = Gait(kMercenary9.run).with(kKeepsLoad);

const Gait ani_Breath_type22 = Gait(kMercenary1.breath).inFirstPhase({hiredHands(kGuardPose)}).with(kKeepsLoad);
const Gait ani_Walking_TYPE22 = Gait(kMercenary1.walk).inFirstPhase({hiredHands(kGuardPose)}).with(kKeepsLoad);
const Gait ani_Run_TYPE22 = Gait(kMercenary1.run).inFirstPhase({hiredHands(kGuardPose)}).with(kKeepsLoad);

const Gait ani_Breath_type23 = Gait(kMercenary2.breath).inFirstPhase({hiredHands(kGuardPose)}).with(kKeepsLoad);
const Gait ani_Walking_TYPE23 = Gait(kMercenary2.walk).inFirstPhase({hiredHands(kGuardPose)}).with(kKeepsLoad);
// The run takes chargingHands() where breath and walk use the guard pose, so each of the three has
// to set its hands again after a change of pace.
const Gait ani_Run_TYPE23 = Gait(kMercenary2.run).inFirstPhase({chargingHands()}).with(kKeepsLoad);

// This character and the next keep any grip, while the other hired ones keep only a two-handed
// load.
const Gait ani_Breath_type24 = Gait(kMercenary3.breath).wrapping().with(kKeepsAnyGrip);
const Gait ani_Walking_TYPE24 = Gait(kMercenary3.walk).wrapping().inFirstPhase({prancingHand()}).with(kKeepsAnyGrip);
const Gait ani_Run_TYPE24 = Gait(kMercenary3.run).wrapping().with(kKeepsAnyGrip);

const Gait ani_Breath_type25 =
    Gait(kMercenary4.breath).wrapping().with(kKeepsAnyGrip).with(carryingLeftHand(kSprinterBreathLoad));
const Gait ani_Walking_TYPE25 = twistingWalk().with(kKeepsAnyGrip).with(kHandsTogether);
const Gait ani_Run_TYPE25 = sprintingRun().with(kKeepsAnyGrip).with(kHandsTogether);

// chooseGait() recognises this gait by its address and plays the carrying breath in its place when
// something is held. The type table must therefore lead to this very object, not to a copy of it.
const Gait ani_Breath_type26 = Gait(kMercenary5.breath).inFirstPhase({leftHandAcross()}).with(kKeepsLoad);
const Gait ani_Walking_TYPE26 =
    Gait(kMercenary5.walk).inFirstPhase({leftHandBehind(), flipY(SLOT_LHAND, false)}).with(kKeepsLoad);
const Gait ani_Run_TYPE26 =
    Gait(kMercenary5.run).inFirstPhase({leftHandBehind(), flipY(SLOT_LHAND, false)}).with(kKeepsLoad);

const Gait ani_Breath_type31 =
    Gait(kMercenary8.breath).inFirstPhase({hiredHand(SLOT_RHAND, kGuardPose)}).with(kKeepsLoad);
const Gait ani_Walking_TYPE31 = Gait(kMercenary8.walk)
                                    .inFirstPhase({hiredHand(SLOT_RHAND, kGuardPose)})
                                    .with(kKeepsLoad)
                                    .with(dividing(&Step::body, Divide::Both, {7}));
const Gait ani_Run_TYPE31 = Gait(kMercenary8.run).inFirstPhase({hiredHand(SLOT_RHAND, kGuardPose)}).with(kKeepsLoad);

const Gait ani_Breath_type32 = Gait(kMercenary6.breath).with(kKeepsLoad);
const Gait ani_Walking_TYPE32 = Gait(kMercenary6.walk).with(kKeepsLoad);
const Gait ani_Run_TYPE32 = Gait(kMercenary6.run).with(kKeepsLoad).with(dividing(&Step::cap, Divide::Neither));

const Gait ani_Breath_type33 = Gait(kRobot.breath, 1).with(kKeepsLoad);
const Gait ani_Walking_TYPE33 =
    Gait(kRobot.walk, 3.5f).with(kKeepsLoad).with(dividing(&Step::head, Divide::Neither, {8}));
const Gait ani_Run_TYPE33 = Gait(kRobot.run, 3.5f).with(kKeepsLoad).with(dividing(&Step::head, Divide::Y, {8}));

// --- Who plays what

const TypeGaits kTypeGaits[] = {
    {TYPE_TEAM_1, {ani_Breath_type5, ani_Walking_TYPE5, ani_Run_TYPE5}},
    {TYPE_TEAM_2, {ani_Breath_type6, ani_Walking_TYPE6, ani_Run_TYPE6}},
    {TYPE_TEAM_3, {ani_Breath_type7, ani_Walking_TYPE7, ani_Run_TYPE7}},
    {TYPE_TEAM_4, {ani_Breath_type8, ani_Walking_TYPE8, ani_Run_TYPE8}},
    {TYPE_TEAM_5, {ani_Breath_type9, ani_Walking_TYPE9, ani_Run_TYPE9}},
    {TYPE_TEAM_6, {ani_Breath_type10, ani_Walking_TYPE10, ani_Run_TYPE10}},
    {TYPE_TEAM_7, {ani_Breath_type11, ani_Walking_TYPE11, ani_Run_TYPE11}},
    {TYPE_TEAM_8, {ani_Breath_type12, ani_Walking_TYPE12, ani_Run_TYPE12}},
    {TYPE_JUDGE, {ani_Breath_type13_1, ani_Walking_TYPE13_1, ani_Run_TYPE13_1}, VARIANT_1},
    {TYPE_JUDGE, {ani_Breath_type13_2, ani_Walking_TYPE13_2, ani_Run_TYPE13_2}},
    {TYPE_ORANGE, {ani_Breath_type14, ani_Walking_TYPE14, ani_Run_TYPE14}},
    {TYPE_DEMO, {ani_Breath_type15, ani_Walking_TYPE15, ani_Run_TYPE15}},
    {TYPE_DRUNKEN, {ani_Breath_type16, ani_Walking_TYPE16, ani_Run_TYPE16}},
    {TYPE_LOSER, {ani_Breath_type17, ani_Walking_TYPE17, ani_Run_TYPE17}},
    {TYPE_BUTCHER, {ani_Breath_type18, ani_Walking_TYPE18, ani_Run_TYPE18}},
    {TYPE_CHEERLEADER, {ani_Breath_type19, ani_Walking_TYPE19, ani_Run_TYPE19}},
    {TYPE_MERCENARY_7, {ani_Breath_type20, ani_Walking_TYPE20, ani_Run_TYPE20}},
    {TYPE_MERCENARY_9, {ani_Breath_type21, ani_Walking_TYPE21, ani_Run_TYPE21}},
    {TYPE_MERCENARY_1, {ani_Breath_type22, ani_Walking_TYPE22, ani_Run_TYPE22}},
    {TYPE_MERCENARY_2, {ani_Breath_type23, ani_Walking_TYPE23, ani_Run_TYPE23}},
    {TYPE_MERCENARY_3, {ani_Breath_type24, ani_Walking_TYPE24, ani_Run_TYPE24}},
    {TYPE_MERCENARY_4, {ani_Breath_type25, ani_Walking_TYPE25, ani_Run_TYPE25}},
    {TYPE_MERCENARY_5, {ani_Breath_type26, ani_Walking_TYPE26, ani_Run_TYPE26}},
    {TYPE_WRESTLER, {ani_Breath_type27, ani_Walking_TYPE27, ani_Run_TYPE27}},
    {TYPE_CLEANING, {ani_Breath_type28_1, ani_Walking_TYPE28_1, ani_Run_TYPE28_1}, VARIANT_1},
    {TYPE_CLEANING, {ani_Breath_type28_2, ani_Walking_TYPE28_2, ani_Run_TYPE28_2}},
    {TYPE_CHILDREN, {ani_Breath_type29_1, ani_Walking_TYPE29_1, ani_Run_TYPE29_1}, VARIANT_1},
    {TYPE_CHILDREN, {ani_Breath_type29_2, ani_Walking_TYPE29_2, ani_Run_TYPE29_2}},
    {TYPE_MODEL, {ani_Breath_type30_1, ani_Walking_TYPE30_1, ani_Run_TYPE30_1}, VARIANT_1},
    {TYPE_MODEL, {ani_Breath_type30_2, ani_Walking_TYPE30_2, ani_Run_TYPE30_2}},
    {TYPE_MERCENARY_8, {ani_Breath_type31, ani_Walking_TYPE31, ani_Run_TYPE31}},
    {TYPE_MERCENARY_6, {ani_Breath_type32, ani_Walking_TYPE32, ani_Run_TYPE32}},
    {TYPE_ROBOT, {ani_Breath_type33, ani_Walking_TYPE33, ani_Run_TYPE33}},
};

// Rows run from skinny through basic and muscle to fat, and within a row from short through mid to
// tall. An entry carries no key, so its position alone says which build it belongs to.
const BuildGaits kBuildGaits = {
    {{ani_Skinny_Short_Breath, ani_Skinny_Short_Walk, ani_Skinny_Short_Run},
     {ani_Skinny_Mid_Breath, ani_Skinny_Mid_Walk, ani_Skinny_Mid_Run},
     {ani_Skinny_Tall_Breath, ani_Skinny_Tall_Walk, ani_Skinny_Tall_Run}},
    {{ani_Basic_Short_Breath, ani_Basic_Short_Walk, ani_Basic_Short_Run},
     {ani_Basic_Mid_Breath, ani_Basic_Mid_Walk, ani_Basic_Mid_Run},
     {ani_Basic_Tall_Breath, ani_Basic_Tall_Walk, ani_Basic_Tall_Run}},
    {{ani_Muscle_Short_Breath, ani_Muscle_Short_Walk, ani_Muscle_Short_Run},
     {ani_Muscle_Mid_Breath, ani_Muscle_Mid_Walk, ani_Muscle_Mid_Run},
     {ani_Muscle_Tall_Breath, ani_Muscle_Tall_Walk, ani_Muscle_Tall_Run}},
    {{ani_Fat_Short_Breath, ani_Fat_Short_Walk, ani_Fat_Short_Run},
     {ani_Fat_Mid_Breath, ani_Fat_Mid_Walk, ani_Fat_Mid_Run},
     {ani_Fat_Tall_Breath, ani_Fat_Tall_Walk, ani_Fat_Tall_Run}},
};

const GaitSet kHoldingGaits{ani_Breath_type1, ani_Walking_TYPE1, ani_Run_TYPE1};
// Differs from kHoldingGaits only in the walk, where heroes keep the hero stride instead of the
// common carrying one.
const GaitSet kHoldingHeroGaits{ani_Breath_type1, ani_Walking_TYPE5, ani_Run_TYPE1};

} // namespace

// The order of the tests decides the result, from the most specific state to the most general
// fallback. The returned pointer leads to a constant with static lifetime, so the caller neither
// owns nor frees it.
const Track* chooseGait(const Figure& figure) {
    // These two states name a carrying gait outright, so they are settled before type, class or
    // pace is looked at. They apply even if m_bHolding is not set.
    if (figure.m_iState == ANI_BREATH_CARRY) return &ani_Breath_type1;
    if (figure.m_iState == ANI_CARRY_RUN) return &ani_Run_TYPE1;

    const Pace pace = paceOf(figure);
    // Null when the type has no gaits of its own. The idle event passes that on as it is, without
    // falling back to a build or to full hands.
    const Gait* own = ownGait(kTypeGaits, figure, pace);
    if (figure.m_iState == ACT_IDLE_EVENT) return own;
    // Running heroes are left out here and fall through to the tests below. An empty-handed team
    // hero on the run thus skips the type's own gait as well and gets the run of his build, while
    // one holding something gets the carrying run.
    if (figure.m_iClass == CLASS_HERO && figure.m_iState != MOVE_RUN) {
        if (figure.m_bHolding) return &kHoldingHeroGaits.at(pace);
        return figure.isTeamType() ? own : nullptr;
    }
    // Team types are kept out because a player of a team who is not a hero moves by his build,
    // even though the table has gaits for his type. Other characters keep their own gait with full
    // hands too, relying on the tweaks to spare the hands.
    if (own && !figure.isTeamType()) {
        // Mercenary 5 cannot slap his palm with a gun in his hands.
        return own == &ani_Breath_type26 && figure.m_bHolding ? &ani_Breath_type1 : own;
    }
    // Both ends count as builds. An empty-handed figure whose weight lies outside the range
    // breathes with the carrying breath, since no build's breath fits it.
    const bool hasBuild = figure.m_iWeight >= BUILD_SKINNY && figure.m_iWeight <= BUILD_FAT;
    if (figure.m_bHolding || (pace == Pace::Breath && !hasBuild)) return &kHoldingGaits.at(pace);
    return &buildGait(kBuildGaits, figure, pace);
}

// When no gait is chosen nothing is called, so the figure keeps its pose and counter for this
// tick.
void playGait(Figure& figure) {
    if (const Track* gait = chooseGait(figure)) playTrack(figure, *gait);
}

// Sets the speed on the figure before using it for the antennas, so both follow one value: a gait
// speed of 1.5 gives 3 for each. It picks no gait and plays no track, which lets it run in the
// same tick as another routine.
void ani_RobotHead(Figure& figure) {
    // The speed stays for the main routine, so a robot with antennas also strikes and fidgets twice as fast.
    figure.m_fAniSpeed = 2 * figure.m_fGaitSpeed;
    bobAntennas(figure, figure.m_fAniSpeed);
}

} // namespace mv::puppet
