/*
 * Runs the rules of a game in which bottles fall on a row of lanes and a dodger hops out of their
 * way. step() advances one frame in a fixed order: it ends a hop, lowers the bottles, looks for a
 * hit, moves a tumble on, and reports it all through Events. hop() only sets a place in the air
 * and the landing, and later steps complete it. m_landing ties the parts together: hops start from
 * it, and new boxes keep clear of it.
 */
#include "minigames/DropModel.h"

#include <cmath>

namespace mv::minigames {

namespace {

// Chances in a hundred, by lane. The last lane is the safe one.
constexpr int kBottleChance[DropModel::kLaneCount] = {40, 49, 39, 59, 44, 59, 69, 39, 64, 39, 0};
constexpr int kBoxChance[DropModel::kLaneCount] = {0, 12, 24, 9, 1, 10, 6, 11, 9, 9, 0};
/// Left free when a wave would fill every lane that it can.
constexpr int kEscapeLanes[] = {3, 8};
constexpr int kStartLane = 4;
// How far under the tiles' top he stands: at the start, after a hop, and back on the lane after a fall.
constexpr float kFirstStand = 9;
constexpr float kHopLanding = 6;
constexpr float kBackOnLane = 5;
constexpr float kFirstLaneX = 15;

/// Over the window's top edge: the way down from there is the time of the warning.
constexpr float kThrowHeight = 500;
constexpr float kBottleSpeed = 7;
constexpr float kLandingHeight = 30;
constexpr float kGoneBelow = -100;
constexpr float kBottleReach = 40;
constexpr float kBoxReach = 20;

// A hop shows a single frame in the air, most of the way over.
constexpr int kHopFrames = 2;
constexpr float kAirborneShare = 5.0f / 6;
constexpr float kAirborneHeight[] = {17, 28};

constexpr Point kTumbleStep{5, -6};
constexpr float kTumbleEnd = -50;

// Draws from 0 to 99 and takes the top of the range: a chance of 40 needs 60 or more. A chance of
// 0 spends no draw.
bool rolls(Random& random, int chance) {
    return chance > 0 && random(100) >= 100 - chance;
}

} // namespace

// The dodger is placed first, because Gasi_Start reads m_landing.
DropModel::DropModel(Random& random, Size field, Size tile) : m_random(random), m_field(field), m_tile(tile) {
    putOnStartLane(kFirstStand);
    Arrow_Start();
    Gasi_Start();
}

float DropModel::laneX(int lane) const {
    return kFirstLaneX + lane * m_tile.width;
}

float DropModel::floorY(float drop) const {
    return kTileY + m_tile.height / 2 - drop;
}

Point DropModel::boxAt(int lane) const {
    return {laneX(lane), kTileY + m_tile.height / 2 + 5};
}

void DropModel::putOnStartLane(float drop) {
    m_dodger = m_landing = {laneX(kStartLane), floorY(drop)};
    m_hopFrames = 0;
    m_facesLeft = m_tumbling = false;
}

void DropModel::Arrow_Start() {
    int bottles = 0;
    // A wave without a single bottle is drawn again, lane by lane.
    while (bottles == 0) {
        for (int lane = 0; lane < kLaneCount; ++lane) {
            m_arrDrop[lane].bottle = rolls(m_random, kBottleChance[lane]);
            bottles += m_arrDrop[lane].bottle;
        }
    }
    // The last lane has a chance of 0, so ten bottles mean that every other lane is taken.
    if (bottles == kLaneCount - 1) {
        for (int lane : kEscapeLanes) m_arrDrop[lane].bottle = false;
    }
    m_bottleY = m_field.height + kThrowHeight;
    m_landed = false;
}

void DropModel::Gasi_Start() {
    for (int lane = 0; lane < kLaneCount; ++lane) {
        const bool underDodger = std::abs(laneX(lane) - m_landing.x) < kBoxReach;
        m_arrDrop[lane].box = rolls(m_random, kBoxChance[lane]) && !underDodger;
    }
}

DropModel::Events DropModel::step() {
    // A hop set between two steps is in the air for the first and lands in the second, before the
    // collisions are checked.
    if (m_hopFrames > 0 && --m_hopFrames == 0) m_dodger = m_landing;

    Events events;
    Turtle_Drop(events);
    if (const std::optional<Point> hit = m_tumbling ? std::nullopt : player_Collision()) {
        events.hit = m_tumbling = true;
        events.hitAt = *hit;
    }
    if (m_tumbling) events.putBack = player_Dead();
    return events;
}

void DropModel::Turtle_Drop(Events& events) {
    m_bottleY -= kBottleSpeed;
    events.atGround = std::abs(m_bottleY - kTileY) < kLandingHeight;
    if (!m_landed && m_bottleY < kTileY + kLandingHeight) {
        m_landed = events.landed = true;
        if (!m_tumbling) ++m_iScore;
    }
    // True only in the frame that crosses the line, so the fallen bottles are reported once even
    // while a tumble holds back the next wave.
    if (m_bottleY < kGoneBelow && m_bottleY + kBottleSpeed >= kGoneBelow) {
        for (int lane = 0; lane < kLaneCount; ++lane) events.gone[lane] = m_arrDrop[lane].bottle;
    }
    if (m_bottleY < kGoneBelow && !m_tumbling) {
        Arrow_Start();
        Gasi_Start();
        events.newWave = true;
    }
}

std::optional<Point> DropModel::player_Collision() const {
    for (int lane = 0; lane < kLaneCount; ++lane) {
        if (m_arrDrop[lane].bottle && distance(m_dodger, bottleAt(lane)) < kBottleReach) return m_dodger;
    }
    for (int lane = 0; lane < kLaneCount; ++lane) {
        if (m_arrDrop[lane].box && distance(m_dodger, boxAt(lane)) < kBoxReach) return boxAt(lane);
    }
    return std::nullopt;
}

bool DropModel::player_Dead() {
    m_dodger += kTumbleStep;
    if (m_dodger.y >= kTumbleEnd) return false;
    putOnStartLane(kBackOnLane);
    return true;
}

void DropModel::hop(int lanes) {
    if (m_tumbling) return;
    m_facesLeft = lanes < 0;
    const float length = lanes * m_tile.width;
    // Counted from m_landing and not from m_dodger, so a hop begun in mid-air loses no distance.
    m_landing = {m_landing.x + length, floorY(kHopLanding)};
    if (m_landing.x < 0 || m_landing.x > m_field.width) m_landing.x = reentryX(lanes);

    // Puts him a sixth of the hop short of the landing: 20 units for a hop of 120. `lanes` must be
    // 1, 2, -1 or -2, since its size indexes kAirborneHeight.
    m_dodger = m_landing + Point{(kAirborneShare - 1) * length, kAirborneHeight[std::abs(lanes) - 1]};
    m_hopFrames = kHopFrames;
}

float DropModel::reentryX(int lanes) const {
    switch (lanes) {
        case 1: return m_tile.width / 2 - 15;
        case 2: return m_tile.width + 15;
        case -1: return m_field.width - m_tile.width / 2 + 10;
        default: return m_field.width - m_tile.width - 25;
    }
}

} // namespace mv::minigames
