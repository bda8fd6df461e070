#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "engine/Audio.h"
#include "engine/Sprite.h"
#include "state/Text.h"
#include "tutorial/Gesture.h"
#include "ui/TextLabel.h"

namespace mv::tutorial {

enum class Sound { Voice, Laugh, Yell, None };

/// Something that the guide says. A text that is too large for the balloon shrinks.
struct Line {
    Text text;
    float size = 20; ///< in units
    float koreanSize = 15;
    Sound sound = Sound::Voice;
    Face mood = Face::Normal; ///< his face when the gesture is over
};

/// A place in the window for the hand to point at. It is looked up on every beat, so it may move.
class Aim {
public:
    Aim() = default;
    Aim(Point inWindow) : m_place([inWindow] { return inWindow; }) {}
    /// By shares of the node's box. The node must outlive the gesture.
    Aim(const Node& node, Point share = {0.5f, 0.5f});
    /// While this gives nothing the hand stays where it is.
    explicit Aim(std::function<std::optional<Point>()> place) : m_place(std::move(place)) {}

    std::optional<Point> operator()() const { return m_place(); }

private:
    std::function<std::optional<Point>()> m_place;
};

/// What he does while he says it. Angles are those of the finger: 0 is the way he faces, -90 up, 90 down.
struct Gesture {
    Rhythm rhythm = kTalk;
    Aim aim{}; ///< where the fingertip taps, or where its sweep begins
    float angle = -25;
    Aim end{}; ///< where a sweep ends
    float endAngle = -25;
    bool handStays = false;                 ///< goes on pointing when the gesture is over
    std::function<void(int pose)> onPose{}; ///< such as to flash the button that he points at
};

/// Where he stands, at the window's bottom edge. In units from the middle of that edge.
struct Spot {
    float x = 0;
    Point balloon{};       ///< its centre
    bool mirrored = false; ///< he faces left
    bool tailUp = false;   ///< for a balloon that lies lower than his mouth
    float scale = 1;       ///< of everything, these measures too: for a screen that leaves him little room
};

/// The team's owner, who teaches a new player the game: a figure with a balloon, hidden until his first line.
/// He animates himself. Add him to a layer that covers the window, above what he points at.
class Guide : public Node {
public:
    Guide();
    /// Cuts off his voice.
    ~Guide() override;

    /// Shows him, cuts off the last line and starts this one.
    void OwnerSay(const Line& line, Gesture gesture = {});
    /// Slides figure and balloon to the spot.
    void OwnerMove(const Spot& spot);
    /// Slides only the balloon; measured as in a `Spot`.
    void moveBalloon(Point centre);
    /// Puts him at the window's left (0) or right (1) edge, to slide in from there.
    void standAtEdge(float share);

    /// Plays the gesture once more, or keeps it going.
    void repeatGesture() { m_clock.prolong(); }
    void silence() const { audio().stopEffect(m_iOwnerVoiceId); }
    /// Takes the hand back, until the next beat of the gesture.
    void lowerHand() { restHand(); }
    /// Leaves the balloon where it is; `hide` takes both away.
    void hideFigure() { m_pOwnerBody.hide(); }

    /// In the window.
    Point fingertip() const;
    /// Where the drag that his hand shows begins and ends, in the window; nothing while he shows no drag.
    std::optional<std::pair<Point, Point>> shownDrag() const;

private:
    void OwnerAni();
    void setFace(Face face);
    void takePose(int pose);
    void swing(int direction);
    void restHead();
    void restHand();

    Sprite& m_pOwnerBody;
    Sprite& m_pOwnerHead;
    Sprite& m_pOwnerLeftHand;
    Node& m_speech; ///< balloon and text, of which only the first is mirrored
    Sprite& m_pOwnerBalloon;
    TextLabel& m_pOwnerLabel;

    Gesture m_gesture;
    GestureClock m_clock;
    Face m_iOwnerMood = Face::Normal;
    SoundId m_iOwnerVoiceId = 0;
};

} // namespace mv::tutorial
