/*
 * Shows and sounds a batting game whose rules, timing and count live in m_model. Char_Ctrl() steps
 * the model once per scheduled call and turns the event it returns into a phase of the pitch: the
 * wind-up, the release, the approach, a ball let past, or the end of the game. A touch goes to the
 * model as a swing, along with whether it lies in the target box, and a hit sends the ball away.
 * The box at m_model.target() keeps the colour of the outcome until the next wind-up turns all
 * boxes white.
 */
#include "minigames/StrikeZoneGame.h"

#include "engine/FrameTime.h"
#include "state/GameData.h"
#include "ui/Puppet.h"

namespace mv::minigames {

namespace {

enum Depth { kMountainZ = -2, kGroundZ, kPitcherZ, kZoneZ, kBoardZ, kBallZ };

constexpr std::string_view kBallFrame = "mg1_mg3_ball1.png";
constexpr std::string_view kBoardFrame = "mg8_match.png";
constexpr float kGroundFoot = -40; // the ground hangs below the window's bottom edge
constexpr float kGroundScale = 2;
constexpr float kBoxPitch = 1.1f;
constexpr int kClouds = 5;

// The ball grows as it comes closer. Past the hand these are plain scales, whatever the interface's scale.
constexpr float kBallInHand = 0.1f;
constexpr float kBallHalfway = 0.3f;
constexpr float kBallInBox = 1.5f;
constexpr float kHitSeconds = 0.3f;

// Turns the model's frame counts into the seconds that actions take, so that an animation lasts as
// long as the model's phase.
float seconds(int frames) {
    return static_cast<float>(frames) / kFramesPerSecond;
}

/// How high the ground's top edge stands above its foot, in points.
float groundHeight() {
    return pictureSize("mg8_ground.png").height * kGroundScale;
}

Puppet& addPitcher(Node& parent) {
    const Point mound{windowCentre().x, groundHeight() / 2 + 30 * unit()};
    return addPuppet(parent, {.id = CHAR_ROSTER_09, .side = 2}, {.at = mound, .scale = 0.4f, .z = kPitcherZ});
}

} // namespace

StrikeZoneGame::StrikeZoneGame(int side)
    : MiniGame(Backdrop::Sky, Booking::AtEnd),
      m_model(side * side),
      m_pPitcher(addPitcher(*this)),
      m_pBall(addSprite(*this, kBallFrame, {.z = kBallZ, .visible = false})),
      m_side(side) {
    m_pPitcher.hero().m_iAniCode = ACT_WAIT;
    addBallpark();
    addZone(side);
    addPitchRow();
    addScoreboard();
    // Comes last, since Char_Ctrl() uses the boxes, the balls and the lamps built above.
    schedule(&StrikeZoneGame::Char_Ctrl);
}

void StrikeZoneGame::addBallpark() {
    const float ground = groundHeight();
    addSprite(*this, "mg8_ground.png",
              {.at = onWindow(0.5f, 0),
               .offset = {0, kGroundFoot},
               .anchor = kBottomMiddle,
               .scale = kGroundScale,
               .z = kGroundZ});
    const Size mountain = pictureSize("mg1_mg3_mount.png");
    // Its foot lies a third of its height below the ground's top edge, behind the nearer ground:
    // of a mountain 300 points high, the lowest 100 are covered.
    addSprite(*this, "mg1_mg3_mount.png",
              {.at = Point{windowCentre().x, ground - mountain.height / 3},
               .offset = {0, kGroundFoot},
               .anchor = kBottomMiddle,
               .z = kMountainZ});

    // Small clouds, one in each fifth of the window, over the mountain's top half.
    const float fifth = windowSize().width / kClouds;
    for (int cloud = 0; cloud < kClouds; ++cloud) {
        const float scale = 0.2f + 0.1f * random(5);
        const float x = random(static_cast<int>(fifth)) + cloud * fifth;
        const float y = random(static_cast<int>(mountain.height / 2)) + ground - 30 * unit();
        addSprite(*this, "mg1_mg3_cloud1.png", {.at = Point{x, y}, .scale = scale, .z = kGroundZ});
    }
}

void StrikeZoneGame::addZone(int side) {
    const Size box = pictureSize("mg8_box.png");
    // The top left box, in boxes from the middle: the larger zone stands a little right of it.
    const Point corner = side == 3 ? Point{-1.1f, 0.6f} : Point{-1.6f, 1.1f};
    for (int index = 0; index < side * side; ++index) {
        // Boxes run row by row from the top left, with the same index as m_model.target(). With
        // side 3, index 5 is column 2 in row 1, at (1.1, -0.5) boxes from the middle.
        const Point cell{corner.x + kBoxPitch * (index % side), corner.y - kBoxPitch * (index / side)};
        const Point at = windowCentre() + Point{cell.x * box.width, cell.y * box.height};
        m_arrBox.push_back(&addSprite(*this, "mg8_box.png", {.at = at, .z = kZoneZ}));
    }
}

void StrikeZoneGame::addPitchRow() {
    const Size ball = pictureSize(kBallFrame);
    const Point middle = onWindow(0.5f, 1) - Point{0, ball.height};
    addSprite(*this, "mg8_bar.png", {.at = middle, .z = kZoneZ});
    for (int pitch = 0; pitch < StrikeZoneModel::kPitches; ++pitch) {
        // The 4.5 centres a row of ten: ball 0 lies 4.5 widths left of the middle and ball 9 as
        // far to the right.
        const Point at = middle + Point{(pitch - 4.5f) * ball.width, 0};
        m_arrPitchBall.push_back(&addSprite(*this, kBallFrame, {.at = at, .z = kBoardZ}));
    }
}

void StrikeZoneGame::addScoreboard() {
    constexpr float kBoardScale = 0.7f;
    const Size board = pictureSize(kBoardFrame);
    Sprite& plate = addSprite(*this, kBoardFrame,
                              {.at = Point{board.width * 0.3f, windowCentre().y}, .scale = kBoardScale, .z = kBoardZ});
    // The lamps lie in the board's own measure, from its bottom left corner.
    const Size inBoard = board * (1 / uiScale());
    const float lamp = pictureSize("mg8_green.png").width / uiScale();
    for (int strike = 0; strike < StrikeZoneModel::kStrikesToOut; ++strike) {
        const Point at{inBoard.width * 0.6f - lamp + strike * 1.6f * lamp, inBoard.height * 0.3f};
        m_arrStrikeLamp.push_back(&addSprite(plate, "mg8_green.png", {.at = at, .visible = false}));
    }

    m_hitsLabel = &addLabel(*this, 0, {.size = 18, .shadow = {}}, {.anchor = kLeftMiddle, .z = kBoardZ});
    const Size label = m_hitsLabel->contentSize();
    m_hitsLabel->setPosition(plate.position() + Point{label.width * 0.5f, label.height * 0.75f});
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
            // The pitch that would have come still takes its ball off the row and arms the pitcher, who then stands
            // still with the clock.
            if (m_model.pitchesLeft() > 0) m_arrPitchBall[m_model.pitchesLeft() - 1]->hide();
            armPitcher();
            unschedule(&StrikeZoneGame::Char_Ctrl);
            m_pPitcher.unscheduleAll();
            return show_Result(event == Event::Win ? kWinBanner : kOutBanner);
    }
}

void StrikeZoneGame::windUp() {
    for (Sprite* box : m_arrBox) box->setColor(kWhite);
    // Needs the model to have counted this pitch off already: with 9 left it hides ball 9, and
    // with none left ball 0.
    m_arrPitchBall[m_model.pitchesLeft()]->hide();
    armPitcher();
}

void StrikeZoneGame::armPitcher() {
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
    m_pBall.run(act::scaleTo(duration, kBallHalfway));
    // The larger zone's ball drops by its size on the window, the smaller one's by its size in the sheet.
    const float drop = pictureSize(kBallFrame).height / 2 / (m_side == 3 ? uiScale() : 1);
    m_pBall.run(act::moveBy(duration, {0, -drop}));
}

void StrikeZoneGame::ThrowMiddle() {
    // The model sets the length of the approach, so the ball reaches the target box, grown to its
    // full 1.5, as that time runs out.
    const float duration = seconds(m_model.approachFrames());
    m_pBall.run(act::scaleTo(duration, kBallInBox));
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
    // Only the first touch counts. The model judges the swing, and anything but a Hit leaves the
    // ball on its way.
    if (m_model.swing(targetBox().contains(touches.front().location)) == StrikeZoneModel::Swing::Hit) ThrowHit();
    showCount();
}

void StrikeZoneGame::ThrowHit() {
    audio().playEffect("bat-hit.mp3");
    TargetColor(kBlue);
    // Up and out of the top, somewhere over the middle two thirds.
    const int width = static_cast<int>(windowSize().width);
    const int height = static_cast<int>(windowSize().height);
    const int across = random(width) / 2 + width / 2 - width / 3;
    // At least one and a half window heights up, 960 for a window 640 high, so the ball is out of
    // sight before it is hidden.
    const int up = random(height) / 2 + height * 3 / 2;
    m_pBall.run(act::scaleTo(kHitSeconds, kBallInBox));
    m_pBall.run(act::sequence({act::moveTo(kHitSeconds, Point{static_cast<float>(across), static_cast<float>(up)}),
                               act::call([this] { m_pBall.hide(); })}));
}

void StrikeZoneGame::TargetColor(Color color) {
    m_arrBox[m_model.target()]->setColor(color);
}

void StrikeZoneGame::showCount() {
    setScore(m_model.hits());
    m_hitsLabel->setText(m_model.hits());
    // Lamps are only switched on here, so the strikes must not go down during a game, nor exceed
    // the lamps built for kStrikesToOut.
    for (int lamp = 0; lamp < m_model.strikes(); ++lamp) m_arrStrikeLamp[lamp]->show();
}

} // namespace mv::minigames
