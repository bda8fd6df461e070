#include "tutorial/Guide.h"

#include <array>
#include <cmath>

#include "engine/Random.h"
#include "ui/Widgets.h"

namespace mv::tutorial {

namespace {

constexpr std::array kFaces{"tu-head-nomal.png", "tu-head-talk1.png", "tu-head-talk2.png", "tu-head-smile.png",
                            "tu-head-angly.png"};
constexpr std::array kVoices{"tu-voice.mp3", "tu-voice2.mp3", "tu-voice3.mp3"};
constexpr std::string_view kFist = "tu-left-hands-1.png";
constexpr std::string_view kFinger = "tu-left-hands-2.png";
constexpr std::string_view kOpenHand = "tu-left-hands-3.png";

constexpr Point kFingertip{0.96f, 0.7f}; // shares of the pointing hand
constexpr float kTapLength = 9;
constexpr int kLastSweepPose = 3;
constexpr float kSlideSeconds = 0.2f;

constexpr float kBalloonScale = 1.2f;
constexpr TextStyle kSpeech{.color = kBlack, .shadow = std::nullopt, .fit = {126, 72}};
constexpr Point kAboveTail{0, 7};

Point fromBottomMiddle(Point offset) {
    return onWindow(0.5f, 0) + offset * unit();
}

SoundId play(Sound sound) {
    const char* voice = kVoices.at(gameRandom()(std::ssize(kVoices)));
    if (sound == Sound::None) return 0;
    if (sound == Sound::Voice) return audio().playEffect(voice);
    return audio().playEffect(sound == Sound::Laugh ? "tu-laugh.mp3" : "tu-yell1.mp3");
}

} // namespace

Aim::Aim(const Node& node, Point share)
    : m_place([&node, share] { return node.convertToWorld(onNode(node, share.x, share.y)); }) {}

Guide::Guide()
    : m_pOwnerBody(addSprite(*this, "tu-body.png")),
      m_pOwnerHead(addSprite(m_pOwnerBody, kFaces.front())),
      m_pOwnerLeftHand(addSprite(m_pOwnerBody, kFist, {.z = -1})),
      m_speech(addGroup(*this, {.z = -1})),
      m_pOwnerBalloon(addSprite(m_speech, "tu-Balloon.png", {.scale = kBalloonScale})),
      m_pOwnerLabel(addLabel(m_speech, "", kSpeech, {.offset = kAboveTail})) {
    addSprite(m_pOwnerBody, "tu-right-hands-1.png", {.at = onNode(m_pOwnerBody, 1 / 3.0f, 1 / 3.0f)});
    restHead();
    restHand();
    standAtEdge(0);
    hide();
    schedule(&Guide::OwnerAni);
}

Guide::~Guide() {
    silence();
}

void Guide::OwnerSay(const Line& line, Gesture gesture) {
    show();
    m_pOwnerBody.show();
    silence();
    m_iOwnerVoiceId = play(line.sound);
    m_pOwnerLabel.setText(line.text);
    m_pOwnerLabel.setSize(isKorean() ? line.koreanSize : line.size);

    m_iOwnerMood = line.mood;
    m_gesture = std::move(gesture);
    m_clock.start(m_gesture.rhythm);
    restHead();
    restHand();
    if (m_gesture.rhythm.motion == Motion::Wave) m_pOwnerLeftHand.setFrame(kOpenHand);
}

void Guide::OwnerMove(const Spot& spot) {
    setScale(spot.scale);
    setPosition(fromBottomMiddle({}) * (1 - spot.scale));
    const float facing = spot.mirrored ? -1 : 1;
    m_pOwnerBody.setScaleX(facing * m_pOwnerBody.scaleY());
    const float upright = spot.tailUp ? -1 : 1;
    m_pOwnerBalloon.setScale(facing * kBalloonScale * uiScale(), upright * kBalloonScale * uiScale());
    m_pOwnerLabel.setPosition(kAboveTail * (upright * unit()));
    m_pOwnerBody.stopAllActions();
    m_pOwnerBody.run(act::moveTo(kSlideSeconds, {fromBottomMiddle({spot.x, 0}).x, m_pOwnerBody.y()}));
    moveBalloon(spot.balloon);
}

void Guide::moveBalloon(Point centre) {
    m_speech.stopAllActions();
    m_speech.run(act::moveTo(kSlideSeconds, fromBottomMiddle(centre)));
}

void Guide::standAtEdge(float share) {
    const float height = m_pOwnerBody.boundingBox().height;
    m_pOwnerBody.setPosition(onWindow(share, 0) + Point{0, height / 2});
    m_speech.setPosition(onWindow(share, 0) + Point{0, 2 * height});
}

Point Guide::fingertip() const {
    return *Aim(m_pOwnerLeftHand, kFingertip)();
}

std::optional<std::pair<Point, Point>> Guide::shownDrag() const {
    if (!isVisible() || m_gesture.rhythm.motion != Motion::Sweep) return std::nullopt;
    const std::optional<Point> from = m_gesture.aim();
    const std::optional<Point> to = m_gesture.end();
    if (!from || !to) return std::nullopt;
    return std::pair(*from, *to);
}

void Guide::OwnerAni() {
    if (!isVisible()) return;
    const Beat beat = m_clock.step();
    if (beat.face) setFace(*beat.face);
    if (beat.pose) takePose(*beat.pose);
    if (beat.swing != 0) swing(beat.swing);
    if (!beat.ends) return;
    restHead();
    setFace(m_iOwnerMood);
    if (!m_gesture.handStays) restHand();
}

void Guide::setFace(Face face) {
    m_pOwnerHead.setFrame(kFaces.at(static_cast<size_t>(face)));
}

void Guide::takePose(int pose) {
    const bool sweeps = m_gesture.rhythm.motion == Motion::Sweep;
    const float progress = sweeps ? static_cast<float>(pose) / kLastSweepPose : 0;
    const std::optional<Point> from = m_gesture.aim();
    const std::optional<Point> to = sweeps ? m_gesture.end() : from;
    if (!from || !to) return;
    const Point target = *from + (*to - *from) * progress;

    Sprite& hand = m_pOwnerLeftHand;
    hand.setFrame(kFinger);
    hand.setRotation(std::lerp(m_gesture.angle, m_gesture.endAngle, progress));
    Point tip = onNode(hand, kFingertip.x, kFingertip.y);
    if (!sweeps) tip.x += static_cast<float>(pose) * kTapLength * unitIn(hand);
    hand.moveBy(m_pOwnerBody.convertToLocal(target) - hand.toParent().apply(tip));
    if (m_gesture.onPose) m_gesture.onPose(pose);
}

void Guide::swing(int direction) {
    const auto way = static_cast<float>(direction);
    const float step = way * unitIn(m_pOwnerBody);
    if (m_gesture.rhythm.motion == Motion::Wave) return m_pOwnerLeftHand.moveBy(Point{0, -10} * step);
    m_pOwnerHead.moveBy(Point{3, -3} * step);
    m_pOwnerHead.setRotation(m_pOwnerHead.rotation() + 5 * way);
}

void Guide::restHead() {
    setFace(Face::Normal);
    m_pOwnerHead.setPosition(onNode(m_pOwnerBody, 1 / 1.9f, 1.1f));
    m_pOwnerHead.setRotation(0);
}

void Guide::restHand() {
    m_pOwnerLeftHand.setFrame(kFist);
    m_pOwnerLeftHand.setPosition(onNode(m_pOwnerBody, 1, 0.5f));
    m_pOwnerLeftHand.setRotation(0);
}

} // namespace mv::tutorial
