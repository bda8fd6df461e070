#include "training/MiniResultScene.h"

#include <fmt/format.h>

#include "notices/RankLayer.h"
#include "state/Characters.h"
#include "state/Growth.h"
#include "state/Levels.h"
#include "state/Names.h"
#include "team/StatsLayer.h"
#include "ui/Puppet.h"

namespace mv::training {

namespace {

constexpr float kPlayerX = -122;
constexpr float kBarsX = 4;

PlayerStrt_ trainedPlayer() {
    return game().GetPlayerInfo(game().MyTeam, game().TrainPlayerId);
}

bool isRiotRita(int id) {
    return characterType(id, game().MyTeam) == TYPE_MERCENARY_6;
}

int choosePose(int id, int grade) {
    if (grade > 0) return random(2) == 1 ? int{ACT_IDLE_EVENT} : int{ATK_HURRAY_DANCE};
    const int pose = ACT_FAIL_1 + random(3);
    return isRiotRita(id) ? ACT_FAIL_2 : pose; // the others ruin her hair
}

LevelBar& addBar(Node& panel, std::string_view fill, std::string_view icon, float y) {
    LevelBar& bar = panel.add<LevelBar>(1, fill, icon, 1.7f, LevelBar::TextSizes{.amount = 6, .level = 8});
    bar.setPosition(units(kBarsX, y));
    bar.setFirstLevelPrefix("lv.");
    return bar;
}

/// A box that points at the bar and stays.
void start_Dialog(Node& bar) {
    Node& box = addGroup(bar, {.offset = {-16, 0}, .scale = 0, .z = 3});
    Sprite& picture = addSprite(box, "re-newbox.png", {.anchor = {1, 0.25f}});
    // Its size is in points, not units: twenty on the finer windows.
    addLabel(picture, "LV+", {.size = (unit() < 2 ? 10 : 20) / unit()}, {.offset = {0, 3}});
    box.run(act::sequence({act::scaleTo(0.1f, 1.2f), act::scaleTo(0.1f, 1)}));
}

/// NEXT stands 5 units above the bottom, STATUS and RANK one NEXT's width to either side.
ResultScreen::ButtonPlaces buttonPlaces() {
    const Size next = pictureUnits("re-next.png");
    const float sideY = pictureUnits("ui-sc_status.png").height / 2 + 5;
    return {.next = {0, next.height / 2 + 5}, .status = {-next.width, sideY}, .rank = {next.width, sideY}};
}

} // namespace

MiniResultScene::MiniResultScene() : ResultScreen(buttonPlaces()), m_session(sessionOf(game().NextScene)) {
    seedRandomFromClock();
    audio().playMusic("bgm-score.mp3", Audio::Repeat::Once);

    const PlayerStrt_ before = trainedPlayer();
    const int goldBefore = game().MyGold;
    const Reward reward = Calc_Result(game(), gameRandom(), m_session);
    Save_Data(game(), gameRandom(), m_session, reward);
    if (isEveryoneAtTheTop(game())) host().showachi(ACHI_ALL_MAX_LEVEL);
    m_Player = trainedPlayer();

    announce(reward.grade > 0 ? "GOOD!" : "BAD!", reward.grade);
    addScoreBoard(reward, goldBefore);
    Node& panel = addGroup(stage(), {.offset = {0, -41}});
    addSprite(panel, "re-minigame_1.png");
    addSprite(panel, m_session.picture(), {.offset = {kBarsX + 8, 41}, .scale = 0.2f});
    addLabel(panel, fmt::format("{} LV{}", m_session.facility().name, m_session.level()), {.size = 10},
             {.offset = {kBarsX + 40, 41}, .anchor = kLeftMiddle});
    addPlayer(panel, reward.grade);
    addBars(panel, before, reward);
    offerPopups<notices::RankLayer, team::StatsLayer>();
}

void MiniResultScene::addScoreBoard(const Reward& reward, int goldBefore) {
    m_scoreBoard = &stage().add<ScoreBoard>(0, ScoreBoard::Figures{.score = {0, reward.points},
                                                                   .gold = {goldBefore, reward.gold},
                                                                   .jewels = {game().MyJewel},
                                                                   .best = game().miniBest});
    m_scoreBoard->setPosition(units(0, 51));
    m_scoreBoard->onNewBest = [](int points) { game().miniBest = points; };
}

void MiniResultScene::addPlayer(Node& panel, int grade) {
    const int id = m_Player.name;
    addSprite(panel, "ui-base.png", {.offset = {kPlayerX, -34}});
    // Her towering hair would reach past the others' mark, so she stands a step lower and to the right.
    const Point offset = isRiotRita(id) ? Point{kPlayerX + 10, -44} : Point{kPlayerX, -34};
    addPuppet(panel, {.id = id, .team = game().MyTeam, .level = m_Player.lv},
              {.offset = offset, .scale = 0.66f, .z = 2})
        .hero()
        .m_iAniCode = choosePose(id, grade);
    addSprite(panel, positionBadge(id), {.offset = {kPlayerX - 52, -52}, .z = 3});
    addLabel(panel, Get_Player_String_Name(game().MyTeam, id), {.size = 10, .fit = {84, 0}},
             {.offset = {kPlayerX + 4, -53}, .z = 3});
}

void MiniResultScene::addBars(Node& panel, const PlayerStrt_& before, const Reward& reward) {
    LevelBar& level = addBar(panel, "ui-lv1.png", "ui-Levelicon.png", 6);
    LevelBar& stat = addBar(panel, m_session.facility().bar, m_session.facility().icon, -19);
    LevelBar& condition = addBar(panel, "ui-Condition.png", "ui-hearticon.png", -44);

    const auto showCondition = [this, &condition](int playerLevel, std::string_view prefix = "Lv.") {
        condition.setAmount(m_Player.condition, MAX_CONDITION(playerLevel));
        condition.setLevel(playerLevel, prefix);
    };
    showCondition(before.lv, "lv.");

    level.countUp(before.lv, before.lv_xp, reward.playerXp, MAX_XP_PLAYER);
    level.onLevelUp = [&level, showCondition](int playerLevel) {
        start_Dialog(level);
        showCondition(playerLevel);
    };

    const StatProgress trained = trainedProgress(before, m_session);
    stat.countUp(trained.lv, trained.xp, reward.statXp, [this](int lv) { return Calc_Max_Xp(m_session, lv); });
    stat.onLevelUp = [&stat](int) { start_Dialog(stat); };
}

void MiniResultScene::start_Next() {
    if (!m_scoreBoard->isDone()) return;
    game().NextScene = SCENE_MAIN_MENU;
    audio().playEffect("button.mp3");
    close_Door([] {
        unloadSheet("tr-sheet-");
        host().startInterstil();
        openScreen(route::BridgeScene);
    });
}

} // namespace mv::training
