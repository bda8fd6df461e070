#pragma once

namespace mv::rig {

/// The parts of a figure: the index into its pose, and the channel of `change_sprite`.
enum PoseSlot : int {
    SLOT_BODY = 0,
    SLOT_BODY_LAYER = 1, ///< chest gear; like the other layers it has a frame but no pose of its own
    SLOT_RFOOT = 2,
    SLOT_LFOOT = 3,
    SLOT_LHAND = 4,
    SLOT_RHAND = 5,
    SLOT_HEAD = 6,
    SLOT_HEAD_LAYER = 7,
    SLOT_CAP = 8,
    SLOT_CAP_LAYER = 9,
    SLOT_EXTRA_A = 10, ///< the grade badge, or the robot's first head piece
    SLOT_WEAPON = 11,
    SLOT_LSHOULDER = 12,
    SLOT_RSHOULDER = 13,
    SLOT_EXTRA_B = 14, ///< a hero's second badge, or the robot's second head piece
    SLOT_EXTRA_C = 15, ///< the robot's third head piece
};
inline constexpr int kSlotCount = 16;

/// The see-through copies that trail the fastest punches.
enum SpareSlot : int { SPARE_BODY, SPARE_HEAD, SPARE_LHAND_1, SPARE_LHAND_2, SPARE_RHAND_1, SPARE_RHAND_2 };
inline constexpr int kSpareCount = 6;

/// Which of those copies show.
enum AfterImage : int { AFTERIMAGE_NONE, AFTERIMAGE_ALL, AFTERIMAGE_FIRST_HANDS };

/// The two families of hand pictures, "lhands" and "rhands". Either hand can show either.
enum class HandArt { Left, Right };

/// The two families of shoe pictures, "lfoot" and "rfoot". At rest both feet show `Right`.
enum class FootArt { Left, Right };

} // namespace mv::rig
