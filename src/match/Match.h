#pragma once

#include "match/Camera.h"
#include "match/Reinforcements.h"
#include "match/Settlement.h"
#include "match/brawl/Brawl.h"

namespace mv::match {

/// The running match, as the scene plays it and the controls act on it.
struct Match {
    /// Builds everybody on `layer`, for the game that the record announces.
    Match(Node& layer, BrawlListener& listener);

    /// What I can spend on fans.
    int gold() const { return m_iGold + brawl.m_iMatchGold; }
    /// Pays from the match's earnings first. False, and nothing is paid, when all of it is too little.
    bool spend(int price);

    Outcome outcome() const;

    int m_iGold;          ///< brought into the match
    int m_iStep = 0;      ///< counts the intro's ticks and then the logic steps; 0 once it is decided
    int m_fSpeed = 1;     ///< ticks or logic steps in a frame
    bool m_iLive = false; ///< between the intro and the decision

    Brawl brawl;
    Reinforcements reinforcements;
    Camera camera;
};

} // namespace mv::match
