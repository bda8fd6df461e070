#pragma once

#include <initializer_list>

namespace mv::rig {

/// Where one part is: its offset from rest in units (x forward, y up) and its angle in degrees.
struct Joint {
    float x = 0;
    float y = 0;
    float angle = 0;
};

/// The whole figure at one moment of a move.
struct Pose {
    Joint body;
    Joint leftHand;
    Joint rightHand;
    Joint rightFoot;
    Joint leftFoot;
    Joint head; ///< on the body
    Joint cap;  ///< on the head
};

/// A lunging pose pulled back by `lean` units, for a figure whose shadow does not follow it.
constexpr Pose onTheSpot(Pose pose, float lean) {
    for (Joint Pose::*joint : {&Pose::body, &Pose::leftHand, &Pose::rightHand, &Pose::rightFoot, &Pose::leftFoot}) {
        (pose.*joint).x -= lean;
    }
    return pose;
}

} // namespace mv::rig
