/*
 * Describes the effects drawn on a fighter for each status as tables of keys, with a small builder
 * to write them in. Each key lists changes to numbered sprites of the overlay's pool, and the keys
 * stand in rising order of their first number. on() starts a change, chained calls fill it in, and
 * the result turns into an OverlayChange where a list needs one. spread, rosinCloud and stopSign
 * make the lists that recur with different numbers. The tables hold data only; nothing here draws
 * or keeps the state of a running effect.
 */
#include "fighter/OverlayScripts.h"

#include <iterator>

namespace mv::fighter {
namespace {

/// Spells out a change: `on(2).at(0, 40).scale(3)`.
class On {
public:
    // Both ends belong to the range, so on(2, 4) means the three sprites 2, 3 and 4. Members that
    // no call sets keep OverlayChange's own defaults.
    On(int first, int last) : m_change{first, last} {}

    On& picture(int number) { return set(m_change.picture, number); }
    On& at(float x, float y) { return set(m_change.at, Point{x, y}); }
    // Writes a member of its own and leaves scaleX and scaleY alone, so scale(2) is not the same
    // change as wide(2).tall(2).
    On& scale(float both) { return set(m_change.scale, both); }
    On& wide(float x) { return set(m_change.scaleX, x); }
    On& tall(float y) { return set(m_change.scaleY, y); }
    On& opacity(int value) { return set(m_change.opacity, value); }
    On& angle(float degrees) { return set(m_change.angle, degrees); }
    On& z(int order) { return set(m_change.z, order); }
    On& mirrored(bool on) { return set(m_change.flipX, on); }
    On& upsideDown(bool on) { return set(m_change.flipY, on); }
    // Can only switch hiding on; no call in this builder sets it to false.
    On& hidden() { return set(m_change.hide, true); }
    // Implicit, so that a chain can stand directly in a key's list or be pushed into Changes. It
    // hands out a copy of what has been set so far.
    operator OverlayChange() const { return m_change; }

private:
    // The two types are deduced separately, so a plain int, float or bool can go into any member
    // that accepts its assignment.
    template <typename Member, typename Value>
    On& set(Member& member, Value value) {
        member = value;
        return *this;
    }

    OverlayChange m_change;
};

On on(int first, int last) {
    return {first, last};
}

// A single sprite is a range whose two ends are equal.
On on(int sprite) {
    return {sprite, sprite};
}

using Changes = std::vector<OverlayChange>;

/// Puts the pool's sprites, from the first, at these places.
Changes spread(std::initializer_list<Point> places, Changes before = {}) {
    // Sprites are numbered by the order of the places: the third place goes to sprite 2. The
    // changes in `before` stay in front, so a key can first give a whole range its look, as with
    // on(0, 5), and then place the sprites one by one. The list is taken by value, so the caller's
    // own is not altered.
    int sprite = 0;
    for (const Point place : places) before.push_back(on(sprite++).at(place.x, place.y));
    return before;
}

struct Speck {
    Point place;
    float scale;
    int opacity;
};
// A speck's index is also its sprite number, 0 to 10. Each opacity has to be 200 or 255, because
// rosinCloud swaps just these two values.
constexpr Speck kRosin[] = {
    {{-25, 115}, 2, 255}, {{30, 115}, 2.5f, 255}, {{-15, 95}, 3.5f, 200}, {{35, 85}, 3.5f, 255},
    {{-30, 70}, 5, 200},  {{0, 65}, 3, 255},      {{25, 70}, 2, 200},     {{40, 65}, 2.5f, 200},
    {{5, 45}, 3, 200},    {{25, 35}, 3.5f, 200},  {{-10, 25}, 3.5f, 255},
};

/// The cloud of rosin churns: every speck takes the place of the one `shift` further on, moved by `drift`.
Changes rosinCloud(int shift, Point drift, bool swapsOpacity) {
    // Only the places move round; scale and opacity come from the sprite's own entry. With shift 3
    // and drift {8, -5}, sprite 0 takes the place of entry 3, {35, 85}, and lands at {43, 80}.
    // Sprite 9 wraps round, as 12 % 11 is 1, and lands at {38, 110}.
    Changes changes;
    for (int i = 0; i < std::ssize(kRosin); ++i) {
        const Point place = kRosin[(i + shift) % std::size(kRosin)].place + drift;
        // The sum less the value turns 255 into 200 and 200 into 255, so bright and dim specks
        // change roles.
        const int opacity = swapsOpacity ? 200 + 255 - kRosin[i].opacity : kRosin[i].opacity;
        changes.push_back(on(i).at(place.x, place.y).scale(kRosin[i].scale).opacity(opacity));
    }
    return changes;
}

/// The speech bubble of a stopped fighter with its three dots, and the sign behind it.
Changes stopSign(float signScale, int bubbleOpacity, int signOpacity, int dotOpacity, Changes after = {}) {
    // Sprite 0 is the bubble, 1 the sign and 2 to 4 the dots, which share one look and stand 15
    // apart. Each call states picture, scale, opacity and place for all five, so such a key does
    // not depend on what the keys before it left behind.
    const Changes all = {
        on(0).picture(75).scale(2).opacity(bubbleOpacity).at(0, 145),
        on(1).picture(74).scale(signScale).opacity(signOpacity).at(0, 150),
        on(2, 4).picture(76).scale(2).opacity(dotOpacity),
        on(2).at(-15, 145),
        on(3).at(0, 145),
        on(4).at(15, 145),
    };
    // The common changes go in front, so those of one key come last in the list. In key 84 of
    // ani_Status_Stop the sign's {0, 145} thus follows the common {0, 150}.
    after.insert(after.begin(), all.begin(), all.end());
    return after;
}

} // namespace

// clang-format off

// Sprite 0 is on the right fist and 1 on the left; they flare one after the other, then pulse in turn.
const Overlay ani_Status_Power{.pool = StatusOverlays::Power, .picture = 61, .place = {}, .loopFirst = 21, .loopLast = 28, .keys = {
    {0,  1, {on(1).hidden()}},
    {3,  0, {on(0).scale(5)}},
    {6,  2, {on(0).tall(2)}},
    {9,  2, {on(0).wide(2).tall(5), on(1).scale(5)}},
    {12, 0, {on(0).wide(0.5f).tall(7), on(1).tall(2)}},
    {15, 0, {on(0).opacity(1), on(1).wide(2).tall(5)}},
    {18, 0, {on(0).picture(62).opacity(255).scale(2), on(1).wide(0.5f).tall(7)}},
    {21, 0, {on(0).opacity(255).scale(4.5f), on(1).picture(62).opacity(255).scale(2)}},
    {24, 0, {on(0).scale(2), on(1).scale(4.5f)}},
}};

// Sprite 0 flattens from height 3 to 0.2, sprite 1 joins at key 21 and does the same up to key 33,
// and sprite 2 then rises and grows behind them. The loop goes back to 0, so key 0 has to undo the
// end of a round: it makes sprite 0 opaque again, after key 39 faded it to 1, and fades sprites 1
// and 2.
const Overlay ani_Status_Health{.pool = StatusOverlays::Buff, .picture = 26, .place = {0, 50}, .loopFirst = 0, .loopLast = 49, .keys = {
    {0,  1, {on(0).mirrored(false).opacity(255), on(1, 2).opacity(1)}},
    {3,  0, {on(0).scale(3)}},
    {6,  0, {on(0).wide(1)}},
    {9,  0, {on(0).wide(3).tall(0.5f)}},
    {12, 0, {on(0).wide(3).tall(0.2f)}},
    {15, 0, {on(0).picture(25).wide(1.5f).tall(0.3f)}},
    {18, 0, {on(0).scale(2)}},
    {21, 2, {on(0).picture(25).scale(2.5f), on(1).picture(27).opacity(255).at(15, 65).scale(2)}},
    {24, 0, {on(1).scale(2.5f)}},
    {27, 3, {on(0).picture(25), on(1).picture(27).at(15, 65).scale(2.5f),
             on(2).picture(28).opacity(255).at(0, 50).wide(3.5f).tall(2).z(-3)}},
    {30, 0, {on(1).tall(0.5f), on(2).wide(4).tall(2.5f).at(0, 40)}},
    {33, 0, {on(1).tall(0.2f), on(2).wide(3).tall(2.5f).at(0, 40)}},
    {36, 0, {on(0).opacity(200), on(1).opacity(1), on(2).wide(4).tall(3.5f).at(0, 100)}},
    {39, 0, {on(0, 1).opacity(1), on(2).wide(4).tall(3.5f).at(0, 100)}},
    {42, 0, {on(2).wide(5).tall(5.5f).at(0, 75)}},
    {45, 0, {on(2).wide(4).tall(4.5f).at(0, 90)}},
    {48, 0, {on(2).wide(4).tall(4.5f).at(0, 105)}},
}};

// A flash and rising sparks, then a swirl that keeps winding down the body.
const Overlay ani_Status_Speed{.pool = StatusOverlays::Buff, .picture = 29, .place = {5, 60}, .loopFirst = 24, .loopLast = 52, .keys = {
    {0,  1, {on(0).mirrored(false).opacity(255).wide(8).tall(4)}},
    {3,  0, {on(0).scale(8)}},
    {6,  0, {on(0).wide(4).tall(10)}},
    {9,  0, {on(0).wide(1).tall(8)}},
    {12, 0, {on(0).opacity(1)}},
    {15, 6, spread({{-30, 10}, {-18, 25}, {-3, 13}, {21, 19}, {35, 13}, {45, 22}},
                   {on(0, 5).picture(30).opacity(255).scale(2.5f)})},
    {18, 0, spread({{-30, 50}, {-18, 60}, {-3, 70}, {21, 55}, {35, 40}, {45, 60}})},
    {21, 0, spread({{-30, 110}, {-18, 105}, {-3, 115}, {21, 110}, {35, 100}, {45, 115}})},
    {24, 0, {on(0, 5).opacity(1)}},
    {27, 0, {on(0).picture(31).opacity(255).mirrored(false).at(-20, 60)}},
    {30, 0, {on(0).mirrored(true).at(30, 60)}},
    {33, 0, {on(0).mirrored(false).at(-20, 45)}},
    {36, 0, {on(0).mirrored(true).at(30, 45)}},
    {39, 0, {on(0).mirrored(false).at(-20, 30)}},
    {42, 0, {on(0).mirrored(true).at(30, 30)}},
    {45, 0, {on(0).mirrored(false).at(-20, 15)}},
    {48, 0, {on(0).mirrored(true).at(30, 15)}},
}};

// Key 0 lies before the loop and gives the pictures and angles, which the later keys leave alone.
// Keys 6 to 18 repeat: the sprites move outwards, grow by 0.5 at key 12 and return to the places
// of key 0 at key 18. Key 6 sets the scales of sprites 1 to 3 back to 2, 3 and 2 for the next
// round; sprite 0 stays at 3.5 after its first growth.
const Overlay ani_Status_Aggro{.pool = StatusOverlays::Aggro, .picture = 59, .place = {0, 150}, .loopFirst = 1, .loopLast = 25, .keys = {
    {0,  4, {on(0).scale(3), on(1, 3).picture(60), on(1).at(30, 165).scale(2).angle(-50), on(2).at(45, 150).scale(3),
             on(3).at(30, 135).scale(2).angle(50)}},
    {6,  0, spread({{0, 155}, {40, 175}, {50, 155}, {40, 130}}, {on(1).scale(2), on(2).scale(3), on(3).scale(2)})},
    {12, 0, {on(0).scale(3.5f), on(1).scale(2.5f), on(2).scale(3.5f), on(3).scale(2.5f)}},
    {18, 0, spread({{0, 150}, {30, 165}, {45, 150}, {30, 135}})},
}};

// Each key shifts the specks by a different number of entries, so they jump about rather than
// circle. The opacities are swapped in keys 6 to 18 and are back to the table's own in key 24. Key
// 0 stands before the loop, so the undrifted cloud is seen only at the start.
const Overlay ani_Status_Rosin{.pool = StatusOverlays::Rosin, .picture = 11, .place = {-25, 115}, .loopFirst = 1, .loopLast = 31, .keys = {
    {0,  11, rosinCloud(0, {0, 0}, false)},
    {6,  0,  rosinCloud(3, {8, -5}, true)},
    {12, 0,  rosinCloud(7, {-5, 5}, true)},
    {18, 0,  rosinCloud(2, {10, 3}, true)},
    {24, 0,  rosinCloud(5, {-3, -4}, false)},
}};

// Clouds of stench roll out to both sides: sprites 1 to 4 ahead, 5 to 9 behind.
const Overlay ani_Status_Hurray{.pool = StatusOverlays::Hurray, .picture = 15, .place = {25, 20}, .z = 9, .keys = {
    {1,  10, {on(0).scale(1), on(1, 9).opacity(255).mirrored(false).upsideDown(false), on(5).upsideDown(true),
              on(1).at(35, 45).scale(2), on(2).at(55, 30).scale(4), on(3).at(80, 45).scale(1).opacity(150),
              on(4).at(35, 45).scale(2), on(5).at(-10, 25).scale(1), on(6).at(-20, 45).scale(2),
              on(7).at(-40, 25).scale(4), on(8).at(-55, 45).scale(1).opacity(150), on(9).at(-10, 25).scale(1)}},
    {7,  0,  {on(0).at(30, 25).scale(2), on(1).at(45, 55).scale(3), on(2).at(65, 35).scale(5),
              on(3).at(88, 55).scale(2), on(4).at(25, 65).scale(2), on(5).at(-15, 30).scale(2),
              on(6).at(-30, 55).scale(3), on(7).at(-52, 30).scale(5), on(8).at(-70, 55).scale(2),
              on(9).at(-5, 45).scale(2)}},
    {10, 0,  {on(0).at(35, 30).scale(3), on(1).at(55, 65).scale(4).opacity(200), on(2).at(75, 42).scale(4).opacity(200),
              on(3).at(95, 65).opacity(100), on(4).at(20, 85).opacity(150), on(5).at(-22, 35).scale(3),
              on(6).at(-42, 65).scale(4).opacity(200), on(7).at(-68, 38).scale(4).opacity(200),
              on(8).at(-85, 65).opacity(100), on(9).at(0, 65).scale(1)}},
    {17, 0,  {on(0).at(40, 40).scale(2), on(1).at(65, 80).scale(3).opacity(100), on(2).at(90, 55).scale(3).opacity(100),
              on(3, 4).opacity(0), on(5).at(-30, 45).scale(2).opacity(150), on(6).at(-55, 80).scale(3).opacity(100),
              on(7).at(-90, 50).scale(3).opacity(100), on(8).opacity(0), on(9).scale(0)}},
}};

// Four stars circle the head; those on the far side are mirrored.
const Overlay ani_Status_Chaos{.pool = StatusOverlays::Chaos, .picture = 72, .place = {-30, 130}, .loopFirst = 1, .loopLast = 19, .keys = {
    {1,  4, spread({{-30, 135}, {10, 125}, {30, 135}, {-10, 145}},
                   {on(0, 2).scale(1.5f).mirrored(false).z(1), on(1).scale(2), on(3).scale(1).mirrored(true).z(-1)})},
    {6,  0, spread({{-20, 125}, {20, 125}, {15, 135}, {-15, 135}}, {on(0, 3).scale(1.5f), on(2, 3).mirrored(true).z(-1)})},
    {12, 0, spread({{0, 120}, {30, 130}, {5, 140}, {-25, 130}})},
}};

// Keys 1 to 78 are played once. Sprite 0 starts as picture 73, fades out at key 30 and returns at
// key 48 as the bubble, while sprite 1 is the sign from key 24 on. The bubble then fades from 200
// to 60 over keys 66 to 78. Keys 84 to 102 repeat: the middle dot is missing first, then the right
// one, then the left one, and at key 102 all three show. Meanwhile the sign moves from 145 up to
// 155 and back to 150, and its z of -1 from key 84 replaces the 1 of key 30.
const Overlay ani_Status_Stop{.pool = StatusOverlays::Stop, .picture = 73, .place = {0, 120}, .loopFirst = 79, .loopLast = 109, .keys = {
    {1,   1, {on(0).opacity(100).wide(3).tall(0.2f)}},
    {6,   0, {on(0).opacity(50).wide(4).at(0, 120)}},
    {12,  0, {on(0).opacity(255).wide(3.5f).tall(1.5f).at(0, 125)}},
    {18,  0, {on(0).wide(3).tall(3.5f).at(0, 145)}},
    {24,  2, {on(0).opacity(100).wide(0.5f).at(0, 155), on(1).picture(74).opacity(255).scale(3).at(0, 120).z(-1)}},
    {30,  0, {on(0).opacity(0), on(1).opacity(255).scale(3).at(0, 130).z(1)}},
    {36,  0, {on(1).wide(2).at(0, 145)}},
    {42,  0, {on(1).scale(3).at(0, 155)}},
    {48,  0, {on(0).picture(75).wide(0.5f).tall(1).opacity(255).at(0, 150), on(1).scale(4).at(0, 160)}},
    {54,  0, {on(0).wide(1.5f).tall(2).opacity(200).at(0, 145), on(1).scale(3).at(0, 155)}},
    {60,  0, {on(0).scale(2).opacity(200).at(0, 145), on(1).scale(3).at(0, 150)}},
    {66,  5, stopSign(3, 200, 120, 255)},
    {72,  5, stopSign(4, 120, 120, 120)},
    {78,  5, stopSign(4, 60, 60, 60)},
    {84,  5, stopSign(2.5f, 200, 255, 255, {on(1).at(0, 145).z(-1), on(3).opacity(0)})},
    {90,  0, {on(1).at(0, 150), on(2, 3).opacity(255), on(4).opacity(0)}},
    {96,  0, {on(1).at(0, 155), on(2).opacity(0), on(3, 4).opacity(255)}},
    {102, 0, {on(1).at(0, 150), on(2, 4).opacity(255)}},
}};

// clang-format on

} // namespace mv::fighter
