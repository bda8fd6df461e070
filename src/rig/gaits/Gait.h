#pragma once

#include <span>

#include "rig/Track.h"
#include "rig/gaits/Motions.h"

// What the gait rows of the two rigs are written with.
namespace mv::rig::gaits {

/// A track that loops at a multiple of the figure's gait speed: `Gait(kDrunk.walk).stopping().with(...)`.
struct Gait : Track {
    explicit Gait(const Motion& loop, float speedFactor = 2) : Gait(loop, gaitSpeedTimes(speedFactor)) {}
    Gait(const Motion& loop, Speed pace) : Track{.motion = loop, .speed = pace} {}

    Gait& stopping();
    Gait& wrapping();
    Gait& ending(TrackEnd how);
    Gait& with(Tweak tweak);

    Gait& everyTick(Cue cue);
    Gait& starting(Cue cue);
    Gait& finishing(Cue cue);
    Gait& inPhases(int first, int last, Cues phaseCues);
    Gait& inFirstPhase(Cues phaseCues) { return inPhases(1, 1, std::move(phaseCues)); }
};

// --- Choosing

enum class Pace { Breath, Walk, Run };

/// What the figure's state and movement mode ask for.
Pace paceOf(const Figure& figure);

/// The three gaits of one character.
struct GaitSet {
    const Gait& breath;
    const Gait& walk;
    const Gait& run;

    const Gait& at(Pace pace) const { return pace == Pace::Breath ? breath : pace == Pace::Walk ? walk : run; }
};

/// The gaits of a type. A row for one variant comes before the type's row for all others.
struct TypeGaits {
    int type;
    GaitSet gaits;
    int variant = 0;
};

/// The figure's own gait among `rows`; null if its type has none.
const Gait* ownGait(std::span<const TypeGaits> rows, const Figure& figure, Pace pace);

/// By build from skinny to fat, then by height from short to tall.
using BuildGaits = GaitSet[4][3];

/// Unknown builds count as fat, unknown heights as tall.
const Gait& buildGait(const BuildGaits& table, const Figure& figure, Pace pace);

// --- Full hands

bool isTwoHanded(const Figure& figure);
bool isTwoHandedOrThrowing(const Figure& figure);
bool isCarrying(const Figure& figure); ///< holds something, and that with both hands

/// While the figure carries, `hand` takes the steps of `leader` in place of its own.
Tweak carryingWith(Limb hand, Limb leader);

} // namespace mv::rig::gaits
