#pragma once

#include <span>

#include "engine/Geometry.h"

namespace mv::rig {

/// The picture of an object in the hand: "weapon<sheet>-<group>-<item>.png".
struct ObjectArt {
    int kind;
    int group;
    int item;
};

/// How the objects of kinds `first` to `last` sit in the right hand.
struct ObjectGrip {
    int first;
    int last;
    Point anchor;
    Point position;
    float angle = 0;
    bool followsPose = false; ///< routines can swing it in the hand
};

/// The numbers in which the fighter and the puppet differ.
struct Profile {
    Point leftShoulder; ///< of the robot
    Point rightShoulder;
    float shadowAnchorX;
    float childFootScale;
    bool runsByState;                   ///< TYPE_MERCENARY_2 runs in state MOVE_RUN, rather than in that movement mode
    bool hiredBadgeShowsTeam;           ///< a hired character's grandest badges are his team's, rather than his own
    std::span<const ObjectArt> objects; ///< besides the common ones
    std::span<const ObjectGrip> grips;  ///< besides the common ones
};

} // namespace mv::rig
