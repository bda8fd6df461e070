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

/// A picture on the screen, by its frame. Without a frame it is the place that the screen names.
struct Target {
    std::string_view frame{};
    Point share{0.5f, 0.5f};
    int index = 0; ///< among those that show the frame, from the back
};

/// A `Gesture` before its places are known.
struct Act {
    Rhythm rhythm = kTalk;
    Target at{};
    float angle = -25;
    Target end{};
    float endAngle = -25;
    bool handStays = false;
};

inline constexpr float kForever = 0;

struct Step {
    Line line;
    Act act{};
    Spot spot;
    int subStep = 0;            ///< how far the lesson has come; the screen's controls open by it
    float seconds = 3;          ///< or kForever
    const Step* then = nullptr; ///< without one the step is a reminder, and repeats
    Deed deed = Deed::None;
};

struct Rule {
    TutorialStage stage;
    Event event;
    const Step& step;
    std::optional<int> atSubStep{}; ///< at any, unless given
};

using Script = std::span<const Rule>;

// The places where he stands. They differ in what the balloon leaves free.
inline constexpr Spot kLeft{-178, {-68, 140}};
inline constexpr Spot kLeftBalloonHigh{-178, {-156, 186}};
inline constexpr Spot kLeftBalloonLow{.x = -178, .balloon = {-56, 54}, .tailUp = true};
inline constexpr Spot kRight{178, {68, 140}, true};
inline constexpr Spot kRightBalloonHigh{178, {156, 186}, true};
/// Smaller, at the right edge, with the balloon between his cap and the card's name row: for a card that fills the
/// middle of a narrow window.
inline constexpr Spot kRightOfCard{.x = 237, .balloon = {227, 192}, .mirrored = true, .scale = 0.8f};
/// The balloon at his cheek, over the picture of a popup and below its rows of text.
inline constexpr Spot kLeftBalloonBeside{-178, {-52, 115}};

} // namespace mv::tutorial
