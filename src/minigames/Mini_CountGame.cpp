#include "minigames/Mini_CountGame.h"

#include <algorithm>

#include "state/GameData.h"
#include "ui/Puppet.h"

namespace mv::minigames {

namespace {

enum Depth { kGroundZ, kFieldZ, kPanelZ, kButtonZ };

constexpr std::string_view kBallparkSheet = "MyGround_1_";
constexpr std::string_view kGroundFrame = "ground_1_0.png";
constexpr std::string_view kPanelFrame = "mg_1black.png";
constexpr int kButtonsInRow = 5;

/// A frame's size in its sheet, before the interface's scale.
Size sheetSize(std::string_view frame) {
    return pictureSize(frame) * (1 / uiScale());
}

} // namespace

Mini_CountGame::Mini_CountGame()
    : MiniGame(Backdrop::None, Booking::AtEnd),
      m_field(addGroup(*this, {.at = Point{}, .z = kFieldZ})),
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
    // The field is drawn in its own points, shrunk so that the ground spans the window's width.
    const float width = windowSize().width;
    const float ground = sheetSize(kGroundFrame).width;
    const float panel = sheetSize(kPanelFrame).height;
    const float shrink = width / ground / uiScale();
    m_field.setScale(shrink);

    float groundY = panel + 0.5f * panel * (width / ground + 1) + 60 * uiScale() * unit();
    // Never above the panel's top: higher, it would leave a bare black band over the panel, an eighth of the panel's
    // height on a small window and nearly half of it on a wide one.
    groundY = std::min(groundY, panel * uiScale() / shrink);
    addSprite(*this, kGroundFrame,
              {.at = Point{0, groundY * shrink}, .anchor = {0, 0}, .scale = shrink, .z = kGroundZ});

    m_paddock = {.left = 0,
                 .bottom = panel * uiScale() + 150 * unit(),
                 .right = ground * uiScale(),
                 .top = 500 * unit(),
                 .lowestStart = 1.9f * panel * uiScale() + 100 * uiScale(),
                 .unit = unit()};
}

void Mini_CountGame::addPanel() {
    // Stretched only across a window wider than itself, whose corners would otherwise stay black.
    const float stretch = std::max(1.0f, windowSize().width / pictureSize(kPanelFrame).width);
    addSprite(*this, kPanelFrame,
              {.at = onWindow(0.5f, 0), .anchor = kBottomMiddle, .scale = {stretch, 1}, .z = kPanelZ});

    // Two rows of five, the middle one of the upper row in the window's middle.
    const Size box = pictureSize("mg1_numberbox.png");
    const float pitch = box.width + 5 * unit();
    const Point middle{windowCentre().x, 1.5f * box.height + 0.5f * unit()};
    for (int index = 0; index < CountModel::kButtons; ++index) {
        const int row = index / kButtonsInRow;
        const Point at = middle + Point{(index % kButtonsInRow - 2) * pitch, -row * (box.height + 0.5f * unit())};
        Button& button =
            addButton(*this, "mg1_numberbox.png", [this, index] { btCall(index); }, {.at = at, .z = kButtonZ});
        button.withPressedScale(1);
        // The number lies in the middle of its button and grows with it.
        m_arrNumberLabel.push_back(&addLabel(button, "", {.size = 15, .shadow = {}}, {.z = 1}));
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
        const Stroller stroller(game().MyTeam, m_paddock, gameRandom());
        // In the second side's look: the player's own men, in red gloves.
        Puppet& puppet = addPuppet(m_field, {.id = stroller.id, .team = game().MyTeam, .side = 2});
        puppet.hero().m_iAniCode = stroller.gait;
        puppet.hero().m_pShadow->show();
        place(m_arrPlayer.emplace_back(stroller, &puppet));
    }
}

void Mini_CountGame::Char_Ctrl() {
    for (Player& player : m_arrPlayer) {
        player.stroller.Char_Move(m_paddock);
        place(player);
    }
}

void Mini_CountGame::place(const Player& player) {
    const auto& [stroller, puppet] = player;
    puppet->setPosition(stroller.position);
    puppet->setZ(-static_cast<int>(stroller.position.y)); // the lower, the nearer
    puppet->hero().m_ptMoveDelta = stroller.delta;
    if (stroller.delta.x != 0) puppet->hero().m_fFacing = stroller.delta.x > 0 ? 1 : -1;
}

void Mini_CountGame::Next_Round() {
    unloadSheet(kBallparkSheet);
    MiniGame::Next_Round();
}

} // namespace mv::minigames
