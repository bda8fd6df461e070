/*
 * Builds gait tracks by chained calls and picks the one a figure should play. Each builder call
 * changes the gait in place and returns it, and cues and tweaks keep the order in which they were
 * added. For the choice, state and movement mode give a pace, which then selects from a type's own
 * rows or from the table by build and height.
 */
#include "rig/gaits/Gait.h"

#include <utility>

#include "rig/Figure.h"

namespace mv::rig::gaits {

Gait& Gait::stopping() {
    stopsWhenStill = true;
    return *this;
}

Gait& Gait::wrapping() {
    wraps = true;
    return *this;
}

Gait& Gait::ending(TrackEnd how) {
    end = how;
    return *this;
}

Gait& Gait::with(Tweak tweak) {
    tweaks.push_back(std::move(tweak));
    return *this;
}

Gait& Gait::everyTick(Cue cue) {
    always.push_back(std::move(cue));
    return *this;
}

Gait& Gait::starting(Cue cue) {
    onStart.push_back(std::move(cue));
    return *this;
}

Gait& Gait::finishing(Cue cue) {
    atEnd.push_back(std::move(cue));
    return *this;
}

// Phases count from 1 and `last` is included: phases 4 to 5 become the span from 3 to 5 step
// lengths.
Gait& Gait::inPhases(int first, int last, Cues phaseCues) {
    cues.push_back(
        {kStepLength * static_cast<float>(first - 1), kStepLength * static_cast<float>(last), std::move(phaseCues)});
    return *this;
}

Pace paceOf(const Figure& figure) {
    switch (figure.m_iState) {
        case ACT_WANDER:
        case ACT_FOLLOW: return figure.m_iMoveMode == MOVE_WALK ? Pace::Walk : Pace::Run;
        case MOVE_RUN: return Pace::Run;
        default: return Pace::Breath;
    }
}

const Gait* ownGait(std::span<const TypeGaits> rows, const Figure& figure, Pace pace) {
    for (const auto& [type, gaits, variant] : rows) {
        // The first matching row wins, so a general row placed first would hide the variant rows
        // below it.
        if (type == figure.m_iType && (variant == 0 || variant == figure.m_iVariant)) return &gaits.at(pace);
    }
    return nullptr;
}

const Gait& buildGait(const BuildGaits& table, const Figure& figure, Pace pace) {
    // The weight doubles as the row index, so the build codes must run from 0 to 3 in table order.
    const int build = figure.m_iWeight >= BUILD_SKINNY && figure.m_iWeight < BUILD_FAT ? figure.m_iWeight : BUILD_FAT;
    const int height = figure.m_iHeight == HEIGHT_SHORT ? 0 : figure.m_iHeight == HEIGHT_MID ? 1 : 2;
    return table[build][height].at(pace);
}

bool isTwoHanded(const Figure& figure) {
    return figure.CatchCheck() == 1;
}

bool isTwoHandedOrThrowing(const Figure& figure) {
    return isTwoHanded(figure) || figure.m_bThrowing;
}

bool isCarrying(const Figure& figure) {
    return figure.m_bHolding && isTwoHanded(figure);
}

Tweak carryingWith(Limb hand, Limb leader) {
    return [hand, leader](const Figure& figure, int phase, Step& step) {
        if (phase != kBasePhase && isCarrying(figure)) step.*hand = step.*leader;
    };
}

} // namespace mv::rig::gaits
