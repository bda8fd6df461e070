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

constexpr float kPanelFoot = 10;      ///< from the window's bottom edge
constexpr float kPuppetScale = 0.66f; ///< at 0.9 our tall figures' heads would cover the name above them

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

constexpr float kNextFoot = 5; ///< NEXT's, STATUS's and RANK's, from the window's bottom edge

/// The panel's middle, in units from the middle of the window.
Point panelPlace() {
    const float panelHeight = pictureUnits("re-minigame_1.png").height;
    // Ten units up, the panel's foot would lie under NEXT, and STATUS over the stand: it rises until NEXT clears it.
    const float foot = std::max(kPanelFoot, kNextFoot + pictureUnits("re-next.png").height);
    return {0, foot + panelHeight / 2 - windowSize().height / unit() / 2};
}

/// The rays turn 20 units above the panel's middle, the word stands 12 units under the plate's top and each star's glow
/// 5 units under the star's middle. NEXT stands on the floor, STATUS and RANK a NEXT's width to either side. The stars
/// stand side by side at their natural size, and the buttons wait a beat after the third.
ResultScreen::Layout screenLayout() {
    const Size next = pictureUnits("re-next.png");
    const float sideY = pictureUnits("ui-sc_status.png").height / 2 + kNextFoot;
    return {.rays = panelPlace() + Point{0, 20},
            .titleUnderPlateTop = 12,
            .starGlow = {0, -5},
            .buttonsFollowThirdStar = false,
            .next = {0, next.height / 2 + kNextFoot},
            .status = {-next.width, sideY},
            .rank = {next.width, sideY}};
}

/// The money plate hangs over the score plate's foot, 10 units in from its middle and over it; the best plate stands
/// beside the score plate, which tucked under it would cover its caption. The figures have their own sizes.
ScoreBoard::Layout boardLayout() {
    const Size moneyPlate = pictureUnits("re-gold_back.png");
    const float money = moneyPlate.width;
    const Size score = pictureUnits("re-score.png");
    const Size best = pictureUnits("re-yourbest.png");
    const Size sign = pictureUnits("re-best.png");
    // Stamped on our score plate's left end, the sign would hide its caption: it keeps that distance from the plate's
    // end instead of its middle. A third of the plate up from its foot it would lie on the player's name; its own foot
    // stands 10 units above the plate's middle.
    const Point bestSign{-score.width / 2 - sign.width * 10 / 11, 10 + sign.height / 2};
    return {.money = {.offset = {moneyPlate.width / 2 - 10, -score.height / 2 - moneyPlate.height / 2 + 10}, .z = 2},
            .scoreFigure = {0, score.height * 2 / 3 - 3 - score.height / 2},
            .bestFigure = {best.width / 2 - 11, best.height * 2 / 3 - 1 - best.height / 2},
            .bestSize = 10,
            .goldIcon = -money / 2,
            .jewelIcon = 0,
            .iconScale = 0.5f,
            .purseGap = 21,
            .purseSize = 10,
            .bestSign = bestSign,
            .bestSignScale = 4,
            .pace = aNinetiethAFrame};
}

constexpr float kFillStart = 1;          ///< from the bar's own origin, its frame's left end
constexpr float kBarX = 15 - kFillStart; ///< the fill starts 15 units right of the panel's middle

/// The bars hang three bar heights apart from just above the panel's middle, 15 units right of it.
LevelBar& addBar(Node& panel, std::string_view fill, std::string_view icon, int row) {
    const Size bar = pictureUnits("ui-lv1.png");
    LevelBar& level = panel.add<LevelBar>(
        7, fill, icon, 1,
        LevelBar::Marks{.amount = 6, .level = 8, .amountRight = bar.width - 2, .levelLeft = bar.width + 4, .iconX = 1});
    level.setPosition(units(kBarX, bar.height / 2 + 5 - 3 * bar.height * static_cast<float>(row)));
    level.setFirstLevelPrefix("lv.");
    return level;
}

/// A box that points at the bar and stays. It ends where the fill starts, over the left of the icon.
void start_Dialog(Node& bar) {
    Node& box = addGroup(bar, {.offset = {kFillStart, 0}, .scale = 0, .z = 3});
    Sprite& picture = addSprite(box, "re-newbox.png", {.anchor = {1, 0}});
    // Its size is in the box's points, not units: twenty on the finer windows; it and its raise grow with the box.
    addLabel(picture, "LV+", {.size = (unit() < 2 ? 10 : 20) * uiScale() / unit()}, {.offset = {0, 3 * uiScale()}});
    box.run(act::sequence({act::scaleTo(0.1f, 1.2f), act::scaleTo(0.1f, 1)}));
}

} // namespace

MiniResultScene::MiniResultScene() : ResultScreen(screenLayout()), m_session(sessionOf(game().NextScene)) {
    seedRandomFromClock();
    audio().playMusic("bgm-score.mp3", Audio::Repeat::Once);

    const PlayerStrt_ before = trainedPlayer();
    const int goldBefore = game().MyGold;
    const Reward reward = Calc_Result(game(), gameRandom(), m_session);
    Save_Data(game(), gameRandom(), m_session, reward);
    if (isEveryoneAtTheTop(game())) host().showachi(ACHI_ALL_MAX_LEVEL);
    m_Player = trainedPlayer();

    announce(reward.grade > 0 ? "GOOD!" : "BAD!", reward.grade);
    Node& panel = addGroup(stage(), {.offset = panelPlace(), .z = 5});
    addSprite(panel, "re-minigame_1.png");
    addScoreBoard(panel, reward, goldBefore);
    addPlayer(panel, reward.grade);
    addBars(panel, before, reward);
    offerPopups<notices::RankLayer, team::StatsLayer>();
}

void MiniResultScene::addScoreBoard(Node& panel, const Reward& reward, int goldBefore) {
    m_scoreBoard = &panel.add<ScoreBoard>(1,
                                          ScoreBoard::Figures{.score = {0, reward.points},
                                                              .gold = {goldBefore, reward.gold},
                                                              .jewels = {game().MyJewel},
                                                              .best = game().miniBest},
                                          boardLayout());
    // Its foot stands on the panel's top edge: 5 units over a plate's height above the middle, it would lie half
    // under our taller panel.
    const Size panelSize = pictureUnits("re-minigame_1.png");
    const Size score = pictureUnits("re-score.png");
    m_scoreBoard->setPosition(units(0, panelSize.height / 2 + score.height / 2));
    m_scoreBoard->onNewBest = [](int points) { game().miniBest = points; };
    m_scoreBoard->stampBestOn(stage(), kStarZ + 5); // over the stars

    // The training's title stands 27 units under the money plate, which hangs from the score plate's foot.
    const float moneyY = panelSize.height / 2 - pictureUnits("re-gold_back.png").height / 2 + 10;
    const Size picture = pictureUnits(m_session.plainPicture()) * 0.2f;
    const Point title{85, moneyY - 27};
    addLabel(panel, fmt::format("{} LV{}", m_session.facility().name, m_session.level()), {.size = 10},
             {.offset = title, .z = 6});
    const float pictureX = title.x - 2.3f * picture.width + 6;
    addSprite(panel, m_session.plainPicture(), {.offset = {pictureX, title.y}, .scale = 0.2f, .z = 6});
}

void MiniResultScene::addPlayer(Node& panel, int grade) {
    const int id = m_Player.name;
    const Size size = pictureUnits("re-minigame_1.png");
    addSprite(panel, "ui-base.png", {.offset = {-size.width / 3.5f, -size.height / 3}, .z = 6});
    // Her towering hair would reach past the others' mark, so she stands a step lower and to the right.
    const Point stand{-size.width / 3.3f, -size.height / 3};
    const Point offset = isRiotRita(id) ? stand + Point{10, -10} : stand;
    addPuppet(panel, {.id = id, .team = game().MyTeam, .level = m_Player.lv},
              {.offset = offset, .scale = kPuppetScale, .z = 30})
        .hero()
        .m_iAniCode = choosePose(id, grade);
    const Size icon = pictureUnits(positionBadge(id));
    const Point badge{-size.width / 2 + icon.width, size.height / 2 - icon.height - 6};
    addSprite(panel, positionBadge(id), {.offset = badge, .z = 6});
    // Level with the badge's middle, the name lies where the cheering gloves reach; it stands above the badge's top.
    addLabel(panel, Get_Player_String_Name(game().MyTeam, id), {.size = 10},
             {.offset = {badge.x + 2.5f * icon.width, badge.y + icon.height / 2 + 4}, .z = 6});
}

void MiniResultScene::addBars(Node& panel, const PlayerStrt_& before, const Reward& reward) {
    LevelBar& level = addBar(panel, "ui-lv1.png", "ui-Levelicon.png", 0);
    LevelBar& stat = addBar(panel, m_session.facility().bar, m_session.facility().icon, 1);
    LevelBar& condition = addBar(panel, "ui-Condition.png", "ui-hearticon.png", 2);

    const auto showCondition = [this, &condition](int playerLevel, std::string_view prefix = "Lv.") {
        condition.setAmount(m_Player.condition, MAX_CONDITION(playerLevel));
        condition.setLevel(playerLevel, prefix);
    };
    showCondition(before.lv, "lv.");

    level.countUp(before.lv, before.lv_xp, reward.playerXp, MAX_XP_PLAYER, aNinetiethAFrame);
    level.onLevelUp = [&level, showCondition](int playerLevel) {
        start_Dialog(level);
        showCondition(playerLevel);
    };

    const StatProgress trained = trainedProgress(before, m_session);
    stat.countUp(
        trained.lv, trained.xp, reward.statXp, [this](int lv) { return Calc_Max_Xp(m_session, lv); }, aNinetiethAFrame);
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
