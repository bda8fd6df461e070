#pragma once

#include "state/Codes.h"

namespace mv {

/// How a figure looks: its build and the frame numbers of its parts. -1 marks a layer that it does not wear.
struct CharStrt_ {
    int height_type = 0; ///< a BodyHeight
    int weight_type = 0; ///< a BodyWeight
    int body = 0;
    int body_pose = 0;
    int rfoot = 0;
    int lfoot = 0;
    int lhand = 0;
    int lhand_pose = 0;
    int rhand = 0;
    int rhand_pose = 0;
    int head = 0;
    int cap = 0;
    int cap_pose = 0;
    int body2 = 0;
    int body2_pose = 0;
    int cap2 = 0;
    int cap2_pose = 0;
    int head2 = 0;
    int head2_pose = 0;
    int prop2 = OBJ_NONE;
    int prop = OBJ_NONE; ///< held from the start

    bool operator==(const CharStrt_&) const = default;
};

/// The look of a character of a CharacterType, laid over `base`; just `base` when there is no such character.
/// Judges and fans pass the number of their look, 1 or 2, as the id.
CharStrt_ checkType(int id, int type, CharStrt_ base = {});

int WeightType(int id, int type);
int HeightType(int id, int type);

} // namespace mv
