#pragma once

#include <optional>
#include <string_view>

#include "ui/Screen.h"
#include "ui/Widgets.h"

// A mini-game is a plain model under a thin view. The model (`JumpModel`) knows no nodes: it takes the generator and
// the picture sizes that its rules depend on, has a `step()` for each frame and a method for each input, and answers
// with what happened, so that a test or a bot can play it without a window. The view derives from `MiniGame`, builds
// its pictures in its constructor, schedules one selector that steps the model and copies it onto the nodes, and
// forwards touches; `bindKey` lets keys stand for fingers. It tells the frame its score with `setScore`, and ends with
// `show_Result`, or with `endAfter` if it has a closing display of its own. The frame does the rest.

namespace mv::minigames {

inline constexpr std::string_view kMiniGameSheet = "mini1_games-";
inline constexpr float kTimeLimitSeconds = 30;

/// Gauge and score plate lie at this depth, and the banner over them; a game keeps its own pictures below.
inline constexpr int kDashboardZ = 5000;

/// The word that closes a game.
struct Banner {
    enum class Entrance { Slam, Still, FromBelow, FromAbove };

    std::string_view text;
    Color color;
    Entrance entrance;
    std::string_view sound;
    int bonus = 0; ///< added to the record's `miniScore`
    float textSize = 40;
    bool slamsToUiScale = false; ///< rather than to the plain size
};

inline constexpr Banner kTimeOutBanner{"TIME OUT!!", {211, 25, 150}, Banner::Entrance::Slam, "new-season.mp3", 1};
inline constexpr Banner kWinBanner{"WIN!!", {211, 25, 150}, Banner::Entrance::Slam, "new-season.mp3", 1};
inline constexpr Banner kOutBanner{
    .text = "OUT!!", .color = {25, 221, 137}, .entrance = Banner::Entrance::Still, .sound = "buy-fail.mp3"};
inline constexpr Banner kDrawBanner{
    .text = "DRAW!", .color = {112, 141, 145}, .entrance = Banner::Entrance::FromBelow, .sound = "recover.mp3"};
inline constexpr Banner kLoseBanner{
    .text = "LOSE!!", .color = {25, 221, 137}, .entrance = Banner::Entrance::FromAbove, .sound = "buy-fail.mp3"};

/// Stretches that picture over so many points.
Scale scaleToFill(std::string_view frame, Size area);

/// A framed bar, 200 units long, that shrinks towards its left end. The node's position is that end.
class Gauge : public Node {
public:
    /// The bar starts `inset` points right of the frame's left end, and so does the back under it if `backWithBar`.
    explicit Gauge(std::string_view barFrame = "mg1_mg2_gauge.png", float inset = 0, bool backWithBar = false);

    /// Hangs the clock on its left end, its middle so many units above the bar's.
    void addClock(float raise = 0);
    /// From 0 to 1.
    void setFill(float share);
    /// Empties it evenly, and then calls `then`.
    void drain(float seconds, std::function<void()> then);

private:
    Sprite& m_bar;
};

/// What all mini-games share: backdrop, time gauge, score plate, banner and the way to the result screen.
class MiniGame : public Screen {
public:
    int score() const { return m_iScore; }
    /// From the banner, or `endAfter`, on. The frame stops nothing meanwhile.
    bool isEnding() const { return m_ending; }

protected:
    enum class Backdrop { None, Sky, Plain };

    /// When the score goes into the record's `miniScore`, which decides what counts.
    enum class Booking {
        AtBanner, ///< the banner's bonus counts; points of the last second do not
        AtEnd,    ///< the other way round
        AtOnce,   ///< with every `setScore`, or whenever the game writes the record itself
    };

    /// Loads the mini-games' sheet, hands the back key over and reseeds the generator. Most games leave the key to the
    /// host; the others keep it from the instructions before them, where it does nothing.
    MiniGame(Backdrop backdrop, Booking booking, BackKeyMode backKey = BACK_MODE_HOST);

    /// Stretched over the window, behind everything else.
    void addBackdrop(std::string_view frame);

    /// A gauge so many units under the window's top edge; centred, unless its left end is given in units.
    Gauge& addGauge(float belowTop, std::optional<float> left = {}, std::string_view barFrame = "mg1_mg2_gauge.png",
                    float inset = 0, bool backWithBar = false);
    /// The same with the clock: it runs out in thirty seconds and calls `End`.
    Gauge& addTimeGauge(float belowTop, std::optional<float> left = {}, float inset = 0);

    /// In the top right corner. Gives the label, for a game that writes more than the number on it.
    TextLabel& addScorePlate();
    void setScore(int score);

    /// The time is up.
    virtual void End() { show_Result(kTimeOutBanner); }
    /// `Next_Round` follows one second after the first banner. A later banner only takes its place.
    void show_Result(const Banner& banner);
    /// The same without a banner. Only the first call counts.
    void endAfter(float seconds);
    /// Runs once: books the score, swaps the sheets and opens the result screen.
    virtual void Next_Round();

private:
    Booking m_booking;
    int m_iScore = 0;
    TextLabel* m_pScoreLabel = nullptr;
    Node* m_banner = nullptr;
    bool m_ending = false;
};

} // namespace mv::minigames
