/*
 * Tells how an object is drawn, thrown and heard, and how it hits and bounces, from one constant
 * table. `objectRule` uses the kind's distance from OBJ_BALL as the index, so the rows must stand
 * in the order of the codes.
 */
#include "match/brawl/ObjectRules.h"

namespace mv::match {
namespace {

// speed, speed step, lift, gravity, spin
constexpr Launch kPitch{15, 0.1f, 0.5f, 0.01f, 40};
// With the speed step added up to nine times, a bat leaves at 13 to 16.6 units.
constexpr Launch kBatThrow{13, 0.4f, 2.5f, 0.05f, 25};
constexpr Launch kBottleThrow{15, 0.1f, 3, 0.05f, 30};
constexpr Launch kBoxKick{8, 0.3f, 9.5f, 0.98f, 0};

// lift, lift step, loss per bounce, spin factor
constexpr Rebound kBallRebound{10, 0.5f, 3, -0.5f};
constexpr Rebound kBatRebound{8, 0.3f, 3, -0.5f};
constexpr Rebound kBottleRebound{12, 0.5f, 3, -0.5f};
constexpr Rebound kCanRebound{6, 0.4f, 2, -1 / 1.5f};
constexpr Rebound kTireRebound{11, 0.3f, 3, -1 / 1.5f};

// From OBJ_BALL on: frame, durability, hit value, swing, launch, rebound, sounds of hit and landing.
constexpr ObjectRule kObjects[] = {
    {"weapon13-1-1.png", 2, 3, 0, kPitch, kBallRebound, "ball-hit.mp3"},
    {"weapon13-1-2.png", 2, 10, 0, {13, 0.1f, 3, 0.98f, 30}, {.spinFactor = -1}},
    {"weapon13-1-3.png", 1, 13, 0, kPitch, kBallRebound},
    {"weapon13-1-4.png", 1, 15, 0, kPitch, kBallRebound},
    {"weapon13-2-1.png", 3, 3, 2, kBatThrow, kBatRebound},
    {"weapon13-2-2.png", 3, 4, 5, kBatThrow, kBatRebound},
    {"weapon13-2-3.png", 3, 5, 7.5f, kBatThrow, kBatRebound},
    {"weapon13-2-4.png", 4, 7, 10, kBatThrow, kBatRebound},
    {"weapon13-2-5.png", 5, 9, 15, kBatThrow, kBatRebound},
    {"weapon13-2-6.png", 6, 15, 20, kBatThrow, kBatRebound},
    {"weapon13-3-1.png", 6, 5, 9, kBottleThrow, kBottleRebound, "bottle-hit.mp3", "bottle-fall.mp3"},
    {"weapon13-3-2.png", 7, 7, 10, kBottleThrow, kBottleRebound, "bottle-hit.mp3", "bottle-fall.mp3"},
    {"weapon13-4-1.png", 2, 9, 0, {12, 0.1f, 8, 0.98f, 8}, kCanRebound, "hit1-1.mp3", "trashcan-fall.mp3"},
    {"weapon13-5-1.png", 2, 10, 0, {11, 0.2f, 8.5f, 0.98f, 5}, kTireRebound, "tyre-hits.mp3"},
    {"weapon13-8-1.png", 10, 5},
    {"weapon13-3-3.png", 6, 3, 0, {5.5f, 0.2f, 19, 0.98f, 30}, kBottleRebound, {}, "firebottle1.mp3"},
    {"item-box1-1.png", 3, 3, 0, kBoxKick, {}, {}, "woodbox-fall.mp3"},
};
// Checks the number of rows, not their order: a new kind needs its row at the matching place.
static_assert(std::size(kObjects) == OBJ_ITEM_BOX - OBJ_BALL + 1);

// Serves whatever lies outside the table, not just skill items: no frame, no speed, a durability
// of 1.
constexpr ObjectRule kSkillItem{};

} // namespace

const ObjectRule& objectRule(int kind) {
    // OBJ_BALL gives row 0 and OBJ_ITEM_BOX the last one, 16; the test keeps other codes from
    // reading outside the table.
    return kind >= OBJ_BALL && kind <= OBJ_ITEM_BOX ? kObjects[kind - OBJ_BALL] : kSkillItem;
}

} // namespace mv::match
