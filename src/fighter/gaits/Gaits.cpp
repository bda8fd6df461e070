/*
 * Chooses and plays the way a figure stands, walks or runs. The gaits are constants built from
 * pose tables plus a few rules and cues, and sets of three are gathered by character type, by
 * build and height, and for full hands. chooseGait picks one from the figure's type, class, state
 * and pace, and playGait hands it to playTrack. Definitions here are initialised from top to
 * bottom, so shared cues stand above the gaits that use them, and the gaits above the tables.
 */
#include "fighter/gaits/Gaits.h"

#include <cmath>

#include "rig/Figure.h"
#include "rig/TimelineCues.h"
#include "rig/gaits/Mannerisms.h"

namespace mv::fighter {
namespace {

using namespace rig;
using namespace rig::gaits;

// --- Full hands. A fighter who holds something walks like the first team's hero.

/// Only that hero sways under his load.
bool swaysWhileHolding(const Figure& figure) {
    // Whether something is held is not asked here, because chooseGait gives out the gait that uses
    // this test only when m_bHolding is set. An ordinary player of the same team fails it, and so
    // does the hero in a state other than ACT_WAIT.
    return figure.m_iType == TYPE_TEAM_1 && figure.m_iClass == CLASS_HERO && figure.m_iState == ACT_WAIT;
}

// Many types share this gait, so its rules hang on tests of the figure. The numbers are phases of
// kCarryBreath: head phase 1 and body phases 2 to 6 depend on swaysWhileHolding. A phase added or
// removed in that table means checking both lists.
const Gait ani_Breath_type1 = Gait(kCarryBreath)
                                  .ending(TrackEnd::Restart)
                                  .with(handsStay(isTwoHandedOrThrowing))
                                  .with(carryingWith(&Step::leftHand, &Step::rightHand))
                                  .with(limiting(&Step::head, {1}, swaysWhileHolding))
                                  .with(limiting(&Step::body, {2, 3, 4, 5, 6}, swaysWhileHolding));
// Both hands are paired with the body here, whereas the breath above pairs them with each other.
// There is no sway rule, so the first team's hero gets no special treatment in this run.
const Gait ani_Run_TYPE1 = Gait(kCarryStride, 5)
                               .stopping()
                               .ending(TrackEnd::Restart)
                               .with(handsStay(isTwoHandedOrThrowing))
                               .with(carryingWith(&Step::leftHand, &Step::body))
                               .with(carryingWith(&Step::rightHand, &Step::body));

// --- Heroes

const Cue kOpenLeft = leftHand(lhands(9));
const Cue kOpenRight = rightHand(rhands(9));

// The numbers in these names run four ahead of the team: type 5 is entered for TYPE_TEAM_1 and
// type 12 for TYPE_TEAM_8, while kHero1 to kHero8 match the team.
const Gait ani_Breath_type5 = Gait(kHero1.breath);
// This walk has two users, the row of TYPE_TEAM_1 and kHoldingGaits, so handsStay asks isHolding.
// A change to kHero1.walk also alters how other types walk with full hands.
const Gait ani_Walking_TYPE5 = Gait(kHero1.walk).stopping().with(handsStay(isHolding));
const Gait ani_Run_TYPE5 = Gait(kHero1.run).stopping();

// The lists given to dividing hold phase numbers of the track beside them: 9 belongs to
// kHero2.breath, 3 and 5 below to kHero2.walk. Reordering either table moves the rule to another
// pose.
const Gait ani_Breath_type6 = Gait(kHero2.breath).with(dividing(&Step::body, Divide::Both, {9}));
const Gait ani_Walking_TYPE6 = Gait(kHero2.walk).stopping().with(dividing(&Step::body, Divide::Both, {3, 5}));
const Gait ani_Run_TYPE6 = Gait(kHero2.run).stopping();

const Gait ani_Breath_type7 = Gait(kHero3.breath).inFirstPhase({leftHand(lhands(2))});
const Gait ani_Walking_TYPE7 = Gait(kHero3.walk).stopping();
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

// The same cue is in all three gaits, so the left hand does not depend on which of them played
// before.
const Gait ani_Breath_type11 = Gait(kHero7.breath).inFirstPhase({kOpenLeft});
const Gait ani_Walking_TYPE11 = Gait(kHero7.walk).stopping().inFirstPhase({kOpenLeft});
const Gait ani_Run_TYPE11 = Gait(kHero7.run).stopping().inFirstPhase({kOpenLeft});

const Gait ani_Breath_type12 = Gait(kHero8.breath);
const Gait ani_Walking_TYPE12 = Gait(kHero8.walk).stopping();
const Gait ani_Run_TYPE12 = Gait(kHero8.run).stopping();

// --- Ordinary players

const Gait ani_Skinny_Short_Breath = Gait(kSkinnyShort.breath);
// One pattern holds with few exceptions: walks and runs call stopping, breaths do not. The
// wrestler and both models go without it, and the walk and run of TYPE_MERCENARY_4 come whole from
// helpers.
const Gait ani_Skinny_Short_Walk = Gait(kSkinnyShort.walk).stopping();
const Gait ani_Skinny_Short_Run = Gait(kSkinnyShort.run).stopping();

// Of the twelve builds, only the skinny and the basic one of middle height have a rule of their
// own, both in the breath: body phase 2 here, body phase 3 in kBasicMid.
const Gait ani_Skinny_Mid_Breath = Gait(kSkinnyMid.breath).with(dividing(&Step::body, Divide::Both, {2}));
const Gait ani_Skinny_Mid_Walk = Gait(kSkinnyMid.walk).stopping();
const Gait ani_Skinny_Mid_Run = Gait(kSkinnyMid.run).stopping();

const Gait ani_Skinny_Tall_Breath = Gait(kSkinnyTall.breath);
const Gait ani_Skinny_Tall_Walk = Gait(kSkinnyTall.walk).stopping();
const Gait ani_Skinny_Tall_Run = Gait(kSkinnyTall.run).stopping();

const Gait ani_Basic_Short_Breath = Gait(kBasicShort.breath);
const Gait ani_Basic_Short_Walk = Gait(kBasicShort.walk).stopping();
const Gait ani_Basic_Short_Run = Gait(kBasicShort.run).stopping();

const Gait ani_Basic_Mid_Breath = Gait(kBasicMid.breath).with(dividing(&Step::body, Divide::Both, {3}));
const Gait ani_Basic_Mid_Walk = Gait(kBasicMid.walk).stopping();
const Gait ani_Basic_Mid_Run = Gait(kBasicMid.run).stopping();

const Gait ani_Basic_Tall_Breath = Gait(kBasicTall.breath);
const Gait ani_Basic_Tall_Walk = Gait(kBasicTall.walk).stopping();
const Gait ani_Basic_Tall_Run = Gait(kBasicTall.run).stopping();

const Gait ani_Muscle_Short_Breath = Gait(kMuscleShort.breath);
const Gait ani_Muscle_Short_Walk = Gait(kMuscleShort.walk).stopping();
const Gait ani_Muscle_Short_Run = Gait(kMuscleShort.run).stopping();

const Gait ani_Muscle_Mid_Breath = Gait(kMuscleMid.breath);
const Gait ani_Muscle_Mid_Walk = Gait(kMuscleMid.walk).stopping();
const Gait ani_Muscle_Mid_Run = Gait(kMuscleMid.run).stopping();

const Gait ani_Muscle_Tall_Breath = Gait(kMuscleTall.breath);
const Gait ani_Muscle_Tall_Walk = Gait(kMuscleTall.walk).stopping();
const Gait ani_Muscle_Tall_Run = Gait(kMuscleTall.run).stopping();

const Gait ani_Fat_Short_Breath = Gait(kFatShort.breath);
const Gait ani_Fat_Short_Walk = Gait(kFatShort.walk).stopping();
const Gait ani_Fat_Short_Run = Gait(kFatShort.run).stopping();

const Gait ani_Fat_Mid_Breath = Gait(kFatMid.breath);
const Gait ani_Fat_Mid_Walk = Gait(kFatMid.walk).stopping();
const Gait ani_Fat_Mid_Run = Gait(kFatMid.run).stopping();

const Gait ani_Fat_Tall_Breath = Gait(kFatTall.breath);
const Gait ani_Fat_Tall_Walk = Gait(kFatTall.walk).stopping();
const Gait ani_Fat_Tall_Run = Gait(kFatTall.run).stopping();

// --- Umpires

const Gait ani_Breath_type13_1 = Gait(kHeadUmpire.breath, 1);
// The head umpire is entered under VARIANT_1 of TYPE_JUDGE, the side umpire in the row that names
// no variant. Cleaners, children and models are split the same way, with _1 in the name for
// VARIANT_1.
const Gait ani_Walking_TYPE13_1 = Gait(kHeadUmpire.walk).stopping();
const Gait ani_Run_TYPE13_1 = Gait(kHeadUmpire.run).stopping();

const Gait ani_Breath_type13_2 = Gait(kSideUmpire.breath, 1);
const Gait ani_Walking_TYPE13_2 = Gait(kSideUmpire.walk).stopping();
const Gait ani_Run_TYPE13_2 = Gait(kSideUmpire.run, 3)
                                  .stopping()
                                  .with(dividing(&Step::body, Divide::Y, {4}))
                                  .with(dividing(&Step::head, Divide::Neither, {5, 6}));

// --- Fans

const Gait ani_Breath_type14 = Gait(kOrangeFan.breath, 1.4f);
const Gait ani_Walking_TYPE14 = Gait(kOrangeFan.walk, 1.5f).stopping();
const Gait ani_Run_TYPE14 = Gait(kOrangeFan.run, 1.3f).stopping();

const Gait ani_Breath_type15 = Gait(kDemonstrator.breath, 1.3f);
const Gait ani_Walking_TYPE15 = Gait(kDemonstrator.walk, 1.3f).stopping();
const Gait ani_Run_TYPE15 = Gait(kDemonstrator.run, 1.3f).stopping();

// The drunk's gaits come from helpers and not from a pose table named here, so a change to his
// poses starts there.
const Gait ani_Breath_type16 = drunkBreath();
const Gait ani_Walking_TYPE16 = drunkWalk().stopping();
const Gait ani_Run_TYPE16 = drunkRun().stopping();

const Gait ani_Breath_type17 = Gait(kLoser.breath, 1.5f);
const Gait ani_Walking_TYPE17 = Gait(kLoser.walk, 1.5f).stopping();
const Gait ani_Run_TYPE17 = Gait(kLoser.run, 1.3f).stopping();

const Gait ani_Breath_type18 = butcherBreath();
const Gait ani_Walking_TYPE18 = Gait(kButcher.walk, 1.5f).stopping().wrapping();
const Gait ani_Run_TYPE18 = Gait(kButcher.run, 1.5f).stopping();

const Gait ani_Breath_type19 = cheerleaderBreath();
// This is the only one of the cheerleader's gaits put together here from a pose table, so the rule
// for cap phases 6 and 7 does not reach the other two.
const Gait ani_Walking_TYPE19 =
    Gait(kCheerleader.walk, 3).stopping().with(dividing(&Step::cap, Divide::Neither, {6, 7}));
const Gait ani_Run_TYPE19 = cheerleaderRun().stopping();

const Gait ani_Breath_type27 = Gait(kWrestler.breath);
const Gait ani_Walking_TYPE27 = Gait(kWrestler.walk).wrapping();
const Gait ani_Run_TYPE27 = Gait(kWrestler.run, 4).wrapping();

const Gait ani_Breath_type28_1 = Gait(kCleaner1.breath);
const Gait ani_Walking_TYPE28_1 = Gait(kCleaner1.walk).stopping();
const Gait ani_Run_TYPE28_1 = Gait(kCleaner1.run).stopping();

// Only the breath sets this hand; the second cleaner's walk and run have no cue. The second child,
// by contrast, repeats its hand cue in all three gaits.
const Gait ani_Breath_type28_2 = Gait(kCleaner2.breath).inFirstPhase({mirroredLeftHand(kFanSheet, kFarHand)});
const Gait ani_Walking_TYPE28_2 = Gait(kCleaner2.walk).stopping();
const Gait ani_Run_TYPE28_2 = Gait(kCleaner2.run).stopping();

const Gait ani_Breath_type29_1 = Gait(kChild1.breath, 1);
const Gait ani_Walking_TYPE29_1 = Gait(kChild1.walk).stopping();
const Gait ani_Run_TYPE29_1 = Gait(kChild1.run, 3).stopping();

const Gait ani_Breath_type29_2 = Gait(kChild2.breath, 1).inFirstPhase({mirroredLeftHand(TYPE_CHILDREN, kNearHand)});
const Gait ani_Walking_TYPE29_2 =
    Gait(kChild2.walk).stopping().inFirstPhase({mirroredLeftHand(TYPE_CHILDREN, kNearHand)});
const Gait ani_Run_TYPE29_2 =
    Gait(kChild2.run, 3).stopping().inFirstPhase({mirroredLeftHand(TYPE_CHILDREN, kNearHand)});

const Gait ani_Breath_type30_1 = Gait(kModel1.breath, 1);
const Gait ani_Walking_TYPE30_1 = Gait(kModel1.walk);
const Gait ani_Run_TYPE30_1 = Gait(kModel1.run, 3);

const Gait ani_Breath_type30_2 = Gait(kModel2.breath, 1);
const Gait ani_Walking_TYPE30_2 = Gait(kModel2.walk).with(dividing(&Step::head, Divide::X, {2}));
const Gait ani_Run_TYPE30_2 = Gait(kModel2.run, 3);

// --- Hired characters

const Cue kGuardUp = together({hiredHands(kGuardPose), order(SLOT_LHAND, kFarHand), order(SLOT_RHAND, kNearHand)});

// Among the hired characters the number in a name does not lead to the type: 20 is entered for
// TYPE_MERCENARY_7, 21 for 9, 22 to 26 for 1 to 5, 31 for 8 and 32 for 6. The pose table beside
// each gait carries the type's number.
const Gait ani_Breath_type20 = Gait(kMercenary7.breath).inFirstPhase({hiredMitt});
const Gait ani_Walking_TYPE20 = Gait(kMercenary7.walk).stopping().inFirstPhase({hiredMitt});
const Gait ani_Run_TYPE20 =
    Gait(kMercenary7.run).stopping().inFirstPhase({hiredMitt}).with(dividing(&Step::head, Divide::Y, {3, 5}));

const Gait ani_Breath_type21 = Gait(kMercenary9.breath, 1).inFirstPhase({leftHandAcross()});
const Gait ani_Walking_TYPE21 = Gait(kMercenary9.walk).stopping().inFirstPhase({leftHandBehind(SLOT_RHAND)});
const Gait ani_Run_TYPE21 = Gait(kMercenary9.run).stopping().inFirstPhase({leftHandBehind(SLOT_RHAND)});

const Gait ani_Breath_type22 = Gait(kMercenary1.breath).inFirstPhase({hiredHands(kGuardPose)});
const Gait ani_Walking_TYPE22 = Gait(kMercenary1.walk).stopping().inFirstPhase({hiredHands(kGuardPose)});
const Gait ani_Run_TYPE22 = Gait(kMercenary1.run).stopping().inFirstPhase({hiredHands(kGuardPose)});

const Gait ani_Breath_type23 = Gait(kMercenary2.breath).inFirstPhase({kGuardUp});
// The walk shares kGuardUp with the breath, so an edit of that cue changes both, but it also sets
// flipY of both hands to false. The run below takes chargingHands instead.
const Gait ani_Walking_TYPE23 =
    Gait(kMercenary2.walk).stopping().inFirstPhase({kGuardUp, flipY(SLOT_LHAND, false), flipY(SLOT_RHAND, false)});
const Gait ani_Run_TYPE23 = Gait(kMercenary2.run).stopping().inFirstPhase({chargingHands()});

const Gait ani_Breath_type24 = Gait(kMercenary3.breath).wrapping();
const Gait ani_Walking_TYPE24 = Gait(kMercenary3.walk).stopping().wrapping().inFirstPhase({prancingHand()});
const Gait ani_Run_TYPE24 = Gait(kMercenary3.run).stopping().wrapping();

const Gait ani_Breath_type25 = Gait(kMercenary4.breath).wrapping();
const Gait ani_Walking_TYPE25 = twistingWalk();
const Gait ani_Run_TYPE25 = sprintingRun();

const Gait ani_Breath_type26 = Gait(kMercenary5.breath).inFirstPhase({leftHandAcross()});
const Gait ani_Walking_TYPE26 = Gait(kMercenary5.walk).stopping().inFirstPhase({leftHandBehind()});
const Gait ani_Run_TYPE26 = Gait(kMercenary5.run).stopping().inFirstPhase({leftHandBehind()});

const Gait ani_Breath_type31 = Gait(kMercenary8.breath).inFirstPhase({hiredHand(SLOT_RHAND, kGuardPose)});
const Gait ani_Walking_TYPE31 = Gait(kMercenary8.walk).stopping().inFirstPhase({hiredHand(SLOT_RHAND, kGuardPose)});
const Gait ani_Run_TYPE31 = Gait(kMercenary8.run).stopping().inFirstPhase({hiredHand(SLOT_RHAND, kGuardPose)});

const Gait ani_Breath_type32 = Gait(kMercenary6.breath);
const Gait ani_Walking_TYPE32 = Gait(kMercenary6.walk).stopping();
const Gait ani_Run_TYPE32 = Gait(kMercenary6.run).stopping();

const Gait ani_Breath_type33 = Gait(kRobot.breath, 1)
                                   .with(dividing(&Step::leftShoulder, Divide::Neither))
                                   .with(dividing(&Step::rightShoulder, Divide::Neither));
// The walk names one phase and the right shoulder alone. The breath covers both shoulders and
// leaves the phase list to its default.
const Gait ani_Walking_TYPE33 =
    Gait(kRobot.walk, 3.5f).stopping().with(dividing(&Step::rightShoulder, Divide::Neither, {kBasePhase}));
const Gait ani_Run_TYPE33 = Gait(kRobot.run, 3.5f).stopping();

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

// Rows go skinny, basic, muscle, fat; within a row short, middle, tall; within a set breath, walk,
// run. Only the position tells them apart and the entries share one type, so two that change
// places still compile and give figures the wrong gait.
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

// Only the walk is borrowed from a character; the breath and the run appear in no row of
// kTypeGaits.
const GaitSet kHoldingGaits{ani_Breath_type1, ani_Walking_TYPE5, ani_Run_TYPE1};

/// The fans whose gaits are made for the thing in their hands.
bool bringsOwnProp(int type) {
    // chooseGait asks this before it looks at m_bHolding. Otherwise a drunk with something in his
    // hand would get kHoldingGaits and lose his own gait.
    return type == TYPE_DEMO || type == TYPE_DRUNKEN || type == TYPE_BUTCHER || type == TYPE_CLEANING;
}

} // namespace

// The first rule that fits wins, so the order matters. The result points to constants that last as
// long as the program, and it is null when no gait is to be played.
const Track* chooseGait(const Figure& figure) {
    const Pace pace = paceOf(figure);
    const Gait* own = ownGait(kTypeGaits, figure, pace);
    if (bringsOwnProp(figure.m_iType) || figure.m_iState == ACT_IDLE_EVENT) return own;
    // Full hands come before class, so a hero who holds something leaves his own gaits as well.
    if (figure.m_bHolding) return &kHoldingGaits.at(pace);
    // A hero runs on to the field like anybody else.
    if (figure.m_iClass == CLASS_HERO && figure.m_iState != MOVE_RUN) return figure.isTeamType() ? own : nullptr;
    // What remains is empty-handed figures who are no heroes, and heroes in MOVE_RUN. A team type
    // has a row of its own yet gets the build gait: an ordinary TYPE_TEAM_3 player does not
    // breathe with ani_Breath_type7. A wrestler keeps his own gait, and a type without a row falls
    // back on the build.
    return own && !figure.isTeamType() ? own : &buildGait(kBuildGaits, figure, pace);
}

void playGait(Figure& figure) {
    // Without a gait nothing is played on this tick, as for an empty-handed hero of no team type
    // outside MOVE_RUN who brings no prop and is in no idle event.
    if (const Track* gait = chooseGait(figure)) playTrack(figure, *gait);
}

void ani_RobotHead(Figure& figure) {
    bobAntennas(figure, std::trunc(2 * figure.m_fGaitSpeed));
}

} // namespace mv::fighter
