/*
 * Holds the constants of the attacks in two tables, one for a code played as an ordinary attack
 * and one for a code played out of a run, and finds a row by its code. The rows are short lists in
 * any order; at compile time they are spread over an array with one slot per code, so that a
 * lookup is a single index. Fields that a row leaves out, and codes without a row, take the
 * defaults of the rule structs.
 */
#include "match/brawl/AttackRules.h"

#include <array>

namespace mv::match {
namespace {

using enum Carriage;

// behind, ahead, half depth, power factor, fixed damage
constexpr Sweep kGiantSweep{100, 220, 60, 2};
// Reaches as far behind as ahead, so it covers the same ground whichever way the spinner faces.
constexpr Sweep kSpinSweep{160, 160, 50, 1.5f};
constexpr Sweep kKickSweep{60, 180, 50, 5};
constexpr Sweep kChargeSweep{60, 120, 40, 1.5f};
constexpr Sweep kFlurrySweep{90, 170, 30, 0.5f};
constexpr Sweep kPitchSweep{90, 180, 30, 0, 2};

// code, range, carriage, {velocity, drag, extra blows}, sweep
constexpr AttackRule kAttacks[] = {
    {ATK_LEFT_STRGT, 130},
    {ATK_LEFT_UPPER, 120},
    {ATK_LEFT_HOOK, 120},
    {ATK_LEFT_DANG, 120},
    {ATK_LEFT_HKICK, 130},
    {ATK_LEFT_JJIK, 130},
    {ATK_LEFT_KNUCKLE, 120},
    {ATK_LEFT_FKICK, 140},
    {ATK_LEFT_SLAP, 130},
    {ATK_LEFT_THROW, 120},
    {ATK_RIGHT_STRGT, 130},
    {ATK_RIGHT_UPPER, 120},
    {ATK_RIGHT_HOOK, 120},
    {ATK_RIGHT_DANG, 120},
    {ATK_RIGHT_LKICK, 120},
    {ATK_RIGHT_MKICK, 130},
    {ATK_RIGHT_LUPPER, 110},
    {ATK_RIGHT_THROW, 120},
    {ATK_RIGHT_SWING, 160},
    {ATK_RIGHT_SLAP, 120},
    {ATK_RIGHT_CATCH_PUNCH, 120},
    {ATK_RIGHT_JJIK, 120},
    {ATK_JJIK, 120},
    {ATK_CLAP, 120},
    {ATK_THROW, 110},
    {ATK_CATCH_HEAD, 150},
    {ATK_CATCH_JJIK, 150},

    {ATK_RIGHT_SINJANG, 190, Standing, {.blows = 20}, kGiantSweep},
    {ATK_BIG_BAT, 160, Standing, {}, kGiantSweep},
    {ATK_POWER_SWING, 190, Standing, {}, {100, 180, 60, 2.5f}},
    {ATK_CRAZY_PUNCH, 140, Standing, {.blows = 6}, kFlurrySweep},
    {ATK_GUN, 160, Standing, {.blows = 6}},
    {ATK_POWER_UP, 100, Standing, {}, {180, 180, 80, 0, 1}},
    {ATK_HURRAY_DANCE, 100, Standing, {}, {100, 220, 60, 0.5f}},
    {ATK_THROW_ROSIN, 100, Standing, {}, {100, 180, 60, 1}},
    {ATK_THROW_HOTTY_BALL, 100, Standing, {}, kPitchSweep},
    {ATK_THROW_LIGHTNING_BALL, 100, Standing, {}, kPitchSweep},

    {ATK_LEFT_ORYUKEN, 140, Jump, {{7, 18}, {0.5f, 1.4f}, 10}, {80, 160, 50, 3}},
    {ATK_LEFT_FLY_KICK, 130, Jump, {{6, 8}, {0.1f, 0.78f}, 2}, kKickSweep},
    {ATK_LEFT_PARKICK, 150, Jump, {{5, 10}, {0.05f, 0.8f}, 8}, kKickSweep},
    {ATK_RIGHT_SUMKICK, 150, Jump, {{8, 12}, {0.5f, 0.98f}, 4}, {80, 180, 50, 3}},
    {ATK_DROP_KICK, 150, Jump, {{12, 9}, {0.5f, 0.98f}, 2}, kFlurrySweep},
    {ATK_DIVING, 150, Jump, {{12, 9}, {0.5f, 0.98f}, 2}, kFlurrySweep},
    {ATK_EARTHQUAKE, 160, Jump, {{6, 18}, {0.5f, 0.98f}, 30}},

    {ATK_LEFT_TACKLE, 90, Travel, {{10, 0}, {0.5f, 0}, 2}, kChargeSweep},
    {ATK_LEFT_SLIDE, 120, Travel, {{18, 0}, {1.5f, 0}, 2}, kChargeSweep},
    {ATK_HEADING, 110, Travel, {{6, 0}, {0.5f, 0}, 2}, kChargeSweep},
    {ATK_HEADING_DASH, 120, Travel, {{8, 0}, {0.5f, 0}, 2}, kChargeSweep},
    {ATK_SPIN_PUNCH, 130, Travel, {{8, 0}, {0.5f, 0}, 3}, kSpinSweep},
    {ATK_SPIN_DASH, 170, Travel, {{8, 0}, {0.5f, 0}, 3}, kSpinSweep},
    {ATK_BUNG_BUNG_PUNCH, 150, Travel, {{8, 0}, {0.5f, 0}, 3}, kFlurrySweep},

    {ATK_BAT_SPIN, 160, Spin, {.blows = 2}, kSpinSweep},
    {ATK_RIGHT_BAT_SPIN, 100, Spin, {.blows = 2}, kSpinSweep},
};

// code, range, {velocity, drag, extra blows}, hurts above, winds up
constexpr DashRule kDashes[] = {
    {ATK_LEFT_SLIDE, 100, {{18, 0}, {1.2f, 0}}, 4},      {ATK_HEADING_DASH, 90, {{11, 0}, {0.45f, 0}, 1}},
    {ATK_LEFT_TACKLE, 90, {{10, 0}, {0.4f, 0}, 1}},      {ATK_BUNG_BUNG_PUNCH, 90, {{7, 0}, {0.2f, 0}, 2}},
    {ATK_DIVING, 100, {{10, 9}, {0.4f, 0.98f}}, 0.5f},   {ATK_DROP_KICK, 120, {{10, 9}, {0.4f, 0.98f}}, 0.5f},
    {ATK_LEFT_FKICK, 90, {{10, 0}, {0.7f, 0}}, 2, true}, {ATK_RIGHT_LUPPER, 90, {{10, 0}, {0.7f, 0}}, 2, true},
    {ATK_CLAP, 90, {{10, 0}, {0.7f, 0}}, 2, true},       {ATK_RIGHT_STRGT, 100, {{15, 0}, {1, 0}}, 0, true},
    {ATK_RIGHT_SLAP, 90, {{15, 0}, {1, 0}}, 4, true},    {ATK_RIGHT_SWING, 90},
};

/// Rows spread out by their code, with a plain row in every gap.
template <typename Rule>
class ByCode {
public:
    template <size_t Count>
    constexpr explicit ByCode(const Rule (&rows)[Count]) {
        // A later row with the same code replaces an earlier one. A code outside kFirst to kLast
        // would index past the array, which stops the build because both tables are constant
        // expressions.
        for (const Rule& row : rows) m_rules[row.code - kFirst] = row;
    }

    // Codes out of range share slot 0, that of ATK_LEFT_JAP. Neither table has a row for it, so
    // they get the plain rule; a row added there would apply to them too. A plain rule carries
    // code 0, so its code field does not tell which code was asked for.
    const Rule& operator[](int code) const { return m_rules[code >= kFirst && code <= kLast ? code - kFirst : 0]; }

private:
    static constexpr int kFirst = ATK_LEFT_JAP;
    // Both bounds are inclusive, hence the + 1 in the size of the array. A row for a code above
    // this one needs the bound raised first.
    static constexpr int kLast = ATK_THROW_ROSIN;

    std::array<Rule, kLast - kFirst + 1> m_rules{};
};

constexpr ByCode<AttackRule> kAttackByCode(kAttacks);
constexpr ByCode<DashRule> kDashByCode(kDashes);

} // namespace

const AttackRule& attackRule(int code) {
    return kAttackByCode[code];
}

// The motion can differ from that in attackRule: ATK_CLAP has no push as an ordinary attack, but
// out of a run it starts at 10 units with a drag of 0.7.
const DashRule& dashRule(int code) {
    return kDashByCode[code];
}

} // namespace mv::match
