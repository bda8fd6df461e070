#pragma once

#include "match/brawl/Brawl.h"

namespace mv::match {

/// What being slowed, cheered on and buffed does to a fighter's speed.
struct SpeedFactors {
    float slowed;
    float hastened;
    float buffed;
};

inline constexpr SpeedFactors kUsualFactors{0.7f, 1.3f, 1.3f};
inline constexpr SpeedFactors kWithoutBuff{0.7f, 1.3f, 1};
inline constexpr SpeedFactors kAfterAttack{0.8f, 1.2f, 1.2f};
inline constexpr SpeedFactors kUnaffected{1, 1, 1};

/// These choose gait and speed; the step is set by `headFor`.
void setWalking(myHero& fighter, SpeedFactors factors = kUsualFactors);
void setRunning(myHero& fighter, SpeedFactors factors = kUsualFactors, float multiple = 2);

/// Aims its steps at a point of the ground.
void headFor(myHero& fighter, Point target);
bool hasReached(const Field& field, const myHero& fighter, Point target);

/// Faces the way that its steps lead.
void faceForward(myHero& fighter);
void faceMiddle(const Field& field, myHero& fighter);

/// The facing that leads away from a side edge that the fighter is near, else 0. `jitter` points blur what is near.
float awayFromEdge(const Field& field, const myHero& fighter, float jitter);
/// Takes that facing three times in four.
void turnFromEdge(const Field& field, myHero& fighter, float jitter);

/// Ends the push of a blow, a dodge or an attack.
void halt(myHero& fighter);
/// Whether the drag has eaten that push up.
bool hasHalted(const myHero& fighter);

/// Puts the shadow, and with it the ground line, where the figure is.
void shadowToRoot(myHero& fighter);

/// Sorts the fighter by depth, places its camera marker and plays a frame of its animation.
void present(const Field& field, myHero& fighter);

} // namespace mv::match
