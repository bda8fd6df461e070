/*
 * Keeps a track running to the left by laying tiles that have gone past the left edge again behind
 * the last one, with drawn obstacles on them. Boxes, banners and brawlers live in fixed pools that
 * are reused in a ring, so nothing is allocated while the game runs. In a frame scroll() moves
 * everything first, then Rotate_subway() relays tiles, then Bottle_controll() starts throws and
 * places the bottles. A brawler's body and bottle have separate states, since a bottle can outlive
 * its thrower's turn on the track.
 */
#include "minigames/RunCourse.h"

#include <algorithm>
#include <cmath>

#include "state/Codes.h"

namespace mv::minigames {

namespace {

constexpr float kGroundY = -20;
constexpr float kStepDown = 40;
constexpr float kRecycleX = -500;
constexpr float kLaterScrollSpeed = 2.7f;
constexpr int kLowerSectionFrame = 300;

constexpr float kBannerLead = 55; ///< before its box
constexpr float kBannerRush = 6.5f;
constexpr float kBrawlerSink = 10;
constexpr Point kBrawlerFlight{15, -20};
constexpr Point kThrowingHand{-10, 65};
constexpr float kThrowSpeed = 2;
constexpr float kOutOfSightY = -100;

} // namespace

// The type follows from the pool index alone, so a brawler keeps it however often he is placed.
// Indices 1, 5, 9, 13 and 17 are throwers: (5 - 1) % 4 = 0 gives TYPE_DEMO.
int RunCourse::brawlerType(int index) {
    constexpr int kCycle = 4;
    return index == 0 ? TYPE_DEMO - 1 : TYPE_DEMO + (index - 1) % kCycle;
}

RunCourse::RunCourse(const RunSizes& pictureSizes, Random& random) : sizes(pictureSizes), m_random(random) {
    for (int i = 0; i < kTiles; ++i) {
        // The lower tiles stay parked until Rotate_subway() adds their section.
        m_arrTile[i].isLower = i >= kUpperTiles;
        if (i < kUpperTiles) m_arrTile[i].at = {i * sizes.tile.width, kGroundY};
    }
    m_arrBanner.fill(kParked);
    FirstLoop_controll();
}

void RunCourse::FirstLoop_controll() {
    const float width = sizes.tile.width;
    // The runner ring starts at 2, so these three brawlers take indices 3, 4 and 5, and only the
    // last of them is a thrower.
    placeBrawler(m_arrTile[1], width);
    placeBox(m_arrTile[2], width * 3 / 4);
    placeBrawler(m_arrTile[5], width / 4);
    placeBox(m_arrTile[6], width / 3);
    placeBox(m_arrTile[6], width);
    placeBrawler(m_arrTile[9], width * 4 / 5);
}

void RunCourse::placeBox(const Tile& tile, float along) {
    // The ring moves on before it writes, so m_iBoxRing names the newest box, and the oldest of
    // the 20 is overwritten.
    m_iBoxRing = (m_iBoxRing + 1) % kPoolSize;
    m_arrBox[m_iBoxRing] = {.at = {tile.at.x + along, top(tile)}, .passed = false};
}

RunCourse::Brawler& RunCourse::placeBrawler(const Tile& tile, float along) {
    m_iRunnerRing = (m_iRunnerRing + 1) % kPoolSize;
    Brawler& brawler = m_arrRunner[m_iRunnerRing];
    // He stands up afresh; his bottle goes on as it was.
    brawler.at = {tile.at.x + along, top(tile) - kBrawlerSink};
    brawler.state = Brawler::State::Waiting;
    brawler.spin = 0;
    return brawler;
}

void RunCourse::Obstacle_controll(Obstacle obstacle, const Tile& tile) {
    // The single and double boxes stand by the tile picture's unscaled width, which is its width on the rules' window.
    const float width = sizes.tile.width;
    switch (obstacle) {
        case Obstacle::None: break;
        case Obstacle::Brawler: placeBrawler(tile, width / 2); break;
        case Obstacle::LateBrawler: {
            Brawler& brawler = placeBrawler(tile, width - 80);
            // A bottle that he has let go already leaves from his hand once more.
            if (brawler.bottle != Brawler::Bottle::Returned) brawler.bottleAt = brawler.at + kThrowingHand;
            break;
        }
        case Obstacle::Box: placeBox(tile, width / 2); break;
        case Obstacle::TwoBoxes:
            placeBox(tile, width / 5);
            placeBox(tile, width - 60);
            break;
        case Obstacle::BannerAndBox:
            // The box must come first: placing it moves m_iBoxRing on, and the banner takes the
            // same index and measures its place from that box.
            placeBox(tile, width - 2 * sizes.box.width);
            m_arrBanner[m_iBoxRing] = m_arrBox[m_iBoxRing].at - Point{kBannerLead, 0};
            break;
    }
}

RunCourse::Obstacle RunCourse::drawObstacle(int index) {
    using enum Obstacle;
    // Each entry is equally likely, so an obstacle listed more than once comes up more often.
    const auto oneOf = [this](std::initializer_list<Obstacle> lots) {
        return lots.begin()[m_random(static_cast<int>(lots.size()))];
    };
    constexpr Obstacle Banner = BannerAndBox;
    const int laps = m_arrTile[index].laps;

    if (m_arrTile[index].isLower) {
        // Only the first laying of the lower section has 0 laps, as a relaid tile is counted
        // before it gets here.
        if (laps == 0) return oneOf({Brawler, Box});
        if (index == kUpperTiles) return None; // room to come down the step
        if (laps <= 2) return oneOf({None, None, Brawler, Box});
        if (laps <= 5) return oneOf({Brawler, Box, LateBrawler, TwoBoxes, Brawler, Brawler, Banner, None, None});
        return oneOf({Banner, Brawler, Box, LateBrawler, TwoBoxes, Brawler, Brawler, Banner, None, None});
    }
    constexpr int kBoxesUpTheStep = 80;                                                    ///< in a hundred
    // m_iLastTile is still the tile before this one, so this is the upper tile that follows the
    // lower section.
    if (m_iLastTile == kTiles - 1) return m_random(100) < kBoxesUpTheStep ? Box : Brawler; // just up the step
    if (laps <= 2) return oneOf({None, Banner, Brawler, Box, LateBrawler, Brawler, Banner, Banner});
    if (laps <= 5) return oneOf({Banner, Banner, Brawler, Banner, LateBrawler, Banner});
    return oneOf({Banner, Brawler, Box, LateBrawler, TwoBoxes, Brawler, Brawler, Brawler, Banner, Banner, Banner});
}

void RunCourse::layAtTheEnd(int index) {
    Tile& tile = m_arrTile[index];
    // Upper tiles lie at y = -20 and lower ones at -20 - 40 = -60.
    tile.at = {m_arrTile[m_iLastTile].at.x + sizes.tile.width, tile.isLower ? kGroundY - kStepDown : kGroundY};
    Obstacle_controll(drawObstacle(index), tile);
    // This must come last, because both the position and the draw above read the previous end of
    // the track.
    m_iLastTile = index;
}

void RunCourse::Rotate_subway() {
    const bool endIsHidden = m_arrTile[m_iLastTile].at.x > kRulesWidth;
    // The frame is counted ahead of the early return, so calls that lay nothing count too. A
    // section that falls due while the end is in view waits for a later call.
    const bool lowerSectionIsDue = m_iFrameCount++ >= kLowerSectionFrame && !m_hasLowerSection;
    if (!endIsHidden) return;

    // Parked lower tiles are already left of kRecycleX, so they must be left out until their
    // section has been laid.
    for (int i = 0; i < (m_hasLowerSection ? kTiles : kUpperTiles); ++i) {
        if (m_arrTile[i].at.x >= kRecycleX) continue;
        // The second relaying of a tile changes the speed from 3.2 to 2.7 for good.
        if (++m_arrTile[i].laps > 1) m_fScrollSpeed = kLaterScrollSpeed;
        layAtTheEnd(i);
    }
    if (!lowerSectionIsDue) return;
    m_hasLowerSection = true;
    for (int i = kUpperTiles; i < kTiles; ++i) layAtTheEnd(i);
}

void RunCourse::scroll() {
    for (Tile& tile : m_arrTile) tile.at.x -= m_fScrollSpeed;
    for (Box& box : m_arrBox) box.at.x -= m_fScrollSpeed;
    for (Brawler& brawler : m_arrRunner) moveBrawler(brawler);

    const float rushFrom = 200 + 100 / kRulesUnit; // 100 points
    for (Point& banner : m_arrBanner) {
        banner.x -= m_fScrollSpeed;
        // Left of 250 units a banner pulls away from its box: at a scroll speed of 2.7 it moves
        // 9.2 a frame.
        if (banner.x <= rushFrom) banner.x -= kBannerRush;
    }
}

void RunCourse::moveBrawler(Brawler& brawler) const {
    if (brawler.state != Brawler::State::Flying) {
        brawler.at.x -= m_fScrollSpeed;
    } else if (brawler.at.y >= kOutOfSightY) {
        brawler.at += kBrawlerFlight;
        // The spin stops at 95 degrees, as the last step is taken from 90.
        if (brawler.spin <= 90) brawler.spin += 5;
    } else {
        // Taken off, he gets his bottle back: one still on its way to the player goes back into his hand.
        brawler.at = kParked;
        // The state stays Flying until placeBrawler() uses him again, so this branch repeats and
        // holds him at kParked.
        brawler.letGo = false;
        if (brawler.bottle == Brawler::Bottle::Thrown) brawler.bottle = Brawler::Bottle::Held;
    }

    if (brawler.bottle != Brawler::Bottle::Returned) {
        brawler.bottleAt.x -= m_fScrollSpeed;
    } else if (brawler.bottleAt.y >= kOutOfSightY) {
        // The arc's bend is in points.
        const float arc = brawler.arc += 0.44f;
        // The bottle flies right at a growing pace. It climbs for 11 frames, up to an arc of 4.84,
        // and sinks from the 12th on.
        brawler.bottleAt += {arc, 1.3621f * arc - arc * arc * kRulesUnit / 7.17258f};
    } else {
        // Down, it is gone for good unless he has been punched away since.
        brawler.arc = 0;
        brawler.bottleAt = kParked;
        brawler.bottle = brawler.letGo ? Brawler::Bottle::Thrown : Brawler::Bottle::Held;
    }
}

void RunCourse::Bottle_controll(bool mayThrow, bool playerInSight) {
    // The speed is cut to whole points: at a scroll of 3.2, 5.2 * 2 = 10.4 becomes 10, or 5 units.
    // scroll() has already moved the bottle by 3.2, so it covers 8.2 a frame.
    const float bottleSpeed = std::trunc((kThrowSpeed + m_fScrollSpeed) * kRulesUnit) / kRulesUnit;
    for (int i = 0; i < kPoolSize; ++i) {
        Brawler& brawler = m_arrRunner[i];
        // The range runs from 240 to 350 units, both ends left out.
        const bool inRange = brawler.at.x > kRulesWidth / 2 && brawler.at.x < 2 * kRulesWidth / 3 + 30;
        if (mayThrow && inRange && brawlerType(i) == TYPE_DEMO && brawler.state == Brawler::State::Waiting) {
            brawler.state = Brawler::State::Throwing;
        }
        // Leaving on the first pass also stops new throws, because index 0 is not a thrower.
        if (!playerInSight) break;
        if (brawler.bottle == Brawler::Bottle::Held) brawler.bottleAt = brawler.at + kThrowingHand;
        if (brawler.bottle == Brawler::Bottle::Thrown) brawler.bottleAt.x -= bottleSpeed;
    }
}

} // namespace mv::minigames
