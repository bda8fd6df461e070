/*
 * Casts a figure in the scene that its event group names and plays the track for its role. castIn
 * goes from group to role table, and the quarrels' tables lie elsewhere. playScene then decides
 * whether this type of figure acts at all. The tracks are built once at start-up and shared by all
 * figures, so what sets one figure apart comes from its own fields.
 */
#include "fighter/scenes/Scenes.h"

#include "fighter/scenes/Quarrels.h"
#include "rig/scenes/AtBat.h"
#include "rig/scenes/Bribe.h"

namespace mv::fighter {
namespace {

using namespace rig;
using namespace rig::scenes;

// --- The bribe

Cue lookBehind(bool behind) {
    // Turns the cap layer with the same flag as the head, so the two do not part when he looks
    // back again.
    return together({turnHead(behind), flipX(SLOT_CAP_LAYER, behind)});
}

const Track ani_Event_Type_20_1{
    .motion = kOffer.player,
    .speed = fixedSpeed(0.4f),
    .cues = {{0, 10, {lookBehind(true)}}, {10, 20, {lookBehind(false)}}},
};
const Track ani_Event_Type_20_2{.motion = kOffer.headUmpire, .speed = fixedSpeed(0.6f)};
const Track ani_Event_Type_20_3{.motion = kOffer.secondUmpire};

// The ball leaves his hand at 220, just as the umpire's window for accepting it opens. That holds
// only because both tracks run at speed 1; a new speed for one needs the same for the other.
const Track ani_Event_Type_21_1{
    .motion = kHandOver.player,
    .speed = fixedSpeed(1),
    .cues = {{100, 110, {takeOut(OBJ_BALL)}}, {220, 230, {giveAway}}},
};
const Track ani_Event_Type_21_2{
    .motion = kHandOver.headUmpire,
    .speed = fixedSpeed(1),
    .cues = {{220, 240, {accept(OBJ_BALL)}}},
};
const Track ani_Event_Type_21_3{.motion = kHandOver.secondUmpire, .speed = fixedSpeed(1)};

// --- At bat

Track brisk(Track track) {
    // The track came in by value, so this changes a copy and leaves the shared table's own speed
    // alone.
    track.speed = kSceneSpeed;
    return track;
}

const Cue kBareLeftHand = leftHand(rhands(kRelaxed));

const Track ani_Event_Type_1_1 = brisk(offence::pitcher({mitt(kMittBack), mitt(kMittOpen), FootArt::Right}));
const Track ani_Event_Type_1_2 = brisk(offence::batter());
const Track ani_Event_Type_1_3 = brisk(offence::catcher());
const Track ani_Event_Type_1_4 = brisk(offence::headUmpire());
// Keeps the speed it was built with, unlike the other at-bat tracks here.
const Track ani_Event_Type_1_5 = offence::bystander();

const Track ani_Event_Type_2_1 = brisk(defence::pitcher({kBareLeftHand, kBareLeftHand, FootArt::Right}));
const Track ani_Event_Type_2_2 = brisk(defence::batter());
const Track ani_Event_Type_2_3 = brisk(defence::catcher());
const Track ani_Event_Type_2_4 = brisk(defence::headUmpire());
const Track ani_Event_Type_2_5_1 = brisk(defence::secondUmpire());
const Track ani_Event_Type_2_5_2 = brisk(defence::bystander());

const Track& offenceRole(int role) {
    switch (role) {
        case ROLE_PITCHER: return ani_Event_Type_1_1;
        case ROLE_BATTER: return ani_Event_Type_1_2;
        case ROLE_CATCHER: return ani_Event_Type_1_3;
        case ROLE_UMPIRE: return ani_Event_Type_1_4;
        default: return ani_Event_Type_1_5;
    }
}

const Track& defenceRole(int role) {
    switch (role) {
        case ROLE_PITCHER: return ani_Event_Type_2_1;
        case ROLE_BATTER: return ani_Event_Type_2_2;
        case ROLE_CATCHER: return ani_Event_Type_2_3;
        case ROLE_UMPIRE: return ani_Event_Type_2_4;
        case ROLE_RIGHT_JUDGE: return ani_Event_Type_2_5_1;
        default: return ani_Event_Type_2_5_2;
    }
}

// --- Casting

const Track* castIn(int group, const Figure& figure) {
    const int role = figure.m_iEventRole;
    switch (group) {
        case EVENT_DEFENCE: return &defenceRole(role);
        case EVENT_OFFENCE: return &offenceRole(role);
        case EVENT_OFFER: return &roleOf(figure, {ani_Event_Type_20_1, ani_Event_Type_20_2, ani_Event_Type_20_3});
        case EVENT_JUDGE: return &roleOf(figure, {ani_Event_Type_21_1, ani_Event_Type_21_2, ani_Event_Type_21_3});
        case EVENT_JUD: return &amongUmpires(role);
        case EVENT_JUD_BAT: return &withBatter(role);
        case EVENT_JUD_BAT_CAT: return &withBatterAndCatcher(role);
        case EVENT_JUD_CAT: return &withCatcher(role);
        case EVENT_JUD_PIT: return &withPitcher(role);
        case EVENT_JUD_CAT_PIT: return &withCatcherAndPitcher(role);
        default: return nullptr;
    }
}

/// In the other scenes, fans and hired characters stand as they are.
bool everybodyActsIn(int group) {
    return group == EVENT_OFFER || group == EVENT_JUDGE || group == EVENT_JUD || group == EVENT_JUD_BAT;
}

} // namespace

bool playScene(Figure& figure) {
    const Track* role = castIn(figure.m_iEventGroup, figure);
    // Types beyond TYPE_JUDGE act only in the four scenes listed above. In EVENT_JUD_CAT, say,
    // such a figure is cast through the default role but not played, and the answer is still true,
    // because a scene is set.
    if (role && (figure.m_iType <= TYPE_JUDGE || everybodyActsIn(figure.m_iEventGroup))) playTrack(figure, *role);
    return role != nullptr;
}

} // namespace mv::fighter
