#pragma once

#include <optional>

#include "engine/Geometry.h"
#include "rig/Figure.h"
#include "rig/Timeline.h"

// The vocabulary of the timelines. A cue without arguments is a plain function; the others are made by one.
// What a cue changes stays so until another cue changes it or the figure is reset.
namespace mv::rig {

// --- Putting cues together

/// Several cues as one, in the order given.
Cue together(Cues cues);

/// `cue` only for a figure that passes `test`, and `otherwise`, if given, for the rest.
Cue when(bool (*test)(const Figure&), Cue cue, Cue otherwise = {});

/// `cue` only for a figure that fails `test`.
Cue unless(bool (*test)(const Figure&), Cue cue);

// --- Stacking

/// The usual places among the root's parts, back to front; the body is at 0.
inline constexpr int kFarHand = -2;
inline constexpr int kFarFoot = -1;
inline constexpr int kNearFoot = 7;
inline constexpr int kNearHand = 8;

/// The places of the head on the body.
inline constexpr int kHeadBehind = -2;
inline constexpr int kHeadInFront = 2;

Cue order(PoseSlot slot, int z);

// --- Pictures. A new body picture puts the limbs back in their usual order, so it comes before any `order`.

inline constexpr int kFrontView = 1;
inline constexpr int kBackView = 2;

/// Shows the body in one of its views and puts it back at z 0.
Cue torso(int view);

/// The back view, with the head behind the shoulder.
void turnBack(Figure& figure);

/// The front view, with the head before it.
void faceFront(Figure& figure);

/// A hand picture. A left hand in a mitt shows its own picture `mittPose` instead, if there is one.
struct HandPicture {
    HandArt art;
    int pose;
    int mittPose = 0;
};

/// A picture of the left-hand or the right-hand family; a figure that turns shows each on the other hand.
constexpr HandPicture lhands(int pose, int mittPose = 0) {
    return {HandArt::Left, pose, mittPose};
}
constexpr HandPicture rhands(int pose, int mittPose = 0) {
    return {HandArt::Right, pose, mittPose};
}

inline constexpr int kRelaxed = 1;
inline constexpr int kFist = 2;
inline constexpr int kTucked = 3;
inline constexpr int kCurled = 4;
inline constexpr int kFlat = 5;
inline constexpr int kHammer = 7;
inline constexpr int kPalm = 9; ///< right-hand family only
inline constexpr int kMittClosed = 9;
inline constexpr int kMittOpen = 10;
inline constexpr int kMittBack = 11;

Cue leftHand(HandPicture picture, std::optional<int> z = {});
Cue rightHand(HandPicture picture, std::optional<int> z = {});

/// The right hand, in front, in the glove of the left one: for moves that bring both together.
Cue matchingRightHand(HandPicture picture);

/// Clenches the left hand.
void leftFist(Figure& figure);

/// The shoes of a figure in motion: seen from the inner side, or stretched out in a kick.
Cue stepping(PoseSlot foot, std::optional<int> z = {});
Cue kicking(PoseSlot foot, std::optional<int> z = {});

// --- Flips and sizes

Cue flipX(PoseSlot slot, bool flipped = true);
Cue flipY(PoseSlot slot, bool flipped = true);

/// Draws a part at `factor` times its usual size.
Cue enlarge(PoseSlot slot, float factor);

/// Mirrors the whole figure, unless it is mirrored already.
void mirror(Figure& figure);

/// Mirrors a figure that is drawn facing left.
void mirrorIfFacingLeft(Figure& figure);

/// Lets the figure's own facing count again.
void unmirror(Figure& figure);

/// Writes a pose outside any phase, for a move that is nothing else.
Cue holdPose(const Pose& pose);

/// Knocks the cap out of place, after a pose that left it straight.
Cue tipCap(Joint cap);

// --- Objects

void dropObject(Figure& figure);
void endThrow(Figure& figure);
void hideFlame(Figure& figure);

// --- Afterimages

Cue afterimages(AfterImage which);

/// Places one afterimage, in units from the rest place of the part that it copies.
Cue ghost(SpareSlot spare, Point at, std::optional<float> angle = {});

// --- Effects

/// Shows the first `count` effect sprites with the picture and at the place that belong to an attack code.
Cue showEffect(int code, int count = 1);
void hideEffect(Figure& figure);

/// A point that a row may leave out; unlike `std::optional` it can be written `{x, y}`.
struct OptionalPoint : std::optional<Point> {
    OptionalPoint() = default;
    OptionalPoint(float x, float y) : optional(Point{x, y}) {}
};

/// Changes one effect sprite, or a run of them. What is not named stays as it is.
struct Fx {
    int sprite = 0;
    int through = 0; ///< the last sprite of a run
    std::optional<int> picture;
    OptionalPoint at; ///< in units from the root, mirrored with it
    OptionalPoint moveBy;
    std::optional<float> scale;
    std::optional<float> scaleX;
    std::optional<float> scaleY;
    std::optional<float> angle;
    std::optional<float> turnBy;
    std::optional<int> z;
    std::optional<int> opacity;
    std::optional<bool> flipX;
    std::optional<bool> flipY;

    void operator()(Figure& figure) const;
};

/// Places a run of effect sprites, from sprite `first` on.
Cue scatter(int first, std::initializer_list<Point> places);

/// The streak that follows a plain blow: one effect sprite at the given scale.
Cue streak(int code, float scale);

// --- Cycles that drift from a starting pose

/// One phase of ten frames for each of `beats`, which are what is added on every tick.
std::vector<Phase> drifting(std::initializer_list<Pose> beats);

/// Runs the move at `factor` times the figure's gait speed.
Cue paceByGait(float factor);

/// The window that writes a cycle's starting pose. Hands that are busy, as `handsFull` says, stay where they are.
Window startingFrom(const Pose& pose, bool (*handsFull)(const Figure&));

// --- Tests for `when`

bool isHolding(const Figure& figure);
bool isTeamType(const Figure& figure);

/// The character is one of `Types`.
template <int... Types>
bool isType(const Figure& figure) {
    return ((figure.m_iType == Types) || ...);
}

} // namespace mv::rig
