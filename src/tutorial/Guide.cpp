/*
 * Draws and animates the talking guide: body, head, left hand, balloon and text. `OwnerSay` sets
 * up a line, its sound and its gesture; from then on the scheduled `OwnerAni` asks the clock for a
 * beat in each visible frame and applies it to face, hand and head, until the end of the gesture
 * brings his mood and the closing hand. Places come from formulas that are fed with `measures()`,
 * taken afresh at the time of use. Head and hand are children of the body, so their places are in
 * the body's coordinates, and a fingertip target in the window has to be converted first.
 */
#include "tutorial/Guide.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/Random.h"
#include "ui/Metrics.h"
#include "ui/Widgets.h"

namespace mv::tutorial {

namespace {

// The order follows `Face`, whose value is the index here; `kHands` follows `Hand` in the same
// way. A new face or hand has to be added at the same position in both the enum and its array.
constexpr std::array kFaces{"tu-head-nomal.png", "tu-head-talk1.png", "tu-head-talk2.png", "tu-head-smile.png",
                            "tu-head-angly.png"};
constexpr std::array kVoices{"tu-voice.mp3", "tu-voice2.mp3", "tu-voice3.mp3"};
constexpr std::array kHands{"", "tu-left-hands-1.png", "tu-left-hands-2.png", "tu-left-hands-3.png"};

constexpr Point kFingertip{0.96f, 0.7f}; // shares of the pointing hand
constexpr float kSlideSeconds = 0.2f;
/// The share of the balloon that its text may fill before it shrinks.
constexpr Size kTextRoom{0.86f, 0.62f};

constexpr TextStyle kSpeech{.color = kBlack, .shadow = std::nullopt};

Point headAtRest(const Sprite& body) {
    return onNode(body, 1 / 1.9f, 1.1f);
}

} // namespace

Size Measures::sizeOf(std::string_view frame) {
    return frames().sizeOf(frame);
}

Point Measures::placeOf(std::string_view frame) const {
    const std::vector<const Sprite*> shown = pictures ? pictures(frame) : std::vector<const Sprite*>{};
    if (shown.empty()) return windowCentre();
    return shown.front()->convertToWorld(onNode(*shown.front(), 0.5f, 0.5f));
}

Point Measures::placeOf(std::string_view frame, Pick pick) const {
    std::vector<Point> places;
    for (const Sprite* sprite : pictures ? pictures(frame) : std::vector<const Sprite*>{})
        places.push_back(sprite->convertToWorld(onNode(*sprite, 0.5f, 0.5f)));
    if (places.empty()) return windowCentre();
    // The smallest key wins, and y grows upwards, so Highest negates it: heights 300 and 100
    // become -300 and -100, and the first is picked. Middlemost ranks by the distance from the
    // window's vertical middle line. Among equals the first picture stays.
    const auto key = [&](Point place) {
        switch (pick) {
            case Pick::Highest: return -place.y;
            case Pick::Lowest: return place.y;
            case Pick::Leftmost: return place.x;
            case Pick::Middlemost: break;
        }
        return std::abs(place.x - W / 2);
    };
    return *std::ranges::min_element(places, {}, key);
}

Point Measures::placeNamed(std::string_view name) const {
    const std::optional<Point> place = places ? places(name) : std::nullopt;
    return place.value_or(windowCentre());
}

Guide::Guide(bool balloonUnder)
    : m_pOwnerBody(addSprite(*this, "tu-body.png")),
      m_pOwnerHead(addSprite(m_pOwnerBody, kFaces.front())),
      m_pOwnerLeftHand(addSprite(m_pOwnerBody, kHands[1], {.z = -1})),
      m_pOwnerBalloon(addSprite(*this, "tu-Balloon.png", {.z = balloonUnder ? -1 : 1})),
      m_pOwnerLabel(addLabel(*this, "",
                             [&] {
                                 TextStyle style = kSpeech;
                                 const Size room = frames().sizeOf("tu-Balloon.png") * (uiScale() / unit());
                                 style.fit = {room.width * kTextRoom.width, room.height * kTextRoom.height};
                                 return style;
                             }(),
                             {.z = balloonUnder ? -1 : 2})) {
    addSprite(m_pOwnerBody, "tu-right-hands-1.png", {.at = onNode(m_pOwnerBody, 1 / 3.0f, 1 / 3.0f)});
    m_pOwnerHead.setPosition(headAtRest(m_pOwnerBody));
    placeHand({});
    // He waits with his middle on the window's left edge, so that a first slide brings him in from
    // there.
    standAt([](const Measures& m) { return Point{0, m.body.height * m.s / 2}; }, false);
    hide();
    schedule(&Guide::OwnerAni);
}

Guide::~Guide() {
    // An effect plays on independently of the node that started it, so his voice is stopped with
    // him.
    silence();
}

Measures Guide::measures() const {
    const Size window = windowSize();
    return {.W = window.width,
            .H = window.height,
            .s = uiScale(),
            .r = unit(),
            .body = m_pOwnerBody.contentSize(),
            .hand = m_pOwnerLeftHand.contentSize(),
            .balloon = m_pOwnerBalloon.contentSize(),
            .label = m_pOwnerLabel.boundingBox().size(),
            .pictures = pictures,
            .places = places};
}

void Guide::OwnerSay(const Line& line, const Gesture& gesture) {
    show();
    m_pOwnerBody.show();
    if (line.cutsVoice) silence();
    m_gesture = gesture;
    m_pOwnerLeftHand.setZ(m_gesture.handInFront ? 1 : -1);
    // Only the count starts anew here. The line's own tick is set after the sound, because the
    // single mouth move of `Sound::Head` is chosen by the tick that the gesture before has
    // reached: at 45 it is Talk2 and counts as the first change, at 47 there is none.
    m_clock.start(m_gesture.rhythm, std::nullopt);
    m_pOwnerLabel.setSize(isKorean() ? line.koreanSize : line.size);

    // Drawn for every line, also for those that play no voice, so each line moves the random
    // sequence on by one.
    const char* voice = kVoices.at(gameRandom()(std::ssize(kVoices)));
    switch (line.sound) {
        case Sound::Voice: m_iOwnerVoiceId = audio().playEffect(voice); break;
        case Sound::Laugh: m_iOwnerVoiceId = audio().playEffect("tu-laugh.mp3"); break;
        case Sound::Yell: m_iOwnerVoiceId = audio().playEffect("tu-yell1.mp3"); break;
        case Sound::Head:
            if (const std::optional<Face> face = m_clock.mouthOnce()) setFace(*face);
            break;
        case Sound::None: break;
    }
    if (m_gesture.tick) m_clock.setTick(*m_gesture.tick);
    m_pOwnerLabel.setText(line.text);
    m_iOwnerMood = line.mood;
    placeHand(m_gesture.opening);
    if (!m_gesture.opening.at) return;
    const HandAt& raised = m_gesture.opening;
    // `raisedTo` goes before `target`. The check for a shown picture is needed because `placeOf`
    // would otherwise answer with the window's middle and pull the hand there, instead of leaving
    // it at the opening's place.
    if (!m_gesture.raisedTo.empty()) {
        if (!pictures || pictures(m_gesture.raisedTo).empty()) return;
        m_pOwnerLeftHand.moveBy(aim({raised.at, raised.rotation}, measures().placeOf(m_gesture.raisedTo)));
    } else if (m_gesture.target) {
        m_pOwnerLeftHand.moveBy(aim({raised.at, raised.rotation}, m_gesture.target(measures())));
    }
}

void Guide::fitText(float scale) {
    // The balloon's size on the screen is divided by the unit, since a label's fit is given in
    // units. At scale 0.5 the text gets half the width and half the height that it has at scale 1.
    const Size room = m_pOwnerBalloon.contentSize() * (scale * uiScale() / unit());
    m_pOwnerLabel.setFit({room.width * kTextRoom.width, room.height * kTextRoom.height});
}

void Guide::OwnerMove(const Spot& spot) {
    // Fitting comes before measuring, because the measures hold the label's box, which a formula
    // may read.
    fitText(spot.scale);
    const Measures m = measures();
    const float facing = spot.mirrored ? -1 : 1;
    for (Sprite* part : {&m_pOwnerBody, &m_pOwnerBalloon})
        part->setScale(facing * spot.scale * uiScale(), spot.scale * uiScale());
    const std::array<std::pair<Node*, Point>, 3> moves{
        {{&m_pOwnerBody, spot.body(m)}, {&m_pOwnerBalloon, spot.balloon(m)}, {&m_pOwnerLabel, spot.label(m)}}};
    for (auto [node, place] : moves) {
        if (spot.stopsSlide) node->stopAllActions();
        if (spot.slides) {
            node->run(act::moveTo(kSlideSeconds, place));
        } else {
            node->setPosition(place);
        }
    }
}

void Guide::moveBalloon(Formula balloon, Formula label) {
    const Measures m = measures();
    m_pOwnerBalloon.run(act::moveTo(kSlideSeconds, balloon(m)));
    m_pOwnerLabel.run(act::moveTo(kSlideSeconds, label(m)));
}

void Guide::standAt(Formula body, bool mirrored, Formula balloon, Formula label) {
    const Measures m = measures();
    const float facing = mirrored ? -1 : 1;
    const Point place = body(m);
    m_pOwnerBody.setPosition(place);
    for (Sprite* part : {&m_pOwnerBody, &m_pOwnerBalloon}) part->setScale(facing * uiScale(), uiScale());
    // Without a formula the balloon stands diagonally above him, on the side he faces. With a body
    // of 60 by 100, a balloon of 120 by 80 and a UI scale of 1, it is (60 + 20, 50 + 40) = (80,
    // 90) from his middle, or (-80, 90) when mirrored.
    const Point balloonPlace = balloon ? balloon(m)
                                       : place + Point{facing * (m.body.width + m.balloon.width / 6),
                                                       m.body.height / 2 + m.balloon.height / 2} *
                                                     m.s;
    m_pOwnerBalloon.setPosition(balloonPlace);
    m_pOwnerLabel.setPosition(label ? label(m) : balloonPlace + Point{0, 1.05f * m.label.height});
}

void Guide::turnAt(Formula body, bool mirrored) {
    const float facing = mirrored ? -1 : 1;
    m_pOwnerBody.setPosition(body(measures()));
    for (Sprite* part : {&m_pOwnerBody, &m_pOwnerBalloon}) part->setScale(facing * uiScale(), uiScale());
}

Point Guide::fingertip() const {
    return m_pOwnerLeftHand.convertToWorld(onNode(m_pOwnerLeftHand, kFingertip.x, kFingertip.y));
}

std::optional<std::pair<Point, Point>> Guide::shownDrag() const {
    const auto& [first, second, third, last] = m_gesture.poses;
    if (!isVisible() || m_gesture.rhythm.motion != Motion::Sweep || !first.at || !last.at) return std::nullopt;
    const Measures m = measures();
    // With both ends given, the sweep's first and last fingertip land exactly on them, so the
    // formulas answer directly. Otherwise the poses' places are converted from the body to the
    // window, and they are the hand's position, not its fingertip.
    if (m_gesture.target && m_gesture.goal) return std::pair(m_gesture.target(m), m_gesture.goal(m));
    return std::pair(m_pOwnerBody.convertToWorld(first.at(m)), m_pOwnerBody.convertToWorld(last.at(m)));
}

void Guide::OwnerAni() {
    // While he is hidden the clock stands still, so a gesture goes on where it stopped once he is
    // shown again.
    if (!isVisible()) return;
    const Beat beat = m_clock.step();
    if (beat.face) setFace(*beat.face);
    if (beat.finger) m_pOwnerLeftHand.setFrame(kHands[static_cast<int>(Hand::Finger)]);
    if (beat.openHand) m_pOwnerLeftHand.setFrame(kHands[static_cast<int>(Hand::Open)]);
    if (beat.pose) {
        const Pose& pose = m_gesture.poses.at(*beat.pose);
        // `Hand::Keep` leaves the picture that this beat may just have set. The pose is placed
        // first and shifted afterwards, because the shift is a distance from the pose's own place.
        placeHand({.frame = Hand::Keep, .at = pose.at, .rotation = pose.rotation});
        if (m_gesture.target) m_pOwnerLeftHand.moveBy(shift(*beat.pose));
    }
    // Called in every visible frame, also after the gesture has ended; the beat is then empty and
    // its tick is 0.
    if (onBeat) onBeat(beat);
    if (beat.swing != 0) swing(beat.swing);
    if (!beat.ends) return;
    // This comes last so that the mood replaces a talking face set in the same frame. The swings
    // are relative moves, so the head is put back to its resting place and angle outright.
    setFace(m_iOwnerMood);
    m_pOwnerHead.setPosition(headAtRest(m_pOwnerBody));
    m_pOwnerHead.setRotation(0);
    if (m_gesture.closing) placeHand(*m_gesture.closing);
}

void Guide::setFace(Face face) {
    m_pOwnerHead.setFrame(kFaces.at(static_cast<size_t>(face)));
}

void Guide::placeHand(const HandAt& hand) {
    if (hand.frame != Hand::Keep) m_pOwnerLeftHand.setFrame(kHands.at(static_cast<size_t>(hand.frame)));
    // Without a formula the hand rests at the middle of the body's right edge, which is the side
    // he faces, mirrored or not.
    m_pOwnerLeftHand.setPosition(hand.at ? hand.at(measures()) : onNode(m_pOwnerBody, 1, 0.5f));
    if (hand.rotation) m_pOwnerLeftHand.setRotation(*hand.rotation);
}

Point Guide::aim(const Pose& pose, Point where) {
    // The hand is posed for a trial, measured and put back, so a call leaves no trace on it. The
    // name is copied because the frame changes before it is needed again. The trial uses the
    // pointing picture, as `kFingertip` is a share of that one. If the tip falls on (50, 20) and
    // the target on (65, 10) in the body's coordinates, the answer is (15, -10).
    const std::string frame(m_pOwnerLeftHand.frameName());
    const Point place = m_pOwnerLeftHand.position();
    const float rotation = m_pOwnerLeftHand.rotation();
    placeHand({.frame = Hand::Finger, .at = pose.at, .rotation = pose.rotation});
    const Point tip = m_pOwnerBody.convertToLocal(fingertip());
    m_pOwnerLeftHand.setFrame(frame);
    m_pOwnerLeftHand.setPosition(place);
    m_pOwnerLeftHand.setRotation(rotation);
    return m_pOwnerBody.convertToLocal(where) - tip;
}

Point Guide::shift(int pose) {
    const Measures m = measures();
    // Callers check that the gesture has a target; it is called here without a test. Without a
    // goal every pose gets this same shift, which keeps the distances between them. With one, the
    // shift changes evenly over the four poses: from (9, 0) for the first to (0, 6) for the last,
    // pose 1 gets a third of the way, (6, 2).
    const Point first = aim(m_gesture.poses.front(), m_gesture.target(m));
    if (!m_gesture.goal) return first;
    const int last = std::ssize(m_gesture.poses) - 1;
    return first + (aim(m_gesture.poses.back(), m_gesture.goal(m)) - first) * (static_cast<float>(pose) / last);
}

void Guide::swing(int direction) {
    const auto way = static_cast<float>(direction);
    const float step = way * unit();
    // Direction 1 lowers the waving hand by 10 units and -1 raises it; the wave's first swing, at
    // tick 2, is -1 and so goes up.
    if (m_gesture.rhythm.motion == Motion::Wave) return m_pOwnerLeftHand.moveBy(Point{0, -10} * step);
    m_pOwnerHead.moveBy(Point{3, -3} * step);
    m_pOwnerHead.setRotation(m_pOwnerHead.rotation() + 5 * way);
}

} // namespace mv::tutorial
