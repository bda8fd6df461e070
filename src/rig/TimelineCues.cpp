/*
 * Makes the cues that timelines are written with: small closures that take their arguments when a
 * table is built and read scale, unit, speed and facing from the figure when they are played. One
 * table can therefore serve figures of different sizes. A phase plays its cues again on every
 * tick, so they mostly write absolute values that bear repeating; `moveBy` and `turnBy` in Fx add
 * up instead. Order counts within a list, since a later cue works on what an earlier one left.
 */
#include "rig/TimelineCues.h"

#include <algorithm>
#include <utility>

#include "engine/Sprite.h"

namespace mv::rig {
namespace {

Cue shoe(PoseSlot foot, int picture, std::optional<int> z) {
    return [=](Figure& figure) {
        figure.showFoot(foot, FootArt::Left, picture);
        if (z) figure.restack(foot, *z);
    };
}

void showTorso(Figure& figure, int view) {
    figure.showBody(view);
    figure.restack(SLOT_BODY, 0);
}

void showLeftHand(Figure& figure, HandPicture picture) {
    // The swap also changes the family: `rhands(2, 9)` on a hand in a mitt becomes `lhands(9)`. A
    // `mittPose` of 0 keeps the picture asked for.
    if (picture.mittPose != 0 && figure.wearsMitt()) picture = lhands(picture.mittPose);
    figure.showHand(SLOT_LHAND, picture.art, picture.pose);
}

} // namespace

Cue together(Cues cues) {
    return [cues = std::move(cues)](Figure& figure) {
        for (const Cue& cue : cues) cue(figure);
    };
}

Cue when(bool (*test)(const Figure&), Cue cue, Cue otherwise) {
    return [test, cue = std::move(cue), otherwise = std::move(otherwise)](Figure& figure) {
        // Either branch may be empty, and calling an empty std::function throws, so the choice is
        // tested first; `unless` relies on this.
        if (const Cue& chosen = test(figure) ? cue : otherwise) chosen(figure);
    };
}

Cue unless(bool (*test)(const Figure&), Cue cue) {
    return when(test, {}, std::move(cue));
}

Cue order(PoseSlot slot, int z) {
    return [=](Figure& figure) { figure.restack(slot, z); };
}

Cue torso(int view) {
    return [=](Figure& figure) { showTorso(figure, view); };
}

void turnBack(Figure& figure) {
    showTorso(figure, kBackView);
    // The head is restacked after the torso, because a new body picture resets the usual order.
    figure.restack(SLOT_HEAD, kHeadBehind);
}

void faceFront(Figure& figure) {
    showTorso(figure, kFrontView);
    figure.restack(SLOT_HEAD, kHeadInFront);
}

Cue leftHand(HandPicture picture, std::optional<int> z) {
    return [=](Figure& figure) {
        showLeftHand(figure, picture);
        if (z) figure.restack(SLOT_LHAND, *z);
    };
}

Cue rightHand(HandPicture picture, std::optional<int> z) {
    return [=](Figure& figure) {
        figure.showHand(SLOT_RHAND, picture.art, picture.pose);
        if (z) figure.restack(SLOT_RHAND, *z);
    };
}

Cue matchingRightHand(HandPicture picture) {
    return [=](Figure& figure) {
        figure.showHand(SLOT_RHAND, picture.art, picture.pose, SLOT_LHAND);
        figure.restack(SLOT_RHAND, kNearHand);
    };
}

void leftFist(Figure& figure) {
    showLeftHand(figure, lhands(kFist, kMittClosed));
}

Cue stepping(PoseSlot foot, std::optional<int> z) {
    return shoe(foot, 1, z);
}

Cue kicking(PoseSlot foot, std::optional<int> z) {
    return shoe(foot, 2, z);
}

Cue flipX(PoseSlot slot, bool flipped) {
    return [=](Figure& figure) { figure.part(slot).setFlipX(flipped); };
}

Cue flipY(PoseSlot slot, bool flipped) {
    return [=](Figure& figure) { figure.part(slot).setFlipY(flipped); };
}

Cue enlarge(PoseSlot slot, float factor) {
    // The factor applies to the image scale, not to the current size, so repeated ticks don't
    // compound and a factor of 1 restores the part.
    return [=](Figure& figure) { figure.part(slot).setScale(factor * figure.m_fImageScale); };
}

void mirror(Figure& figure) {
    figure.AniFlipX();
}

void mirrorIfFacingLeft(Figure& figure) {
    if (figure.m_pRoot->scaleX() < 0) figure.AniFlipX();
}

void unmirror(Figure& figure) {
    figure.m_bFlipped = false;
}

Cue holdPose(const Pose& pose) {
    return [=](Figure& figure) { strikePose(figure, pose); };
}

Cue tipCap(Joint cap) {
    // Scaled like the cap in `strikePose`. It works among a phase's cues, which follow the pose;
    // in `always` or a window, a phase with a pose would overwrite it.
    return [=](Figure& figure) { figure.setPose(SLOT_CAP, Point{cap.x, cap.y} / figure.m_fImageScale, cap.angle); };
}

void dropObject(Figure& figure) {
    figure.MissObj();
}

void endThrow(Figure& figure) {
    figure.m_bThrowing = false;
}

void hideFlame(Figure& figure) {
    figure.m_pFireEffect->hide();
}

Cue afterimages(AfterImage which) {
    return [=](Figure& figure) { figure.m_iAfterImage = which; };
}

Cue ghost(SpareSlot spare, Point at, std::optional<float> angle) {
    return [=](Figure& figure) {
        figure.m_ptSparePose[spare] = at * figure.m_fUnit;
        // Without an angle, the copy keeps the one it was last given.
        if (angle) figure.m_fSpareAngle[spare] = *angle;
    };
}

Cue showEffect(int code, int count) {
    return [=](Figure& figure) {
        figure.EffectON(code, count);
        figure.m_bEffectOn = true;
    };
}

void hideEffect(Figure& figure) {
    figure.m_bEffectOn = false;
}

void Fx::operator()(Figure& figure) const {
    // With `through` left at 0 the run is one sprite: sprite 3 gives just 3, while 2 through 4
    // gives 2, 3 and 4.
    for (int index = sprite; index <= std::max(sprite, through); ++index) {
        Sprite& effect = *figure.m_pEffect.at(index);
        if (picture) figure.change_sprite_effect(*picture, index);
        if (at) effect.setPosition(*at * figure.m_fUnit);
        // Follows `at`, so given both, the shift starts from the new place. Alone it adds up on
        // each tick and, unlike a phase's drift, ignores the speed.
        if (moveBy) effect.setPosition(effect.position() + *moveBy * figure.m_fUnit);
        if (scale) effect.setScale(*scale * figure.effectScale());
        // Comes after `scale`, so that one axis can depart from the common size.
        if (scaleX) effect.setScaleX(*scaleX * figure.effectScale());
        if (scaleY) effect.setScaleY(*scaleY * figure.effectScale());
        if (angle) effect.setRotation(*angle);
        if (turnBy) effect.setRotation(effect.rotation() + *turnBy);
        if (z) effect.setZ(*z);
        if (opacity) effect.setOpacity(*opacity);
        if (flipX) effect.setFlipX(*flipX);
        if (flipY) effect.setFlipY(*flipY);
    }
}

Cue scatter(int first, std::initializer_list<Point> places) {
    Cues moves;
    // Counts up while the table is built: three places from sprite 2 go to sprites 2, 3 and 4.
    for (const Point place : places) moves.emplace_back(Fx{.sprite = first++, .at = {place.x, place.y}});
    return together(std::move(moves));
}

Cue streak(int code, float scale) {
    return together({showEffect(code), Fx{.scale = scale}});
}

std::vector<Phase> drifting(std::initializer_list<Pose> beats) {
    constexpr int kBeat = 10;
    std::vector<Phase> phases;
    int until = 0;
    // Three beats end at 10, 20 and 30. These phases have no pose, so each step builds on the last
    // tick, and the cycle needs `startingFrom` to keep errors from piling up over its passes.
    for (const Pose& beat : beats) phases.push_back({.until = until += kBeat, .drift = beat});
    return phases;
}

Cue paceByGait(float factor) {
    // Taken from the gait speed afresh, so repeating it is harmless. In `always` it already counts
    // for the same tick's windows and phase.
    return [=](Figure& figure) { figure.m_fAniSpeed = factor * figure.m_fGaitSpeed; };
}

Window startingFrom(const Pose& pose, bool (*handsFull)(const Figure&)) {
    const auto start = [=](Figure& figure) {
        // Read before `strikePose` writes all seven joints, so that busy hands can be put back.
        const auto offsets = figure.m_ptPose;
        const auto angles = figure.m_fAngle;
        strikePose(figure, pose);
        if (!handsFull(figure)) return;
        for (const PoseSlot hand : {SLOT_LHAND, SLOT_RHAND}) {
            figure.m_ptPose[hand] = offsets[hand];
            figure.m_fAngle[hand] = angles[hand];
        }
    };
    // Exact, because at speed 2 a plain window at 1 would span 0.5 up to 1 and miss every whole
    // count. A rewind to 0 makes the next tick 1, which starts the cycle again.
    return {.at = 1, .exact = true, .cues = {start}};
}

bool isHolding(const Figure& figure) {
    return figure.m_bHolding;
}

bool isTeamType(const Figure& figure) {
    return figure.isTeamType();
}

} // namespace mv::rig
