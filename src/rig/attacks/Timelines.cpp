/*
 * Turns attack codes into the moves that play them. Both lookups depend on the code alone and
 * answer for every input, since an unlisted code falls back to a plain blow instead of failing.
 * They can be chained: whatever dashAttack returns has a case of its own in commonAttack.
 */
#include "rig/attacks/Timelines.h"

#include <algorithm>

#include "state/Codes.h"

namespace mv::rig {

// The reference is to a namespace-level constant, so nothing is copied and it outlives the call.
// Don't call this while other globals are being initialised: the timeline may not be constructed
// yet.
const Timeline& commonAttack(int code) {
    switch (code) {
        case ATK_LEFT_STRGT: return ani_LeftStrgt;
        case ATK_LEFT_UPPER: return ani_LeftUpper;
        case ATK_LEFT_HOOK: return ani_LeftHook;
        case ATK_LEFT_DANG: return ani_LeftDang;
        case ATK_LEFT_HKICK: return ani_LeftHkick;
        case ATK_LEFT_JJIK: return ani_LeftJjik;
        case ATK_LEFT_TACKLE: return ani_LeftTackle;
        case ATK_LEFT_ORYUKEN: return ani_LeftOryuken;
        case ATK_LEFT_FLY_KICK: return ani_LeftFlyKick;
        case ATK_LEFT_KNUCKLE: return ani_LeftKnuckle;
        case ATK_LEFT_FKICK: return ani_LeftFkick;
        case ATK_LEFT_SLAP: return ani_LeftSlap;
        case ATK_LEFT_SLIDE: return ani_LeftSlide;
        case ATK_LEFT_PARKICK: return ani_LeftParkick;
        case ATK_LEFT_THROW: return ani_LeftThrow;
        case ATK_RIGHT_STRGT: return ani_RightStrgt;
        case ATK_RIGHT_UPPER: return ani_RightUpper;
        case ATK_RIGHT_HOOK: return ani_RightHook;
        case ATK_RIGHT_DANG: return ani_RightDang;
        case ATK_RIGHT_LKICK: return ani_RightLkick;
        case ATK_RIGHT_MKICK: return ani_RightMkick;
        case ATK_RIGHT_LUPPER: return ani_RightLUpper;
        case ATK_RIGHT_SUMKICK: return ani_RightSumkick;
        case ATK_RIGHT_SWING: return ani_RightSwing;
        case ATK_RIGHT_SLAP: return ani_RightSlap;
        case ATK_RIGHT_SINJANG: return ani_RightSinjang;
        case ATK_RIGHT_BAT_SPIN: return ani_RightBatSpin;
        case ATK_RIGHT_CATCH_PUNCH: return ani_RightCatchPunch;
        case ATK_RIGHT_JJIK: return ani_RightJjik;
        // Four codes share one pitch. The timeline tells them apart as it plays: its cues read the
        // figure's attack fields to light the hot ball or puff the rosin.
        case ATK_RIGHT_THROW:
        case ATK_THROW_HOTTY_BALL:
        case ATK_THROW_LIGHTNING_BALL:
        case ATK_THROW_ROSIN: return ani_RightThrow;
        case ATK_THROW: return ani_Throw;
        case ATK_JJIK: return ani_Jjik;
        case ATK_DROP_KICK: return ani_DropKick;
        case ATK_HEADING: return ani_Heading;
        case ATK_SPIN_PUNCH: return ani_SpinPunch;
        case ATK_CLAP: return ani_Clap;
        case ATK_BAT_SPIN: return ani_BatSpin;
        case ATK_CRAZY_PUNCH: return ani_CrazyPunch;
        case ATK_EARTHQUAKE: return ani_Earthquake;
        case ATK_DIVING: return ani_Diving;
        case ATK_BUNG_BUNG_PUNCH: return ani_BungBungPunch;
        case ATK_HEADING_DASH: return ani_HeadingDash;
        case ATK_POWER_UP: return ani_PowerUp;
        case ATK_CATCH_HEAD: return ani_CatchHead;
        case ATK_CATCH_JJIK: return ani_CatchJjik;
        case ATK_BIG_BAT: return ani_BigBat;
        default: return ani_LeftJap;
    }
}

int dashAttack(int code) {
    constexpr int kDashes[] = {ATK_LEFT_SLIDE,  ATK_RIGHT_LUPPER, ATK_RIGHT_SLAP,  ATK_HEADING_DASH,
                               ATK_LEFT_TACKLE, ATK_DROP_KICK,    ATK_CLAP,        ATK_BUNG_BUNG_PUNCH,
                               ATK_LEFT_FKICK,  ATK_DIVING,       ATK_RIGHT_SWING, ATK_HEADING};
    // A listed code comes back unchanged, so ATK_CLAP stays ATK_CLAP, while ATK_LEFT_HOOK is not
    // in the list and becomes ATK_RIGHT_STRGT.
    return std::ranges::count(kDashes, code) != 0 ? code : ATK_RIGHT_STRGT;
}

} // namespace mv::rig
