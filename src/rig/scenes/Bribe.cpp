// Columns: body, left hand, right hand, right foot, left foot, head.
#include "rig/scenes/Bribe.h"

#include "engine/Sprite.h"
#include "rig/TimelineCues.h"

namespace mv::rig::scenes {

// clang-format off
const BribeCast<Motion> kOffer{
    // Looks over his shoulder, and pats his pocket.
    .player = {{{1, -1, -5}, {-26, 1, 85}, {-32, 10, 80}, {}, {-15, 0, 0}, {-5, 1, 15}}, {
        at(0,  {{-0.2, 0, 0.5}, {-0.2, 0.2, 0},  {0.4, 0.2, 0},  {}, {}, {0.6, -0.1, -2}}),
        at(10, {{-0.3, 0, 0.5}, {-0.5, -0.2, 0}, {2.2, -0.8, 0}, {}, {}, {0.3, 0, -0.5}}),
        at(20, {{0.2, 0, -0.5}, {-0.2, 0.2, 0},  {-0.2, 0.2, 0}, {}, {}, {0.7, 0.3, -1}}),
        at(30, {{0.3, 0, -0.5}, {0.9, -0.2, 0},  {-2.4, 0.4, 0}, {}, {}, {-1.6, -0.2, 3.5}}),
    }},
    // Holds out a hand.
    .headUmpire = {{{}, {-26, -4, 30}, {-27, 18, 85}, {}, {-15, 0, 0}, {6, -5, 0}}, {
        {0, alternating({{0, -0.3, 0}, {-0.2, -0.6, 1}, {0.1, -0.6, 0}}, 2)},
    }},
    // Leans in.
    .secondUmpire = {{{-10, 0, 15}, {-45, 0, 85}, {26, -3, -65}, {}, {-10, 0, 0}, {10, 3, -15}}, {
        {0, alternating({{0, 0.1, 0}, {0, 0.3, 0}, {0.1, 0.3, 0}, {}, {}, {0, 0.1, 0}}, 2)},
    }},
};

// The three roles share one clock, so a change of timing in one must be matched in the others: the
// player stretches out his hand at 130, the head umpire reaches at 160, the player draws back at
// 220, and all laugh from 240. The counts are steps of ten frames, not rounds: the second umpire's
// 24 steps are six rounds of four and end at 240.
const BribeCast<Motion> kHandOver{
    .player = {{{0, -3, 0}, {-23, 8, 121}, {-27, 3, 60}, {}, {-5, 0, 0}}, {
        // Rummages in his pocket.
        {60, alternating({{0, 0.2, 0}, {}, {0, -0.2, 0}}, 4)},
        at(100, {{}, {},             {0, 0.3, -0.5}}),
        // Holds the money out.
        at(120, {{}, {},             {0, 0.5, 0}}),
        at(130, {{}, {},             {7.5, 1.5, 0}}),
        at(140, {{}, {},             {-0.2, -0.2, 0}}),
        // Lets go, and laughs.
        at(220, {{}, {-1, -0.7, -5}, {-7.3, -2.1, 0}}),
        {240, alternating({{-0.1, 0.2, 0}, {-0.1, 0.2, 0}, {-0.1, 0.2, 0}, {}, {}, {-0.1, 0.1, 0}}, 16)},
    }},
    .headUmpire = {{{0, -3, 0}, {-33, 5, 80}, {-25, 10, 85}, {}, {-10, 0, 0}, {5, -6, 0}}, {
        // Hesitates, reaches out, and laughs.
        at(140, {{}, {-0.5, 0.3, -2}}),
        at(160, {{}, {3.7, -0.8, -1}}),
        at(170, {{}, {-0.6, 0, 0}}),
        at(210, {{}, {-1, -0.3, 0}}),
        {240, alternating({{0, 0.3, 0}, {0, 0.3, 0}, {-0.2, 0.5, 0}, {}, {}, {0, 0.2, 0}}, 16)},
    }},
    .secondUmpire = {{{0, 0, 10}, {14, -22, -50}, {49, -15, -30}, {}, {}, {12, 0, -10}}, {
        // Rubs his hands, and joins in.
        {0, repeated({
            {{0, 0.3, 0},  {-0.6, 0.2, 3}, {0, 0.7, 2}},
            {{0, -0.4, 0}, {-2.3, 1.8, 7}, {0.2, -0.5, -3}},
            {{0, -0.2, 0}, {0.3, -1, -4},  {0.3, 0, -1}},
            {{0, 0.3, 0},  {2.6, -1, -6},  {-0.5, -0.2, 2}},
        }, 24)},
        {240, alternating({{0, 0.4, 0}, {-0.1, 0.1, 0}, {-0.1, 0.1, 0}}, 16)},
    }},
};
// clang-format on

const Track& roleOf(const Figure& figure, const BribeCast<const Track&>& cast) {
    // Any figure that is no judge gets the player's track, and a judge of any variant but
    // VARIANT_1 gets the second umpire's. The result refers to the track behind the cast's
    // reference, so the cast may be a temporary, but the track must live on.
    if (figure.m_iType != TYPE_JUDGE) return cast.player;
    return figure.m_iVariant == VARIANT_1 ? cast.headUmpire : cast.secondUmpire;
}

Cue takeOut(int object) {
    return [=](Figure& figure) { figure.getObject(object, 1, 1); };
}

// Only hides the sprite: m_pWeapon must be set, and still points to it afterwards.
void giveAway(Figure& figure) {
    figure.m_pWeapon->hide();
}

Cue accept(int object) {
    // The place is scaled by the unit and divided by the image scale, which must not be zero: with
    // a unit of 2 and an image scale of 4, {40, 30} becomes {20, 15}.
    const auto inThePalm = [](Figure& figure) {
        figure.m_pAltWeapon->setZ(kNearHand);
        figure.m_pAltWeapon->setPosition(Point{40, 30} * figure.m_fUnit / figure.m_fImageScale);
    };
    // Taking out comes first, because inThePalm needs m_pAltWeapon to be there.
    return together({takeOut(object), inThePalm});
}

} // namespace mv::rig::scenes
