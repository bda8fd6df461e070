#include "minigames/StrikeZoneGame.h"

#include "engine/FrameTime.h"
#include "state/GameData.h"
#include "ui/Puppet.h"

namespace mv::minigames {

namespace {

enum Depth { kMountainZ = -3, kCloudZ, kGroundZ, kPitcherZ, kZoneZ, kBallZ };

constexpr std::string_view kBallFrame = "mg1_mg3_ball1.png";
constexpr float kHorizon = 160;
constexpr Point kMound{0, 130}; // from the middle of the bottom edge
constexpr float kBoxPitch = 1.1f;
constexpr int kClouds = 5;

// The ball grows as it comes closer.
constexpr float kBallInHand = 0.1f;
constexpr float kBallHalfway = 0.3f;
constexpr float kBallInBox = 1.5f;
constexpr float kHitSeconds = 0.3f;

float seconds(int frames) {
    return static_cast<float>(frames) / kFramesPerSecond;
}

Puppet& addPitcher(Node& parent) {
    return addPuppet(parent, {.id = CHAR_ROSTER_09, .side = 2},
                     {.at = onWindow(0.5f, 0), .offset = kMound, .scale = 0.4f, .z = kPitcherZ});
}

} // namespace

StrikeZoneGame::StrikeZoneGame(int side)
    : MiniGame(Backdrop::Sky, Booking::AtEnd),
      m_model(side * side),
      m_pPitcher(addPitcher(*this)),
      m_pBall(addSprite(*this, kBallFrame, {.z = kBallZ, .visible = false})) {
    m_pPitcher.hero().m_iAniCode = ACT_WAIT;
    addBallpark();
    addZone(side);
    addPitchRow();
    addScoreboard();
    schedule(&StrikeZoneGame::Char_Ctrl);
}

void StrikeZoneGame::addBallpark() {
    const Point foot = onWindow(0.5f, 0);
    const Scale spanning{windowSize().width / pictureSize("mg8_ground.png").width, 2};
    addSprite(*this, "mg8_ground.png",
              {.at = foot, .offset = {0, kHorizon}, .anchor = kTopMiddle, .scale = spanning, .z = kGroundZ});
    addSprite(*this, "mg1_mg3_mount.png",
              {.at = foot, .offset = {0, kHorizon - 43}, .anchor = kBottomMiddle, .z = kMountainZ});

    for (int cloud = 0; cloud < kClouds; ++cloud) {
        const float scale = 0.2f + 0.1f * random(5);
        const float share = (cloud + random(100) / 100.0f) / kClouds;
        const float height = kHorizon + 10 + random(65);
        addSprite(*this, "mg1_mg3_cloud1.png",
                  {.at = onWindow(share, 0), .offset = {0, height}, .scale = scale, .z = kCloudZ});
    }
}

void StrikeZoneGame::addZone(int side) {
    const float box = pictureSize("mg8_box.png").width;
    // The top left box, in boxes from the middle: the larger zone stands a little right of it.
    const Point topLeft = windowCentre() + (side == 3 ? Point{-1.1f, 0.6f} : Point{-1.6f, 1.1f}) * box;
    for (int index = 0; index < side * side; ++index) {
        const Point cell(index % side, -(index / side));
        m_arrBox.push_back(&addSprite(*this, "mg8_box.png", {.at = topLeft + cell * kBoxPitch * box, .z = kZoneZ}));
    }
}

void StrikeZoneGame::addPitchRow() {
    const float ball = pictureSize(kBallFrame).width / unit();
    Sprite& bar = addSprite(*this, "mg8_bar.png", {.at = onWindow(0.5f, 1), .offset = {0, -32}, .z = kZoneZ});
    for (int pitch = 0; pitch < StrikeZoneModel::kPitches; ++pitch) {
        m_arrPitchBall.push_back(&addSprite(bar, kBallFrame, {.offset = {(pitch - 4.5f) * ball, 1}}));
    }
}

void StrikeZoneGame::addScoreboard() {
    Sprite& board =
        addSprite(*this, "mg8_match.png", {.at = onWindow(0, 0.5f), .offset = {6, 0}, .anchor = kLeftMiddle});
    m_hitsLabel = &addLabel(board, 0, {.size = 24, .color = kTitleYellow}, {.offset = {22, 22}});
    for (int lamp = 0; lamp < StrikeZoneModel::kStrikesToOut; ++lamp) {
        m_arrStrikeLamp.push_back(
            &addSprite(board, "mg8_green.png", {.offset = {26.0f * (lamp - 1), -24}, .visible = false}));
    }
}

void StrikeZoneGame::Char_Ctrl() {
    using Event = StrikeZoneModel::Event;
    const Event event = m_model.step(gameRandom());
    switch (event) {
        case Event::None: return;
        case Event::WindUp: return windUp();
        case Event::Release: return ThrowStart();
        case Event::Approach: return ThrowMiddle();
        case Event::Passed: return letPass();
        case Event::Out:
        case Event::Win:
            TargetColor(kWhite);
            unschedule(&StrikeZoneGame::Char_Ctrl);
            return show_Result(event == Event::Win ? kWinBanner : kOutBanner);
    }
}

void StrikeZoneGame::windUp() {
    for (Sprite* box : m_arrBox) box->setColor(kWhite);
    m_arrPitchBall[m_model.pitchesLeft()]->hide();

    aniHero& pitcher = m_pPitcher.hero();
    pitcher.reset_Animation();
    pitcher.m_iAniCode = ANI_RIGHT_THROW_MINI;
    pitcher.skillObject(OBJ_BALL);
}

void StrikeZoneGame::ThrowStart() {
    audio().playEffect("fireball.mp3");
    m_pBall.setPosition(m_pPitcher.position() + units(0, 20));
    m_pBall.setScale(kBallInHand * uiScale());
    m_pBall.show();

    const float duration = seconds(StrikeZoneModel::kFeintFrames);
    m_pBall.run(act::scaleTo(duration, kBallHalfway * uiScale()));
    m_pBall.run(act::moveBy(duration, {0, -pictureSize(kBallFrame).height / 2}));
}

void StrikeZoneGame::ThrowMiddle() {
    const float duration = seconds(m_model.approachFrames());
    m_pBall.run(act::scaleTo(duration, kBallInBox * uiScale()));
    m_pBall.run(act::moveTo(duration, targetBox().centre()));
}

void StrikeZoneGame::letPass() {
    audio().playEffect("hit3.mp3");
    m_pBall.hide();
    TargetColor(kRed);
    showCount();
}

void StrikeZoneGame::touchesBegan(Touches touches) {
    audio().playEffect("mario-swing.mp3");
    if (m_model.swing(targetBox().contains(touches.front().location)) == StrikeZoneModel::Swing::Hit) ThrowHit();
    showCount();
}

void StrikeZoneGame::ThrowHit() {
    audio().playEffect("bat-hit.mp3");
    TargetColor(kBlue);
    const float across = 1 / 6.0f + random(100) / 200.0f;
    const float up = 1.5f + random(100) / 200.0f;
    m_pBall.run(act::sequence({act::moveTo(kHitSeconds, onWindow(across, up)), act::call([this] { m_pBall.hide(); })}));
}

void StrikeZoneGame::TargetColor(Color color) {
    m_arrBox[m_model.target()]->setColor(color);
}

void StrikeZoneGame::showCount() {
    setScore(m_model.hits());
    m_hitsLabel->setText(m_model.hits());
    for (int lamp = 0; lamp < m_model.strikes(); ++lamp) m_arrStrikeLamp[lamp]->show();
}

} // namespace mv::minigames
