#pragma once

#include <limits>

#include "rig/scenes/Stagecraft.h"

// The six scenes in which a quarrel with the umpires starts the brawl.
namespace mv::fighter {

// Each gives the track of an IntroRole. Whoever has no role of his own copies the third umpire.
const rig::Track& amongUmpires(int role);
const rig::Track& withBatter(int role);
const rig::Track& withBatterAndCatcher(int role);
const rig::Track& withCatcher(int role);
const rig::Track& withPitcher(int role);
const rig::Track& withCatcherAndPitcher(int role);

// --- What their tables share

inline constexpr rig::Speed kSceneSpeed = rig::fixedSpeed(1.5f);
inline constexpr float kToTheEnd = std::numeric_limits<float>::infinity();

/// How the side umpires stand.
inline constexpr rig::Step kAtEase{{0, -4, 0}, {-34, 5, 95}, {-22, 5, 55}, {2, 0, 0}, {-4, 0, 0}, {8, 3, -10}};

/// How the head umpire stands.
constexpr rig::Step armsAkimbo(rig::Nudge leftHand, rig::Nudge rightHand, rig::Nudge head = {7, -4, 0}) {
    return {{}, leftHand, rightHand, {5, 0, 0}, {-15, 0, 0}, head};
}

/// A role that keeps its last pose until the match ends the scene.
rig::Track acting(const rig::Motion& motion, std::vector<rig::TimedCues> cues = {}, rig::Cues onStart = {});

/// Mirrors head and cap, or turns them back, and shifts the cap to fit.
rig::Cue snapHead(bool turned = true);

} // namespace mv::fighter
