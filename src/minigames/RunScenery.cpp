/*
 * Draws the run: stands that scroll in the background, and a picture or figure for every slot of
 * the course's pools. All nodes are made once, and slot i here always shows slot i of the course.
 * follow() copies the model's positions onto them and hides what is far off, while Move_Bg() moves
 * the stands by itself and sends them round. One thing flows back to the model: when a brawler's
 * animation reaches its release, showBrawler() tells the run to let the bottle go.
 */
#include "minigames/RunScenery.h"

#include "minigames/Stands.h"
#include "rig/Timeline.h"
#include "state/Characters.h"
#include "state/GameData.h"
#include "ui/Widgets.h"

namespace mv::minigames {

namespace {

// The figures stand a little into the track, which hides their feet.
// The brawlers are drawn over the runner, and the course over them all.
enum Depth { kStandsZ, kBrawlerZ = RunScenery::kPlayerZ + 1, kBoxZ, kBannerZ, kBottleZ, kTileZ };

struct Block {
    std::string_view upperSeats;
    std::string_view lowerSeats;
    Point wall; ///< its lower left corner
};

constexpr Block kBlocks[] = {
    {"mg1_mg1_chair1.png", "mg1_mg1_chair2.png", {30, 255}},
    {"mg1_mg1_chair1.png", "mg1_mg1_chair3.png", {460, 255}},
    {"mg1_mg1_chair3.png", "mg1_mg1_chair2.png", {800, 255}},
};
enum StandDepth { kUpperSeatsZ = -3, kFirstWallZ = -2, kLowerSeatsZ = -1 };
constexpr float kSeatPitch = 53;
constexpr float kLastColumn = 5 * kSeatPitch; ///< from a group's first column
constexpr float kUpperRowY = 480;
constexpr float kLowerRowY = 240;
constexpr float kStairBesideSeats = 30;
constexpr float kSecondBlockPastStair = 155;
constexpr float kThirdBlockX = 800;
constexpr float kSeatsLaidAgainX = 850;
constexpr float kSeatsGoneX = -20;
constexpr float kWallGoneX = -20;
constexpr float kStairGoneX = -100;
constexpr float kBottleSpin = -20; ///< degrees a frame, for each unit

int animationOf(RunCourse::Brawler::State state) {
    using enum RunCourse::Brawler::State;
    // A brawler who has flown off stays Flying until the course places him again, so his figure
    // returns to ACT_WAIT only then.
    if (state == Throwing) return ATK_RIGHT_THROW;
    return state == Flying ? ACT_FLY : ACT_WAIT;
}

void arm(aniHero& figure) {
    if (figure.m_iType == TYPE_DEMO) figure.getObject(OBJ_FIRE_BOTTLE, 1, 1);
}

/// Most of the course is far from the window, and need not be drawn.
bool place(Node& node, Point at, float width) {
    constexpr float kMargin = 100;
    node.setPosition(at * unit());
    // The width keeps a tile drawn until its right edge is 100 units out on the left. Parked
    // things, at -1000, are hidden.
    node.setVisible(at.x + width > -kMargin && node.x() < windowSize().width + kMargin * unit());
    return node.isVisible();
}

} // namespace

void fitForTheRun(aniHero& figure, int z) {
    figure.m_pBatchNode->setZ(z);
    figure.m_pShadow->hide();
    figure.m_fScale = 0.8f;
}

RunScenery::RunScenery(RunModel& run) : m_run(run) {
    SetBg();
    Set_subway();
}

void RunScenery::SetBg() {
    Node& stands = addGroup(*this, {.at = Point{}, .z = kStandsZ});
    float firstColumn = 0;
    for (size_t block = 0; block < std::size(kBlocks); ++block) {
        const Block& seats = kBlocks[block];
        // Upper seats take the even slots and lower seats the odd ones. Move_Bg() relies on this
        // to find a wall's group and the stair's.
        m_seatGroups[2 * block] =
            &addSeatBlock(stands, seats.upperSeats, {firstColumn, kUpperRowY}, kSeatPitch, kUpperSeatsZ);
        m_walls[block] =
            &addSprite(stands, "mg1_mg1_back.png",
                       {.offset = seats.wall, .anchor = {0, 0}, .z = block == 0 ? kFirstWallZ : kLowerSeatsZ});
        m_seatGroups[2 * block + 1] =
            &addSeatBlock(stands, seats.lowerSeats, {firstColumn, kLowerRowY}, kSeatPitch, kLowerSeatsZ);
        if (block == 0) {
            m_stair = &addSprite(stands, "mg1_mg1_stair.png",
                                 {.offset = {kLastColumn + kStairBesideSeats, 0}, .anchor = {0, 0}, .z = kLowerSeatsZ});
            // The stair is offset by 5 * 53 + 30 = 295 units, and the second block starts 155
            // beyond it. x() is in points, so it is brought back to units first.
            firstColumn = m_stair->x() / unit() + kSecondBlockPastStair;
        } else {
            firstColumn = kThirdBlockX;
        }
    }
}

void RunScenery::Set_subway() {
    for (Sprite*& tile : m_arrTile) {
        tile = &addSprite(*this, "mg1_mg1_ground.png", {.anchor = {0, 0}, .z = kTileZ});
        // As the tile's child, the wire moves with it and needs no placing of its own.
        addSprite(*tile, "mg1_mg1_wire.png", {.at = Point{}, .offset = {0, 100}, .anchor = {0, 0}, .z = -1});
    }
    for (int i = 0; i < RunCourse::kPoolSize; ++i) {
        m_arrBox[i] = &addSprite(*this, "mg1_mg1_box.png", {.anchor = {0, 0}, .z = kBoxZ});
        m_arrBanner[i] = &addSprite(*this, "mg1_mg1_flag.png", {.anchor = {0, 0}, .z = kBannerZ});

        auto& [figure, bottle] = m_arrRunner[i];
        bottle = &addSprite(*this, "mg1_mg2_bottle.png", {.scale = 0.6f, .z = kBottleZ});
        // The type must come from brawlerType(), by which the course also chooses who throws.
        // Otherwise a figure without a bottle could be told to throw.
        figure.set_HeroInit(*this, 1, 1, RunCourse::brawlerType(i) - teamType(0), -1, game().MyTeam);
        fitForTheRun(figure, kBrawlerZ);
        figure.m_fFacing = -1;
        arm(figure);
    }
}

void RunScenery::follow() {
    const RunCourse& course = m_run.course();
    for (int i = 0; i < RunCourse::kTiles; ++i) place(*m_arrTile[i], course.m_arrTile[i].at, course.sizes.tile.width);
    for (int i = 0; i < RunCourse::kPoolSize; ++i) {
        place(*m_arrBox[i], course.m_arrBox[i].at, 0);
        place(*m_arrBanner[i], course.m_arrBanner[i], 0);
        showBrawler(i);
    }
}

void RunScenery::Move_Bg() {
    // The stands take the course's own speed, so they slow down together with the track.
    const float scroll = -m_run.course().m_fScrollSpeed * unit();
    for (Node* group : m_seatGroups) group->moveBy({scroll, 0});
    for (Sprite* wall : m_walls) wall->moveBy({scroll, 0});
    m_stair->moveBy({scroll, 0});

    for (Node* group : m_seatGroups) {
        // A group goes round when its last column is 20 units past the edge, which is when its
        // first column is left of -285.
        if (group->x() + kLastColumn * unit() < kSeatsGoneX * unit()) group->setX(kSeatsLaidAgainX * unit());
    }
    // A wall goes round to its block's second seat, the first column's second row.
    for (size_t block = 0; block < m_walls.size(); ++block) {
        Sprite& wall = *m_walls[block];
        // This runs after the seats have gone round, so a wall takes its group's position of this
        // frame and not the old one.
        if (wall.x() + wall.width() * wall.scaleX() < kWallGoneX * unit()) wall.setX(m_seatGroups[2 * block]->x());
    }
    if (m_stair->x() < kStairGoneX * unit()) {
        // This is the gap of 295 units that SetBg() left between the first block's lower seats and
        // the stair.
        m_stair->setPosition({m_seatGroups[1]->x() + (kLastColumn + kStairBesideSeats) * unit(), 0});
    }
}

void RunScenery::showBrawler(int index) {
    const RunCourse::Brawler& brawler = m_run.course().m_arrRunner[index];
    auto& [figure, bottle] = m_arrRunner[index];

    place(*bottle, brawler.bottleAt, 0);
    // place() may just have shown the bottle, so hiding one that is still in the hand has to come
    // after it.
    if (brawler.bottle == RunCourse::Brawler::Bottle::Held) bottle->hide();
    // A hidden bottle is turned back to 0, so each flight starts from the same angle.
    bottle->setRotation(bottle->isVisible() ? bottle->rotation() + kBottleSpin * unit() : 0);

    // The animation is restarted only on a change of state; doing it every frame would hold the
    // figure at its beginning.
    if (const int code = animationOf(brawler.state); code != figure.m_iAniCode) {
        figure.reset_Animation();
        // Back to waiting means that he has been placed afresh, so a thrower takes up a bottle
        // again.
        if (code == ACT_WAIT) arm(figure);
        figure.m_iAniCode = code;
    }
    // An unseen figure does not play, so a thrower too far outside the window never reaches his
    // release. The change of animation above is made all the same.
    if (!place(*figure.m_pRoot, brawler.at, 0)) return;
    figure.m_pRoot->setRotation(brawler.spin);
    figure.Play_Animation();
    // The hit is read after Play_Animation(), which moves the figure on. The bottle itself starts
    // to move in the run's next step.
    if (figure.m_iHitNow == static_cast<int>(rig::Hit::Release)) m_run.releaseBottle(index);
}

} // namespace mv::minigames
