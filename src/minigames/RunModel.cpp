/*
 * Plays the runner's side of the game: his jump and slide, what carries him and what hits him.
 * step() moves the course and then the player, puts him on tile or box, and only then tests for
 * hits, so the tests see settled positions. He stays at x = 100 until he is knocked out, as the
 * course comes to him. What happens is queued as events until takeEvents() fetches them.
 */
#include "minigames/RunModel.h"

#include <algorithm>

namespace mv::minigames {

namespace {

using Kind = RunModel::Event::Kind;
using Brawler = RunCourse::Brawler;

constexpr float kTakeOffSpeed = 23;
constexpr float kPull = 9.8f;
constexpr int kSlideFrames = 20;
constexpr Point kKnockedOutFlight{-3, -8};
constexpr float kGoneX = -100;
constexpr int kPointsBeforeBottles = 5;

// How deep his feet stand in what carries him.
constexpr float kTileSink = 8;
constexpr float kBoxSink = 5;

// How near things must come to touch him.
constexpr float kWallReach = 30;
constexpr float kBoxReach = 12;
constexpr float kBrawlerReach = 40;
constexpr float kBottleReach = 30;
constexpr float kBannerReach = 20;

} // namespace

void RunModel::Set_Jump() {
    m_iPlayerState = State::Rising;
    // The first frame lifts him 23 - 9.8 = 13.2, and he peaks about 94 units up after 14 frames.
    m_fJumpVelocity = kTakeOffSpeed;
}

void RunModel::Set_Slide() {
    m_iPlayerState = State::Sliding;
    m_iSlideTimer = kSlideFrames;
}

void RunModel::releaseBottle(int brawler) {
    Brawler& thrower = m_course.m_arrRunner[brawler];
    // Only a brawler in the middle of his throw can let go, so calls for others change nothing.
    if (thrower.state != Brawler::State::Throwing) return;
    // This is noted even while an earlier bottle is still flying back: when that one comes down,
    // the course treats it as thrown and not as back in his hand.
    thrower.letGo = true;
    if (thrower.bottle == Brawler::Bottle::Held) thrower.bottle = Brawler::Bottle::Thrown;
}

bool RunModel::isOver() const {
    return m_position.x < kGoneX;
}

void RunModel::step(Strike strike) {
    m_course.scroll();
    Player_Ctrl();
    m_course.Rotate_subway();
    // Throwers start at the sixth point. From x = 100 at 3 units a frame, a knocked-out player is
    // out of sight after 34 frames.
    m_course.Bottle_controll(m_iScore > kPointsBeforeBottles, m_position.x >= 0);
    Boundary();
    Sub_Collision();
    Box_Boundary();
    Box_Collision();
    Enermy_Collision(strike.lands && !m_bOut);
    Bottle_Collision(strike.isOut && !m_bOut);
    Bann_Collision();
}

void RunModel::addPoint() {
    m_iScore = std::min(m_iScore + 1, kBestScore);
}

void RunModel::knockOut(Kind kind, Point at) {
    // Only the first hit counts, so when several fall in one step, the order of the tests decides
    // which event is reported.
    if (!std::exchange(m_bOut, true)) m_events.push_back({kind, at});
}

void RunModel::Player_Ctrl() {
    if (m_bOut) {
        m_position += kKnockedOutFlight;
        return;
    }
    // With no jump velocity he sinks 9.8 every frame, and Boundary() or Box_Boundary() lifts him
    // back. This is also how he drops off a box or down the step.
    m_position.y += m_fJumpVelocity - kPull;
    // He counts as Rising until the velocity falls below 0, on the 24th frame, although he sinks
    // from the 15th. Until then he cannot land on anything.
    if (isInTheAir() && --m_fJumpVelocity < 0) m_iPlayerState = State::Falling;
    // The timer must go below 0, so a slide of 20 ends on its 21st frame.
    if (m_iPlayerState == State::Sliding && --m_iSlideTimer < 0) {
        m_iPlayerState = State::Running;
        m_events.push_back({Kind::SlideEnded});
    }
}

void RunModel::Boundary() {
    if (!canLand()) return;
    for (const RunCourse::Tile& tile : m_course.m_arrTile) {
        const bool isOverIt =
            m_position.x + 32 >= tile.at.x && m_position.x + 2 <= tile.at.x + m_course.sizes.tile.width;
        // Where two tiles overlap him at the step, the higher one wins in either order: after it
        // has lifted him he is above the top of the lower one.
        if (!isOverIt || m_position.y >= m_course.top(tile)) continue;
        m_position.y = m_course.top(tile) - kTileSink;
        m_fJumpVelocity = 0;
        if (m_iPlayerState != State::Falling) continue;
        m_iPlayerState = State::Running;
        m_events.push_back({Kind::Landed});
    }
}

void RunModel::Box_Boundary() {
    if (!canLand()) return;
    const Size size = m_course.sizes.box;
    for (const RunCourse::Box& box : m_course.m_arrBox) {
        const float top = box.at.y + size.height;
        // There is no lower limit, so a box whose left edge has reached him lifts him onto it from
        // any height below its top.
        if (m_position.x < box.at.x || m_position.x > box.at.x + size.width || m_position.y >= top) continue;
        m_position.y = top - kBoxSink;
        m_fJumpVelocity = 0;
        if (m_iPlayerState != State::Sliding) {
            m_iPlayerState = State::Running;
            // He sinks below the top again each frame, so this event repeats for as long as he
            // runs along the box.
            m_events.push_back({Kind::OnBox});
        }
        return;
    }
}

void RunModel::Sub_Collision() {
    for (const RunCourse::Tile& tile : m_course.m_arrTile) {
        if (tile.at.x <= m_position.x) continue;
        // With his feet 8 below a tile's top, this point is half a tile height plus 2 above the
        // next upper wall's mark. On the lower track it is 40 less, which brings the step within
        // reach.
        const Point front = tile.isLower ? m_position : m_position + Point{40, 30};
        const Point wall = tile.at + Point{0, m_course.sizes.tile.height / 2 + (tile.isLower ? 10 : 20)};
        if (distance(front, wall) < kWallReach) knockOut(Kind::Floored, m_position);
    }
}

void RunModel::Box_Collision() {
    const Point toe = m_position + Point{m_course.sizes.body.width / 3.3f, 0};
    for (RunCourse::Box& box : m_course.m_arrBox) {
        // A box scores once, when its left edge has gone past him, even if he is still on top of
        // it. Parked boxes start as passed and give nothing.
        if (box.passed || m_bOut) continue;
        if (box.at.x < m_position.x) {
            box.passed = true;
            addPoint();
        } else if (distance(toe, box.at) < kBoxReach) {
            knockOut(Kind::Tripped, box.at);
        }
    }
}

void RunModel::Enermy_Collision(bool strikeLands) {
    for (Brawler& brawler : m_course.m_arrRunner) {
        if (brawler.at.x <= m_position.x || brawler.state == Brawler::State::Flying) continue;
        if (distance(m_position, brawler.at - Point{m_course.sizes.body.width / 2, 0}) >= kBrawlerReach) continue;
        // A landing strike leaves the loop running, so one punch can fell several brawlers, each
        // for a point.
        if (!strikeLands) return knockOut(Kind::Floored, brawler.at);
        brawler.state = Brawler::State::Flying;
        m_events.push_back({Kind::BrawlerHit, brawler.at});
        addPoint();
    }
}

void RunModel::Bottle_Collision(bool strikeIsOut) {
    if (m_iPlayerState == State::Sliding) return;
    const Size body = m_course.sizes.body;
    const Point face = m_position + Point{body.width / 2, 2 * body.height / 3};
    for (Brawler& thrower : m_course.m_arrRunner) {
        if (thrower.bottle != Brawler::Bottle::Thrown || distance(face, thrower.bottleAt) >= kBottleReach) continue;
        if (!strikeIsOut) return knockOut(Kind::Tripped, thrower.bottleAt);
        // Sending a bottle back earns no point, and as it is no longer Thrown it cannot hit him.
        thrower.bottle = Brawler::Bottle::Returned;
        m_events.push_back({Kind::BottleHit, thrower.bottleAt});
    }
}

void RunModel::Bann_Collision() {
    const Point chest = m_position + Point{0, m_course.sizes.body.height / 2};
    for (const Point banner : m_course.m_arrBanner) {
        if (distance(chest, banner + Point{0, 15}) >= kBannerReach) continue;
        // Nothing marks a banner as passed, so a slide earns a point on each frame within reach.
        return m_iPlayerState == State::Sliding && !m_bOut ? addPoint() : knockOut(Kind::Tripped, banner);
    }
}

} // namespace mv::minigames
