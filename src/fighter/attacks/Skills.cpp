#include "fighter/attacks/Skills.h"

#include "engine/Sprite.h"
#include "rig/TimelineCues.h"
#include "rig/attacks/KickPoses.h"
#include "rig/attacks/SkillPoses.h"
#include "rig/attacks/Timelines.h"

namespace mv::fighter {

using namespace rig;

namespace {

void hideSpentGun(Figure& figure) {
    if (!figure.m_bHolding) figure.m_pWeapon->hide();
}

// clang-format off

/// Four rays at right angles, on sprites 0 to 3.
Cue rays(float scale, std::initializer_list<Point> places) {
    return together({Fx{.sprite = 0, .through = 3, .scale = scale}, scatter(0, places), Fx{.sprite = 1, .angle = -90},
                     Fx{.sprite = 2, .angle = -180}, Fx{.sprite = 3, .angle = -270}});
}

/// The star on the charged bat, with its glint and its ring.
Cue chargedBat(int opacity) {
    return together({showEffect(ATK_POWER_SWING, 6), Fx{.sprite = 0, .picture = 49, .at = {-25, 130}, .scale = 4},
                     Fx{.sprite = 1, .through = 3, .opacity = 0},
                     Fx{.sprite = 4, .picture = 47, .at = {-10, 140}, .scale = 2, .z = 9, .opacity = opacity},
                     Fx{.sprite = 5, .picture = 48, .at = {-20, 130}, .scale = 4, .z = 8, .opacity = opacity}});
}

/// The layers of the blast at the far end of the swing, on sprites 2 to 4.
const Fx kBlastLayers[] = {
    {.sprite = 2, .picture = 54, .at = {200, 100}, .scale = 10, .angle = 0, .z = 10, .opacity = 255},
    {.sprite = 3, .picture = 55, .at = {200, 100}, .scale = 8, .angle = 0, .z = 9, .opacity = 255},
    {.sprite = 4, .picture = 53, .at = {200, 100}, .scaleX = 4, .scaleY = 2, .angle = 0, .z = 11, .opacity = 255},
};

/// The follow-through: the arc, those layers of the blast that are named, and five flying shards. Sprite 9 is a
/// larger shard.
Cue blast(std::initializer_list<int> layers, Point bigShard, int bigShardOpacity) {
    Cues cues{showEffect(ATK_POWER_SWING, 10),
              Fx{.sprite = 0, .picture = 51, .at = {75, 70}, .scale = 4, .angle = 10, .z = 8, .opacity = 255,
                 .flipX = true}};
    for (const int layer : layers) cues.push_back(kBlastLayers[layer - 2]);
    cues.insert(cues.end(),
                {Fx{.sprite = 1, .picture = 52, .at = {170, 170}, .scale = 1, .angle = 60, .z = 10, .opacity = 255},
                 Fx{.sprite = 5, .through = 9, .picture = 52, .scale = 1, .z = 11, .opacity = 255},
                 Fx{.sprite = 5, .at = {245, 180}, .angle = 120}, Fx{.sprite = 6, .at = {110, 135}, .angle = 200},
                 Fx{.sprite = 7, .at = {260, 40}, .angle = 40}, Fx{.sprite = 8, .at = {180, 30}, .angle = 100},
                 Fx{.sprite = 9, .at = {bigShard.x, bigShard.y}, .scale = 4, .angle = 0, .opacity = bigShardOpacity}});
    return together(std::move(cues));
}

// Rays gather on the raised bat, it flares, and the swing ends in a blast.
const Windows kMachSwingShow{
    {.at = 1, .exact = true, .cues = {
        showEffect(ATK_POWER_SWING, 4), Fx{.flipX = false}, rays(2, {{-20, 190}, {-70, 140}, {-20, 90}, {30, 140}})}},
    {.at = 2, .exact = true, .cues = {
        showEffect(ATK_POWER_SWING, 5), rays(1.5f, {{-10, 170}, {-60, 150}, {-40, 110}, {10, 120}}),
        Fx{.sprite = 4, .picture = 47, .at = {-10, 140}, .scaleX = 3, .scaleY = 0.5f, .angle = 30}}},
    {.at = 3, .exact = true, .cues = {
        showEffect(ATK_POWER_SWING, 6), rays(1.5f, {{-35, 145}, {-35, 120}, {-10, 115}, {-10, 140}}),
        Fx{.sprite = 4, .picture = 47, .at = {-10, 140}, .scale = 2},
        Fx{.sprite = 5, .picture = 48, .at = {-20, 130}, .scale = 1, .z = 8}}},
    {.at = 4, .exact = true, .cues = {chargedBat(150)}},
    {.at = lag + 6, .cues = {
        chargedBat(100), Fx{.opacity = 100},
        Fx{.sprite = 1, .picture = 50, .at = {-20, 40}, .scale = 4, .opacity = 255}}},
    {.at = lag + 10, .cues = {
        showEffect(ATK_POWER_SWING, 7), Fx{.sprite = 0, .through = 5, .opacity = 255},
        Fx{.sprite = 0, .picture = 51, .at = {-15, 80}, .scale = 4, .z = 10},
        Fx{.sprite = 1, .picture = 50, .at = {60, 50}, .scale = 4}, Fx{.sprite = 2, .through = 6, .at = {200, 100}},
        Fx{.sprite = 2, .picture = 54, .scale = 8, .z = 10}, Fx{.sprite = 3, .picture = 55, .scale = 8},
        Fx{.sprite = 4, .picture = 53, .scale = 4}, Fx{.sprite = 5, .picture = 56, .scale = 8},
        Fx{.sprite = 6, .picture = 48, .scale = 4, .z = 8, .opacity = 200}}},
    {.at = lag + 14, .cues = {blast({2, 3, 4}, {170, 170}, 0)}},
    // It fades: the layers that fade first are only made clear, not drawn again.
    {.at = lag + 16, .cues = {
        blast({2, 3}, {200, 100}, 255), Fx{.opacity = 150}, Fx{.sprite = 4, .opacity = 0},
        Fx{.sprite = 5, .through = 8, .opacity = 150}}},
    {.at = lag + 18, .cues = {
        blast({2}, {200, 100}, 100), Fx{.sprite = 0, .through = 9, .opacity = 100},
        Fx{.sprite = 3, .through = 4, .opacity = 0}}},
};

} // namespace

const Timeline& ani_PowerSwing(const Figure& figure) {
    static const Timeline machSwing{
        .weapon = OBJ_HEAVY_BAT,
        .windows = kMachSwingShow,
        .phases = kPlainPowerSwing.phases,
        .end = {.cues = {dropObject, hideEffect}},
    };
    return figure.m_iType == TYPE_CLEANING ? kPlainPowerSwing : machSwing;
}

// One shot from the hip: the muzzle flash turns into rising smoke while the figure rides the recoil.
const Timeline ani_Gun{
    .weapon = OBJ_MACHINEGUN,
    .windows = {
        {.at = 1, .exact = true, .cues = {streak(ATK_GUN, 2)}},
        {.at = 2, .exact = true, .cues = {Fx{.picture = 13, .scale = 4}}},
        {.at = 3, .exact = true, .cues = {Fx{.scale = 5, .opacity = 200}}},
        {.at = 4, .cues = {Fx{.picture = 14, .moveBy = {0, 40}, .scale = 2}}},
        {.at = 8, .cues = {Fx{.moveBy = {10, 10}, .scale = 4}}},
        {.at = 10, .cues = {Fx{.moveBy = {0, 10}, .opacity = 155}}},
    },
    .phases = {
        {.until = 4, .pose = kHipFire[0], .hit = Hit::On},
        {.until = 8, .pose = kHipFire[1]},
        {.until = 10, .pose = kHipFire[2], .hit = Hit::None},
        {.until = thirdLag + 14, .pose = kHipFire[3]},
    },
    .end = {.cues = {hideSpentGun}},
};

// Throws itself forward and rolls on like a wheel.
const Timeline ani_SpinDash{
    .phases = {
        {.until = lag + 6, .pose = kRoll[0], .hit = Hit::Off},
        {.until = lag + 10, .pose = kRoll[1]},
        {.until = lag + 14, .pose = kRoll[2]},
        {.until = lag + 18, .pose = kRoll[3], .hit = Hit::On},
        {.until = lag + 22, .pose = kRoll[4], .hit = Hit::On},
        {.until = lag + 26, .pose = kRoll[5], .hit = Hit::On},
    },
    .end = {.finish = Finish::Lap, .rewindTo = lag + 14},
};

// clang-format on

} // namespace mv::fighter
