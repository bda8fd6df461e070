/*
 * Plays the title's intro, then idles and offers either two buttons or a touch prompt, depending
 * on whether a save exists. Two scheduled methods follow each other: playIntro runs until endIntro
 * swaps it for playIdle, and both count in m_frame. A touch can cut the intro short before the
 * logo lands. One shared popup carries the damaged save message and the question before a new
 * game, and the back key's mode has to follow its opening and closing.
 */
#include "app/MainTitleScene.h"

#include "app/Startup.h"
#include "app/TitleFigure.h"
#include "state/GameData.h"
#include "state/SaveFolder.h"
#include "ui/Backdrops.h"
#include "ui/Popup.h"

namespace mv::app {

namespace {

// Frames of the intro.
constexpr int kLogoLands = 45;
constexpr int kQuakeEnds = 55;
// Leaves 20 frames of calm after the quake before the idle loop takes over.
constexpr int kIntroEnds = 75;

constexpr float kQuakeUnits = 10;
constexpr int kBlinkStep = 5;
constexpr Point kWaysIn{0, -126};

} // namespace

// The figure and the logo are children of m_stage, so m_stage must be declared before them in the
// class. The prompt and the buttons hang on the scene itself and stay still in the quake.
MainTitleScene::MainTitleScene()
    : Screen(BACK_MODE_HOST),
      m_hasSave(saveFolder().hasSave()),
      m_stage(add<Layer>(1)),
      m_figure(m_stage.add<TitleFigure>(0)),
      m_logo(addSprite(m_stage, "tu-logo.png", {.offset = {0, -38}, .z = 1, .visible = false})),
      m_prompt(addSprite(*this, "mt-touch.png", {.offset = kWaysIn, .z = 2, .visible = false})),
      m_buttons(addGroup(*this, {.offset = kWaysIn, .z = 2, .visible = false})),
      m_popup(add<MessagePopup>(3, PopupLook{.tint = kWhite, .dim = {200}})) {
    followDeviceLanguage();
    addBallpark(*this);
    addDimmer(*this, 0, 70);
    addRays(*this, {.offset = {0, 20}, .scale = 5});
    addButton(m_buttons, "mt-start-bt.png", [this] { New_Game(); }, {.offset = {-72, 0}});
    addButton(m_buttons, "mt-load-bt.png", [this] { Load_Game(); }, {.offset = {72, 0}});
    if (isKorean()) {
        // It comes in a size for every factor.
        addPicture(*this, Name("12old-{}.png", static_cast<int>(unit())),
                   {.at = onWindow(1, 1), .anchor = {1, 1}, .scale = 1 / uiScale(), .z = 10000});
    }

    reportDamagedSave();
    schedule(&MainTitleScene::playIntro);
}

void MainTitleScene::playIntro() {
    m_figure.assemble(m_frame);
    if (m_frame == kLogoLands) {
        audio().playEffect("title-bomb.mp3");
        audio().playMusic("bgm-title.mp3", Audio::Repeat::Loop);
        m_logo.show();
    }
    const bool quaking = m_frame >= kLogoLands && m_frame < kQuakeEnds;
    // Odd and even frames push to opposite sides: frame 45 gives -10 units, frame 46 gives +10,
    // and from frame 55 the stage is back at 0.
    m_stage.setX(quaking ? (m_frame % 2 == 0 ? 1 : -1) * kQuakeUnits * unit() : 0);
    if (m_frame++ == kIntroEnds) endIntro();
}

void MainTitleScene::endIntro() {
    // playIdle counts its sway from zero in the same counter.
    m_frame = 0;
    unschedule(&MainTitleScene::playIntro);
    schedule(&MainTitleScene::playIdle);
}

void MainTitleScene::playIdle() {
    m_figure.sway(m_frame);
    m_prompt.setOpacity(m_prompt.opacity() + kBlinkStep);
    // The ways in first appear after one full sway when the intro was watched to its end. Later
    // rounds set the same visibility again.
    if (++m_frame < TitleFigure::kSwayFrames) return;
    m_frame = 0;
    offerWaysIn();
}

void MainTitleScene::offerWaysIn() {
    m_buttons.setVisible(m_hasSave);
    m_prompt.setVisible(!m_hasSave);
}

// With the prompt showing, a touch starts a new game. Otherwise it matters only while the logo is
// hidden; between the logo's landing and the prompt it does nothing.
void MainTitleScene::touchesEnded(Touches) {
    if (m_prompt.isVisible()) {
        New_Game2();
    } else if (!m_logo.isVisible()) {
        // A skipped intro skips its bang and the music that comes with it.
        if (!m_hasSave) game().betCnt = 0;
        m_logo.show();
        offerWaysIn();
        endIntro();
    }
}

void MainTitleScene::reportDamagedSave() {
    // Clears the name as it reads it, so the message comes up once and not on each return to the
    // title.
    const std::string file = std::exchange(game().damagedSaveFile, {});
    if (file.empty()) return;
    setBackKeyMode(BACK_MODE_GAME);
    m_popup.refuse({fmt::format("세이브가 손상됐다.\n{}", file), fmt::format("THE SAVE IS DAMAGED\n{}", file)},
                   [this] { closePopup(); });
}

void MainTitleScene::New_Game() {
    if (m_popup.isOpen()) return;
    audio().playEffect("button.mp3");
    setBackKeyMode(BACK_MODE_GAME);
    m_popup.say({.text = {"세이브 삭제한다.\n괜찮냐?", "DELETE SAVE\nARE YOU SURE?"},
                 .buttons = Message::Buttons::OkAndNo,
                 .entrance = Entrance::Pulse,
                 .onOk = [this] { startAfresh(); },
                 .onNo = [this] { closePopup(); }});
}

// Needs no question, since the prompt is shown only when there is no save to lose.
void MainTitleScene::New_Game2() {
    if (m_popup.isOpen()) return;
    audio().playEffect("button.mp3");
    startAfresh();
}

void MainTitleScene::startAfresh() {
    audio().playEffect("touch-start.mp3");
    openScreen(route::TeamSelectScene);
}

void MainTitleScene::Load_Game() {
    // The buttons stay in place under an open popup, so each way in checks for it first.
    if (m_popup.isOpen()) return;
    game().tutorialStage = TUTORIAL_OFF;
    audio().playEffect("button.mp3");
    audio().playEffect("touch-start.mp3");
    audio().stopMusic();
    close_Door([this] {
        setBackKeyMode(BACK_MODE_GAME);
        openScreen(route::SaveLoadScene);
    });
}

// Hands the back key to the host again, undoing the mode set when the popup opened.
void MainTitleScene::closePopup() {
    m_popup.close();
    audio().playEffect("touch-start.mp3");
    setBackKeyMode(BACK_MODE_HOST);
}

void MainTitleScene::BackPressed() {
    if (m_popup.isOpen()) closePopup();
}

} // namespace mv::app
