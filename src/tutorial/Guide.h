#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Audio.h"
#include "engine/Sprite.h"
#include "state/Text.h"
#include "tutorial/Gesture.h"
#include "ui/TextLabel.h"

namespace mv::tutorial {

enum class Sound {
    Voice,
    Laugh,
    Yell,
    None,
    Head, ///< none, but the mouth moves once, and that counts towards the gesture's end
};

/// Something that the guide says. Sizes are in units; a text too large for the balloon shrinks.
struct Line {
    Text text;
    float size = 15; ///< in English
    float koreanSize = 15;
    Sound sound = Sound::Voice;
    Face mood = Face::Normal; ///< his face when the gesture is over
    bool cutsVoice = true;    ///< stops the last line's voice if it still plays
};

/// What the formulas of his places and poses read: the window and its scales, the sizes of his pictures before
/// scaling, and the pictures on the screen.
struct Measures {
    float W = 0;
    float H = 0;
    float s = 1; ///< the UI scale
    float r = 1; ///< the resolution factor
    Size body{};
    Size hand{};
    Size balloon{};
    Size label{};
    std::function<std::vector<const Sprite*>(std::string_view frame)> pictures{};
    /// Places that the screen knows by name, in the window, such as where a card waits to be dealt.
    std::function<std::optional<Point>(std::string_view name)> places{};

    /// Before scaling.
    static Size sizeOf(std::string_view frame);
    /// The middle of the picture shown with that frame, in the window; the window's middle while there is none.
    Point placeOf(std::string_view frame) const;
    enum class Pick { Highest, Lowest, Leftmost, Middlemost };
    /// The middle of one of the pictures shown with that frame, in the window; the window's middle while there is none.
    Point placeOf(std::string_view frame, Pick pick) const;
    /// The place that the screen knows by that name; the window's middle while it has none.
    Point placeNamed(std::string_view name) const;
};

/// A place worked out from his measures: in the window for figure and balloon, on the body for the hand.
using Formula = Point (*)(const Measures&);

/// Where he stands and where his balloon and its text go. The body's place is its middle.
struct Spot {
    Formula body = nullptr;
    Formula balloon = nullptr;
    Formula label = nullptr;
    bool mirrored = false;  ///< he faces left
    bool slides = true;     ///< or is put there at once
    bool stopsSlide = true; ///< a slide that still runs is cut short
    float scale = 1;        ///< of figure and balloon, for a screen that leaves him little room
};

/// His middle at half his height over the window's bottom edge, so many of his widths from the window's middle.
template <float Across>
constexpr Point standingAt(const Measures& m) {
    return {m.W / 2 + Across * m.body.width * m.s, m.body.height * m.s / 2};
}

/// So many of his widths from the window's middle, and so many of his heights and of the balloon's over the bottom.
template <float Across, float Heights, float Balloons>
constexpr Point aboveHim(const Measures& m) {
    return {m.W / 2 + Across * m.body.width * m.s, (Heights * m.body.height + Balloons * m.balloon.height) * m.s};
}

enum class Hand { Keep, Fist, Finger, Open };

/// A place of the left hand on the body and its angle (0 points the way he faces, -90 up); without a place it is the
/// hand's place at rest, without an angle it keeps the one it has.
struct Pose {
    Formula at = nullptr;
    std::optional<float> rotation = 0;
};

/// A pose with the hand's picture.
struct HandAt {
    Hand frame = Hand::Fist;
    Formula at = nullptr;
    std::optional<float> rotation = 0;
};

/// What he does while he says a line.
struct Gesture {
    Rhythm rhythm = kTalk;
    /// Where the hand goes on the beats: the even and the odd beat of a tap, or the four stations of a sweep.
    std::array<Pose, 4> poses{};
    HandAt opening{};                         ///< where the line puts the hand
    std::optional<HandAt> closing = HandAt{}; ///< where the end of the gesture puts it; without one it stays
    std::optional<int> tick = 0;              ///< the gesture's clock is set to this at the line; or it runs on
    /// In the window: where the fingertip lands in the opening and the first pose; the other poses keep their
    /// distance from the first.
    Formula target = nullptr;
    /// For a sweep, in the window: where the fingertip lands in the last pose; the poses between move by their share
    /// of the way from the first.
    Formula goal = nullptr;
    /// The control whose middle the fingertip lands on in the opening, when that is not the target; while it is
    /// not shown the opening's own place stands.
    std::string_view raisedTo{};
    bool handInFront = false; ///< the hand is drawn over his body, not behind it
};

/// The team's owner, who teaches a new player the game: a figure with a balloon, hidden until his first line.
/// He animates himself. Add him to a layer that covers the window, above what he points at.
class Guide : public Node {
public:
    explicit Guide(bool balloonUnder = false);
    /// Cuts off his voice.
    ~Guide() override;

    /// Tells him where the screen's pictures are.
    std::function<std::vector<const Sprite*>(std::string_view frame)> pictures;
    /// And the places that the screen knows by name.
    std::function<std::optional<Point>(std::string_view name)> places;
    /// Each frame of a gesture, such as to flash the button that he points at.
    std::function<void(const Beat& beat)> onBeat;

    /// Shows him and starts the line.
    void OwnerSay(const Line& line, const Gesture& gesture = {});
    /// Slides figure, balloon and text to the spot.
    void OwnerMove(const Spot& spot);
    /// Slides only the balloon and its text.
    void moveBalloon(Formula balloon, Formula label);
    /// Puts him there at once, to slide in from there; the balloon goes to his right or, mirrored, his left, unless
    /// the screen gives its places.
    void standAt(Formula body, bool mirrored, Formula balloon = nullptr, Formula label = nullptr);
    /// Puts him there at once, facing that way; the balloon and its text stay where they are, to slide from there.
    void turnAt(Formula body, bool mirrored);

    void setTick(int tick) { m_clock.setTick(tick); }
    /// Plays the gesture once more, or keeps it going.
    void repeatGesture() { m_clock.prolong(); }
    void silence() const { audio().stopEffect(m_iOwnerVoiceId); }
    /// Takes the hand back, with that picture, until the next beat of the gesture.
    void lowerHand(Hand frame = Hand::Fist) { placeHand({.frame = frame}); }
    /// Leaves the balloon where it is; `hide` takes both away.
    void hideFigure() { m_pOwnerBody.hide(); }

    Measures measures() const;
    /// In the window.
    Point fingertip() const;
    /// Where the drag that his hand shows begins and ends, in the window: where his fingertip lands in the sweep's
    /// first and last pose when it has its ends, else the hand's places in them; nothing while he shows no drag.
    std::optional<std::pair<Point, Point>> shownDrag() const;
    const GestureClock& clock() const { return m_clock; }

private:
    void OwnerAni();
    /// The balloon shown at that share of its size holds the text.
    void fitText(float scale);
    void setFace(Face face);
    void placeHand(const HandAt& hand);
    /// How far the hand moves on the body so that the pose's fingertip lands there.
    Point aim(const Pose& pose, Point where);
    /// How far the hand moves on the body in that pose of the gesture, so that it keeps to the gesture's target and
    /// goal.
    Point shift(int pose);
    void swing(int direction);

    Sprite& m_pOwnerBody;
    Sprite& m_pOwnerHead;
    Sprite& m_pOwnerLeftHand;
    Sprite& m_pOwnerBalloon;
    TextLabel& m_pOwnerLabel;

    Gesture m_gesture;
    GestureClock m_clock;
    Face m_iOwnerMood = Face::Normal;
    SoundId m_iOwnerVoiceId = 0;
};

} // namespace mv::tutorial
