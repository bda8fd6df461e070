#pragma once

#include <array>

#include "engine/Geometry.h"
#include "engine/Random.h"
#include "state/Codes.h"

namespace mv::minigames {

/// How many players are on the field? Four of ten buttons offer a number. Wrong and late answers cost time.
class CountModel {
public:
    static constexpr int kButtons = 10;
    static constexpr int kBlank = 0;

    enum class Event { None, NewRound, TimeUp };

    /// One frame. The first opens the first round, at the price of a late answer.
    Event step(Random& random);
    /// True if that button has the right number. Either way a new round begins. Not for after the time is up.
    bool answer(int button, Random& random);

    int headCount() const { return m_iAnswer; }
    /// By button; `kBlank` where there is none.
    const std::array<int, kButtons>& numbers() const { return m_numbers; }
    /// The share of the time that is left.
    float timeLeft() const { return m_timeLeft; }
    bool isTimeUp() const { return m_timeLeft <= 0; }

private:
    void resetMenu(Random& random);
    bool offers(int number) const;

    std::array<int, kButtons> m_numbers{};
    int m_iAnswer = 0;
    int m_iRoundFrame = 0;
    int m_elapsed = 0; ///< in frames, with the penalties
    float m_timeLeft = 1;
};

/// Where those to be counted walk, in the points of the field that they stand on.
struct Paddock {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
    float lowestStart = 0; ///< the lowest a figure is put at a round's start
    float unit = 1;        ///< points for each unit
};

/// One of those to be counted.
struct Stroller {
    /// Somebody of that team, somewhere, heading for the middle.
    Stroller(int team, const Paddock& paddock, Random& random);

    /// One frame: straight on, and back from the edges.
    void Char_Move(const Paddock& paddock);

    int id;
    Point position;
    int gait; ///< an animation code
    Point delta;
};

} // namespace mv::minigames
