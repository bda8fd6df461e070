/*
 * Draws the sprint: the landscape with train, flag and obstacles, a small bar that shows the state
 * of the race, and the runner's dust. The first two only read the SprintModel. The constructors
 * build a fixed set of sprites, which the two follow() methods and Effect_Ctrl() then move, change
 * or hide frame by frame without creating new ones. Model distances are in units and become points
 * through unit(), while the marks on the bar are placed in the bar's own measure.
 */
#include "minigames/SprintScenery.h"

#include <algorithm>
#include <cmath>

#include "ui/Widgets.h"

namespace mv::minigames {

namespace {

enum Depth { kSkyZ, kRailsZ, kTrainZ, kGroundZ };

constexpr int kClouds = 5;
constexpr int kStrips = 3; ///< enough for the widest window
constexpr int kTrainLength = 5;
constexpr float kRailsY = 127;
constexpr float kOverlap = 10; ///< of the cars, and of whatever stands on a strip
constexpr int kRippleFrames = 4;
constexpr float kMarkY = 8; ///< of the marks on the overview, above its lower edge

/// So many units measured in a picture's own points, which grow with the interface.
float inPicture(float units) {
    return units * uiScale();
}

constexpr int kPuffs = 20;
constexpr int kPuffFading = 15;

/// In points. Neighbours overlap by a unit.
float stripPitch() {
    // Both rows repeat at this pitch, the rails too, so follow() can wrap them by the same length.
    return pictureSize("mg5_ground.png").width - unit();
}

void addStrips(Node& row, std::string_view frame, float y, std::string_view tree, float treeShare, int treeZ) {
    for (int i = 0; i < kStrips; ++i) {
        Sprite& strip = addSprite(row, frame, {.at = Point{i * stripPitch(), y}, .anchor = {0, 0}});
        addSprite(strip, tree,
                  {.at = onNode(strip, treeShare, 1),
                   .offset = {0, -inPicture(kOverlap)},
                   .anchor = kBottomMiddle,
                   .z = treeZ});
    }
}

} // namespace

Railway::Railway(const SprintModel& race, Node& course)
    : m_race(race), m_rails(addGroup(*this, {.z = kRailsZ})), m_ground(addGroup(*this, {.z = kGroundZ})) {
    const float embankmentY = pictureSize("mg5_ground.png").height - kOverlap * unit();
    addBackground(embankmentY);
    // The far trees stand at a strip's right end, behind it.
    addStrips(m_rails, "mg1_trainground.png", embankmentY, "mg1_tree2.png", 1, -1);
    addStrips(m_ground, "mg5_ground.png", 0, "mg1_tree1.png", 0.5f, 0);
    for (int i = 0; i < kTrainLength; ++i) {
        const char* frame = i == 0 ? "mg1_trainhead.png" : "mg1_train.png";
        m_arrTrain.push_back(&addSprite(*this, frame, {.anchor = {1, 0}, .z = kTrainZ}));
    }
    Set_Obs(course);
}

void Railway::addBackground(float horizon) {
    const Size window = windowSize();
    addSprite(*this, "mg1_mg3_mount.png",
              {.at = Point{window.width / 2, horizon}, .offset = {0, 15}, .anchor = kBottomMiddle, .z = kSkyZ});
    // The clouds pass in front of the mountain.
    const int column = static_cast<int>(window.width) / kClouds;
    for (int i = 0; i < kClouds; ++i) {
        const float scale = 0.2f + 0.1f * random(5);
        const float x = random(column) + column * i;
        const float y = random(static_cast<int>(window.height / 3)) + 2 * window.height / 3;
        addSprite(*this, "mg1_mg3_cloud1.png", {.at = Point{x, y}, .scale = scale, .z = kSkyZ});
    }
}

void Railway::Set_Obs(Node& course) {
    const Place onTrack{.at = Point{}, .offset = {0, kTrackY}, .anchor = kBottomMiddle};
    m_flag = &addSprite(course, "mg1_flag.png", onTrack);
    // One sprite for each slot of the model, matched by index in follow(). All start as stones at
    // the left edge until follow() gives them their place and picture.
    while (m_arrObstacles.size() < m_race.obstacles().size()) {
        m_arrObstacles.push_back(&addSprite(course, "mg5_stone.png", onTrack));
    }
}

void Railway::follow() {
    const float covered = (m_race.playerDistance() - SprintModel::kRunnerX) * unit();
    // The rows shift left by less than one strip, then jump back by a whole one. The strips of a
    // row are alike, so the wrap doesn't show as long as three of them cover the window plus one
    // pitch.
    for (Node* row : {&m_rails, &m_ground}) row->setX(-std::fmod(covered, stripPitch()));
    // The flag comes to x = 100, where the runner is, just as his distance equals the finish:
    // 14400 - (14400 - 100) = 100.
    m_flag->setX(m_race.finishDistance() * unit() - covered);

    for (size_t i = 0; i < m_arrObstacles.size(); ++i) {
        using Kind = SprintModel::Obstacle::Kind;
        const auto [kind, x] = m_race.obstacles()[i];
        m_arrObstacles[i]->setVisible(kind != Kind::Gap);
        // Set anew each frame, because the model reuses a slot with another kind.
        m_arrObstacles[i]->setFrame(kind == Kind::Hurdle ? "mg5_hurdle.png" : "mg5_stone.png");
        m_arrObstacles[i]->setX(x * unit());
    }

    // A bump runs from the last car to the engine.
    m_ripple = (m_ripple + 1) % (kTrainLength * kRippleFrames);
    // m_ripple runs from 0 to 19: 0 / 4 = 0 gives the last car, index 4, and 19 / 4 = 4 the
    // engine, index 0. Each is raised by one unit for four frames.
    const int bumped = kTrainLength - 1 - m_ripple / kRippleFrames;
    const float carPitch = pictureSize("mg1_train.png").width / unit() - kOverlap;
    for (int i = 0; i < kTrainLength; ++i) {
        const float x = m_race.screenX(m_race.trainDistance()) - i * carPitch;
        m_arrTrain[i]->setPosition(units(x, i == bumped ? kRailsY + 1 : kRailsY));
    }
}

RaceOverview::RaceOverview(const SprintModel& race)
    : m_race(race),
      m_pProgressBar(addSprite(*this, "mg1_bar.png", {.at = onWindow(0.5f, 1), .offset = {0, -30}})),
      m_pTrainIcon(addSprite(m_pProgressBar, "mg1_trainhead.png",
                             {.at = Point{}, .offset = {0, inPicture(kMarkY)}, .scale = 0.15f, .z = 1})),
      m_pRivalIcon(
          addSprite(m_pProgressBar, "head25-1.png",
                    {.at = Point{}, .offset = {0, inPicture(kMarkY)}, .anchor = {0.5f, 0.2f}, .scale = 0.3f, .z = 1})),
      m_pPlayerIcon(addSprite(m_pProgressBar, "mg1_smile.png",
                              {.at = Point{}, .offset = {0, inPicture(kMarkY)}, .scale = 0.8f, .z = 2})) {
    Sprite& flag = addSprite(m_pProgressBar, "mg1_flag.png",
                             {.at = onNode(m_pProgressBar, 1, 0),
                              .offset = {inPicture(-10), inPicture(10)},
                              .anchor = kLeftMiddle,
                              .scale = 0.8f,
                              .z = 1});
    // Our flag is tall: it comes down, at the same size, as far as it would reach over the window's top edge.
    const float over = flag.worldBox().top() - windowSize().height;
    // The overshoot is measured on the window, but the flag moves in the bar's own scale: 12
    // points over at a bar scale of 0.5 means moving by 24.
    if (over > 0) flag.moveBy({0, -over / m_pProgressBar.scaleY()});
}

void RaceOverview::follow() {
    const auto mark = [this](Sprite& icon, float distance) {
        // Distances past the finish stay at the bar's right end. Halfway, 7200 of 14400, is half
        // the bar's width.
        icon.setX(std::min(distance / m_race.finishDistance(), 1.0f) * m_pProgressBar.width());
    };
    mark(m_pPlayerIcon, m_race.playerDistance());
    mark(m_pTrainIcon, m_race.trainDistance());
    mark(m_pRivalIcon, m_race.rivalDistance());
    m_pRivalIcon.setVisible(m_race.rivalPose() != SprintModel::RivalPose::Hidden);
}

DustTrail::DustTrail() {
    for (int i = 0; i < kPuffs; ++i) m_arrDust.push_back(&addSprite(*this, "mg1_mg2_effect.png", {.visible = false}));
}

void DustTrail::puff(Point feet) {
    // The sprites are used in turn. A puff shows for 13 steps of Effect_Ctrl(), fewer than the 20
    // sprites, so with at most one puff a frame a visible one isn't taken.
    Sprite& dust = *m_arrDust[m_iDustIndex];
    m_iDustIndex = (m_iDustIndex + 1) % m_arrDust.size();
    // The scatter is in whole points.
    const float x = random(static_cast<int>(4 * unit()));
    const float y = random(static_cast<int>(5 * unit()));
    dust.setPosition(feet + units(-10, 3) + Point{x, y});
    dust.setScale(0.4f * uiScale());
    dust.setOpacity(200);
    dust.show();
}

void DustTrail::Effect_Ctrl(float speed) {
    for (Sprite* dust : m_arrDust) {
        // Checked before the subtraction, so the opacity doesn't go below zero: 200 falls to 5 in
        // 13 steps, and the 14th hides the puff.
        if (dust->opacity() <= kPuffFading) dust->hide();
        if (!dust->isVisible()) continue;
        dust->setOpacity(dust->opacity() - kPuffFading);
        dust->setScale(dust->scale() + 0.05f);
        dust->moveBy(Point{-speed / 2 * unit(), static_cast<float>(random(static_cast<int>(3 * unit())))});
    }
}

} // namespace mv::minigames
