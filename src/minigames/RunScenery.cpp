#include "minigames/RunScenery.h"

#include "minigames/Stands.h"
#include "rig/Timeline.h"
#include "state/Characters.h"
#include "state/GameData.h"
#include "ui/Widgets.h"

namespace mv::minigames {

namespace {

// The figures stand a little into the track, which hides their feet.
enum Depth { kStandsZ, kBrawlerZ, kBoxZ = RunScenery::kPlayerZ + 1, kBannerZ, kBottleZ, kTileZ };

struct Block {
    float x;
    std::string_view upperSeats;
    std::string_view lowerSeats;
    float firstWallX; ///< from the first column; a wall laid again stands at it
};

constexpr Block kBlocks[] = {
    {0, "mg1_mg1_chair1.png", "mg1_mg1_chair2.png", 30},
    {450, "mg1_mg1_chair1.png", "mg1_mg1_chair3.png", 10},
    {800, "mg1_mg1_chair3.png", "mg1_mg1_chair2.png", 0},
};
constexpr float kSeatPitch = 53;
constexpr float kStairX = 5 * kSeatPitch + 30; ///< past the first block's last column
constexpr float kStandsLength = 1135;          ///< after which they repeat
constexpr float kStandsGoneX = -400;           ///< a block's seats and wall are all off the window by then
constexpr float kBottleSpin = -20;             ///< degrees a frame, for each unit

int animationOf(RunCourse::Brawler::State state) {
    using enum RunCourse::Brawler::State;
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
    for (const Block& block : kBlocks) {
        Node& stand = addGroup(*this, {.offset = {block.x, 0}, .z = kStandsZ});
        addSeatBlock(stand, block.upperSeats, {0, 480});
        m_walls.push_back(&addSprite(stand, "mg1_mg1_back.png", {.offset = {block.firstWallX, 255}, .anchor = {0, 0}}));
        addSeatBlock(stand, block.lowerSeats, {0, 240});
        m_stands.push_back(&stand);
    }
    m_stands.push_back(
        &addSprite(*this, "mg1_mg1_stair.png", {.offset = {kStairX, 0}, .anchor = {0, 0}, .z = kStandsZ}));
}

void RunScenery::Set_subway() {
    for (Sprite*& tile : m_arrTile) {
        tile = &addSprite(*this, "mg1_mg1_ground.png", {.anchor = {0, 0}, .z = kTileZ});
        addSprite(*tile, "mg1_mg1_wire.png", {.at = Point{}, .offset = {0, 100}, .anchor = {0, 0}, .z = -1});
    }
    for (int i = 0; i < RunCourse::kPoolSize; ++i) {
        m_arrBox[i] = &addSprite(*this, "mg1_mg1_box.png", {.anchor = {0, 0}, .z = kBoxZ});
        m_arrBanner[i] = &addSprite(*this, "mg1_mg1_flag.png", {.anchor = {0, 0}, .z = kBannerZ});

        auto& [figure, bottle] = m_arrRunner[i];
        bottle = &addSprite(*this, "mg1_mg2_bottle.png", {.scale = 0.6f, .z = kBottleZ});
        figure.set_HeroInit(*this, 1, 1, RunCourse::brawlerType(i) - teamType(0), -1, game().MyTeam);
        fitForTheRun(figure, kBrawlerZ);
        figure.m_fFacing = -1;
        arm(figure);
    }
}

void RunScenery::follow() {
    const RunCourse& course = m_run.course();
    Move_Bg();
    for (int i = 0; i < RunCourse::kTiles; ++i) place(*m_arrTile[i], course.m_arrTile[i].at, course.sizes.tile.width);
    for (int i = 0; i < RunCourse::kPoolSize; ++i) {
        place(*m_arrBox[i], course.m_arrBox[i].at, 0);
        place(*m_arrBanner[i], course.m_arrBanner[i], 0);
        showBrawler(i);
    }
}

void RunScenery::Move_Bg() {
    for (size_t i = 0; i < m_stands.size(); ++i) {
        Node& stand = *m_stands[i];
        stand.moveBy(units(-m_run.course().m_fScrollSpeed, 0));
        if (stand.x() >= kStandsGoneX * unit()) continue;
        stand.moveBy(units(kStandsLength, 0));
        if (i < m_walls.size()) m_walls[i]->setX(0);
    }
}

void RunScenery::showBrawler(int index) {
    const RunCourse::Brawler& brawler = m_run.course().m_arrRunner[index];
    auto& [figure, bottle] = m_arrRunner[index];

    place(*bottle, brawler.bottleAt, 0);
    if (brawler.bottle == RunCourse::Brawler::Bottle::Held) bottle->hide();
    bottle->setRotation(bottle->isVisible() ? bottle->rotation() + kBottleSpin * unit() : 0);

    if (const int code = animationOf(brawler.state); code != figure.m_iAniCode) {
        figure.reset_Animation();
        if (code == ACT_WAIT) arm(figure);
        figure.m_iAniCode = code;
    }
    if (!place(*figure.m_pRoot, brawler.at, 0)) return;
    figure.m_pRoot->setRotation(brawler.spin);
    figure.Play_Animation();
    if (figure.m_iHitNow == static_cast<int>(rig::Hit::Release)) m_run.releaseBottle(index);
}

} // namespace mv::minigames
