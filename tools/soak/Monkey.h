#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "drive/Session.h"
#include "engine/Random.h"

namespace mv::soak {

/// Touches, drags and presses keys at random, on whatever screen it finds itself.
class Monkey {
public:
    Monkey(drive::Session& session, int seed) : m_session(session), m_random(seed) {}

    /// Plays so many frames, in lives of a few minutes that each begin at a different point of a game.
    /// Throws a `drive::Failure` on a screen that it cannot leave.
    void play(int64_t frames);

    /// One touch, drag, key or other mischief.
    void meddle();
    /// The same without the back key and without leaving the application.
    void fumble();
    /// On the schedule: opens the day under the marker.
    void tapToday();

    /// The frames spent on each screen.
    const std::map<std::string, int64_t>& visits() const { return m_visits; }

private:
    void beginLife();
    void beginMidSeason();
    Point anywhere();
    Point somethingShown(bool buttonsOnly);

    drive::Session& m_session;
    Random m_random; ///< its own, so that its choices do not disturb the game's
    std::map<std::string, int64_t> m_visits;
};

} // namespace mv::soak
