#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "drive/Session.h"
#include "engine/Random.h"

namespace mv::soak {

/// The training hall's six doors.
inline constexpr std::array kFacilities{"tr-speed.png", "tr-power.png", "tr-helth.png",
                                        "tr-dodge.png", "tr-combo.png", "tr-team.png"};

/// Touches, drags and presses keys at random, on whatever screen it finds itself.
class Monkey {
public:
    Monkey(drive::Session& session, int seed) : m_session(session), m_random(seed) {}

    /// Plays so many frames, in lives of a few minutes that each begin at a different point of a game.
    /// Throws a `drive::Failure` on a screen that it cannot leave.
    void play(int64_t frames);

    /// One touch, drag, key or other mischief; now and then what the screen asks for.
    void meddle();
    /// What chance alone would hardly do: the drag that the guide shows, choosing a training and a trainee, or
    /// placing a bet.
    /// False where the screen asks for nothing in particular.
    bool lead();
    /// The same without the back key and without leaving the application.
    void fumble();
    /// On the schedule: opens the day under the marker.
    void tapToday();
    /// Taps one of those that are shown, at random; false when none is.
    bool tapOneOf(std::string_view frameOrText);

    /// The frames spent on each screen.
    const std::map<std::string, int64_t>& visits() const { return m_visits; }

private:
    void beginLife();
    void beginMidSeason();
    void setOffForToday();
    void goTraining();
    void chooseFacility();
    void browseSessions();
    void chooseTrainee();
    void placeBet();
    Point anywhere();
    Point somethingShown(bool buttonsOnly);

    drive::Session& m_session;
    Random m_random; ///< its own, so that its choices do not disturb the game's
    std::map<std::string, int64_t> m_visits;
};

} // namespace mv::soak
