#include "minigames/Mini_CountGame.h"

#include <algorithm>

#include "state/GameData.h"
#include "ui/Puppet.h"

namespace mv::minigames {

namespace {

enum Depth { kGroundZ, kFieldZ, kPanelZ };

constexpr std::string_view kBallparkSheet = "MyGround_1_";
constexpr int kButtonsInRow = 5;
constexpr int kShadowOpacity = 85;
/// How much of the field must fit under the window's top edge, for the heads of those at the back to show.
constexpr float kFieldHeight = 660;

} // namespace

Mini_CountGame::Mini_CountGame()
    : MiniGame(Backdrop::None, Booking::AtEnd),
      m_field(addGroup(*this, {.z = kFieldZ})),
      m_gauge(addGauge(50, {}, "mg1_mg2_gauge.png", 3 * unit())) {
    // The clock stands on the gauge's foot.
    m_gauge.addClock((pictureSize("mg1_time.png").height - pictureSize("mg1_mg2_gauge_frame.png").height) / 2 / unit());
    addScorePlate();
    addBallpark();
    addPanel();
    schedule(&Mini_CountGame::Char_Ctrl);
    schedule(&Mini_CountGame::Mini_Ctrl);
}

void Mini_CountGame::addBallpark() {
    loadSheet(kBallparkSheet);
    const Size window = windowSize();
    const Point panelTop{0, pictureSize("mg_1black.png").height};
    const float spanning = window.width / pictureSize("ground_1_0.png").width;
    addSprite(*this, "ground_1_0.png", {.at = panelTop, .anchor = {}, .scale = spanning, .z = kGroundZ});

    const float scale = std::min(spanning, window.height / (kFieldHeight * unit()));
    m_field.setScale(scale);
    m_field.setPosition((window.width - Stroller::kField.width * unit() * scale) / 2, 0);
}

void Mini_CountGame::addPanel() {
    const Size panel = pictureSize("mg_1black.png");
    Node& middle = addGroup(*this, {.at = Point{windowCentre().x, panel.height / 2}, .z = kPanelZ});
    addSprite(middle, "mg_1black.png", {.scale = {windowSize().width / panel.width, 1}});

    const Size box = pictureSize("mg1_numberbox.png") * (1 / unit());
    for (int index = 0; index < CountModel::kButtons; ++index) {
        const int row = index / kButtonsInRow;
        const Point offset{(index % kButtonsInRow - 2) * (box.width + 5), (0.5f - row) * (box.height + 1) - 2};
        Button& button = addButton(middle, "mg1_numberbox.png", [this, index] { btCall(index); }, {.offset = offset});
        m_arrNumberLabel.push_back(button.withCaption("", {.size = 26}).caption());
    }
}

void Mini_CountGame::Mini_Ctrl() {
    const CountModel::Event event = m_model.step(gameRandom());
    m_gauge.setFill(m_model.timeLeft());
    if (event == CountModel::Event::NewRound) {
        audio().playEffect("menu-roulette.mp3");
        showRound();
    } else if (event == CountModel::Event::TimeUp) {
        unschedule(&Mini_CountGame::Mini_Ctrl);
        End();
    }
}

void Mini_CountGame::btCall(int button) {
    if (m_model.isTimeUp()) return;
    const bool isRight = m_model.answer(button, gameRandom());
    audio().playEffect(isRight ? "recover.mp3" : "resin-throw.mp3");
    if (isRight) setScore(score() + 1);
    showRound();
}

void Mini_CountGame::showRound() {
    for (int button = 0; button < CountModel::kButtons; ++button) {
        m_arrNumberLabel[button]->setText(m_model.numbers()[button]);
        m_arrNumberLabel[button]->setVisible(m_model.numbers()[button] != CountModel::kBlank);
    }

    m_field.removeAllChildren();
    m_arrPlayer.clear();
    for (int head = 0; head < m_model.headCount(); ++head) {
        const Stroller stroller(game().MyTeam, 1 / unit(), gameRandom()); // their speeds are in points
        Puppet& puppet = addPuppet(m_field, {.id = stroller.id, .team = game().MyTeam, .side = 2});
        puppet.hero().m_iAniCode = stroller.gait;
        puppet.hero().m_pShadow->show();
        puppet.hero().m_pShadow->setOpacity(kShadowOpacity);
        place(m_arrPlayer.emplace_back(stroller, &puppet));
    }
}

void Mini_CountGame::Char_Ctrl() {
    for (Player& player : m_arrPlayer) {
        player.stroller.Char_Move();
        place(player);
    }
}

void Mini_CountGame::place(const Player& player) {
    const auto& [stroller, puppet] = player;
    puppet->setPosition(stroller.position * unit());
    puppet->setZ(-static_cast<int>(stroller.position.y));
    puppet->hero().m_ptMoveDelta = stroller.delta * unit();
    if (stroller.delta.x != 0) puppet->hero().m_fFacing = stroller.delta.x > 0 ? 1 : -1;
}

void Mini_CountGame::Next_Round() {
    unloadSheet(kBallparkSheet);
    MiniGame::Next_Round();
}

} // namespace mv::minigames
