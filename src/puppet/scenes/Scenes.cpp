/*
 * Plays a puppet's part in the bribe and at-bat scenes. The event group picks the scene, then type
 * and role pick one of the constant tracks, which goes to the track player. Bribe tracks are
 * written out here on shared motions; at-bat tracks come from shared builders and are adjusted for
 * puppets.
 */
#include "puppet/scenes/Scenes.h"

#include "engine/Audio.h"
#include "engine/Sprite.h"
#include "rig/scenes/AtBat.h"
#include "rig/scenes/Bribe.h"
#include "rig/scenes/Stagecraft.h"

namespace mv::puppet {
namespace {

using namespace rig;
using namespace rig::scenes;

// --- The bribe

Cue sound(const char* name) {
    // Keeps only the pointer, so the name must outlive the cue, as a string literal does. Each
    // call starts the effect anew, which is why the sound cues below span a single frame, such as
    // 100 to 101.
    return [=](Figure&) { audio().playEffect(name); };
}

/// Mirrors the head with all that hangs on it.
Cue lookBehind(bool behind) {
    // Uses a plain 1 or -1, the size that `restoreSprites` gives the head, so going to rest also
    // undoes the look behind.
    return [=](Figure& figure) { figure.m_pHead->setScaleX(behind ? -1 : 1); };
}

void takeOffMask(Figure& figure) {
    figure.m_pCapOverlay->hide();
}

void grin(Figure& figure) {
    figure.change_sprite("head13-2.png", SLOT_HEAD);
}

// Must stay above the tracks that use it: constants of one source file are initialised from top to
// bottom.
const Cue kOpenPalm = leftHand(lhands(kFlat));

// The second cue has to turn the head back, since nothing else in this track does.
const Track ani_Event_Type_20_1{
    .motion = kOffer.player,
    .speed = fixedSpeed(0.4f),
    .cues = {{0, 10, {lookBehind(true)}}, {10, 20, {lookBehind(false)}}},
};
const Track ani_Event_Type_20_2{
    .motion = kOffer.headUmpire,
    .speed = fixedSpeed(0.6f),
    .onStart = {takeOffMask},
    .cues = {{0, 10, {kOpenPalm}}},
};
const Track ani_Event_Type_20_3{.motion = kOffer.secondUmpire};

// The three hand-over tracks share speed 1 so that their frames line up: the player gives the
// bribe away from frame 220, just when the head umpire accepts it and both umpires grin. Move one
// of these and the others must follow.
const Track ani_Event_Type_21_1{
    .motion = kHandOver.player,
    .speed = fixedSpeed(1),
    .end = TrackEnd::Signal,
    .cues = {{100, 110, {takeOut(OBJ_BRIBE)}},
             {100, 101, {sound("bat-swing.mp3")}},
             {220, 230, {giveAway}},
             {220, 221, {sound("bat-swing.mp3")}},
             {240, 241, {sound("bribe1.mp3"), sound("bribe1.mp3")}}},
};
const Track ani_Event_Type_21_2{
    .motion = kHandOver.headUmpire,
    .speed = fixedSpeed(1),
    .end = TrackEnd::Signal,
    .onStart = {takeOffMask},
    .cues = {{0, 140, {kOpenPalm}}, {220, 240, {grin, accept(OBJ_BRIBE)}}},
};
const Track ani_Event_Type_21_3{
    .motion = kHandOver.secondUmpire,
    .speed = fixedSpeed(1),
    .end = TrackEnd::Signal,
    .onStart = {kOpenPalm, rightHand(rhands(kFlat))},
    .cues = {{220, 230, {grin}}},
};

// --- At bat

/// In these scenes a puppet's steps ignore the image scale.
Track unscaled(Track track) {
    // Works on its own copy of the track and adds to the tweaks that the builder put there. Hands
    // and feet are not in the list and keep their division.
    for (const Limb limb : {&Step::body, &Step::head, &Step::cap, &Step::weapon}) {
        track.tweaks.push_back(dividing(limb, Divide::Neither));
    }
    return track;
}

// Adds only a cue, while `unscaled` adds only tweaks, so the two can wrap a track in either order.
Track wavingWithBothPalms(Track track) {
    track.cues.push_back({360, 370, {mirroredRightHand(kNearHand)}});
    return track;
}

// Unlike the fielding pitcher, this one drops the division for the head alone, and only in the
// steps listed.
const Track ani_Event_Type_1_1 =
    tweaked(offence::pitcher({mitt(kMittBack), mitt(kMittOpen), FootArt::Left}),
            dividing(&Step::head, Divide::Neither, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
const Track ani_Event_Type_1_2 = offence::batter();
const Track ani_Event_Type_1_3 = offence::catcher();
const Track ani_Event_Type_1_4 = unscaled(offence::headUmpire());
const Track ani_Event_Type_1_5 = offence::bystander();

const Track ani_Event_Type_2_1 =
    unscaled(defence::pitcher({leftHand(lhands(kMittBack)), leftHand(lhands(kMittOpen)), FootArt::Left}));
const Track ani_Event_Type_2_2 = unscaled(defence::batter());
const Track ani_Event_Type_2_3 = unscaled(defence::catcher());
const Track ani_Event_Type_2_4 = unscaled(defence::headUmpire());
const Track ani_Event_Type_2_5_1 = unscaled(defence::secondUmpire());
const Track ani_Event_Type_2_5_2 = unscaled(wavingWithBothPalms(defence::bystander()));

// Among puppets the fifth team always plays the home side: it bats in one scene and fields in the other.

const Track* offenceRole(const Figure& figure) {
    // Team 5 is tested before the general team check, so that it can only bat here. With
    // ROLE_PITCHER it gets null, while another team gets the pitcher's track. A judge always gets
    // a track: whoever is not the umpire is a bystander.
    const int role = figure.m_iEventRole;
    if (figure.m_iType == TYPE_JUDGE) return role == ROLE_UMPIRE ? &ani_Event_Type_1_4 : &ani_Event_Type_1_5;
    if (figure.m_iType == TYPE_TEAM_5) return role == ROLE_BATTER ? &ani_Event_Type_1_2 : nullptr;
    if (!figure.isTeamType()) return nullptr;
    return role == ROLE_PITCHER ? &ani_Event_Type_1_1 : role == ROLE_CATCHER ? &ani_Event_Type_1_3 : nullptr;
}

// The reverse of `offenceRole`: team 5 pitches or catches and another team bats. Null means that
// the figure has no part.
const Track* defenceRole(const Figure& figure) {
    const int role = figure.m_iEventRole;
    if (figure.m_iType == TYPE_JUDGE) {
        if (role == ROLE_UMPIRE) return &ani_Event_Type_2_4;
        return role == ROLE_RIGHT_JUDGE ? &ani_Event_Type_2_5_1 : &ani_Event_Type_2_5_2;
    }
    if (figure.m_iType == TYPE_TEAM_5) {
        return role == ROLE_PITCHER ? &ani_Event_Type_2_1 : role == ROLE_CATCHER ? &ani_Event_Type_2_3 : nullptr;
    }
    return figure.isTeamType() && role == ROLE_BATTER ? &ani_Event_Type_2_2 : nullptr;
}

} // namespace

bool playScene(Figure& figure) {
    const Track* role = nullptr;
    switch (figure.m_iEventGroup) {
        case EVENT_DEFENCE: role = defenceRole(figure); break;
        case EVENT_OFFENCE: role = offenceRole(figure); break;
        case EVENT_OFFER:
            role = &roleOf(figure, {ani_Event_Type_20_1, ani_Event_Type_20_2, ani_Event_Type_20_3});
            break;
        case EVENT_JUDGE:
            role = &roleOf(figure, {ani_Event_Type_21_1, ani_Event_Type_21_2, ani_Event_Type_21_3});
            break;
        default: return false;
    }
    // A figure without a part plays nothing, yet the answer is still true, because a scene is set.
    // The bribe scenes always yield a track.
    if (role) playTrack(figure, *role);
    return true;
}

} // namespace mv::puppet
