#pragma once

#include <optional>
#include <span>

#include "state/SceneCodes.h"
#include "tutorial/Guide.h"

// What the guide does on a screen is data: steps that follow one another on a timer, and rules that say which step
// answers what the player did.

namespace mv::tutorial {

/// What a screen tells its tutor.
enum class Event {
    Opened,
    // The hub.
    NoticeClosed,
    RecruitOpened,
    Recruited,
    StatusOpened,
    // The road to the match.
    DayOpened,
    DayClosed,
    LineupFull,
    LineupShort,
    CardTapped,
    BackRefused,
    OrderChanged,
    OfferOpened,
    OfferClosed,
    OfferTouchedAway, ///< closed by a touch beside it, after its close has been told
    JudgePressed,
    JudgeRefused,
    JudgeBought,
    BribeSceneOver,
    // Market and training.
    PlayerBought,
    NobodyAffordable,
    CardOpened,
};

/// What a tutor asks of its screen when a step's time is up.
enum class Deed { None, CloseStatus, CheckLineup, EndTutorial };

inline constexpr float kForever = 0;

struct Step {
    Line line;
    Gesture act{};
    const Spot* spot = nullptr; ///< where he slides to; without one he stays
    int subStep = 0;            ///< how far the lesson has come; the screen's controls open by it
    float seconds = 3;          ///< or kForever
    const Step* then = nullptr; ///< without one the step is a reminder, and repeats
    Deed deed = Deed::None;
    bool keepsTime = false; ///< comes when the step before it would have come again, not a full interval later
};

struct Rule {
    TutorialStage stage;
    Event event;
    const Step& step;
    std::optional<int> atSubStep{}; ///< at any, unless given
};

/// A place on the body in shares of its size, for a pose of the hand.
template <float X, float Y>
constexpr Point onBody(const Measures& m) {
    return {X * m.body.width, Y * m.body.height};
}

/// Taps between two places on the body.
template <float AX, float AY, float BX, float BY>
constexpr std::array<Pose, 4> tapping(float rotation) {
    return {Pose{&onBody<AX, AY>, rotation}, Pose{&onBody<BX, BY>, rotation}};
}

/// Where he stands before his first line, facing right: the body's middle.
inline constexpr Formula kAtLeftEdge = [](const Measures& m) { return Point{0, m.body.height * m.s / 2}; };

struct Script {
    std::span<const Rule> rules;
    Formula start = kAtLeftEdge;
    bool startsMirrored = false;
    Hand hand = Hand::Fist;    ///< its picture until a line or a beat changes it
    bool balloonUnder = false; ///< the figure hides the balloon where they meet
};

} // namespace mv::tutorial
