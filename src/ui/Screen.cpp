/*
 * Takes a screen from its entry into a scene to its departure. Siblings made before the screen has
 * a parent wait in a list until enter() places them; the first frame marks the screen ready, while
 * poll() shows a due save warning and asks for the back key. The ways out pass through
 * beginLeaving(), which lets the first caller through and shuts off input. Those that go by a
 * route end in departFor().
 */
#include "ui/Screen.h"

#include "engine/Menu.h"
#include "state/GameData.h"
#include "ui/Door.h"
#include "ui/SaveWarning.h"

namespace mv {

namespace {
constexpr int kScreenZ = 1;
constexpr int kSiblingZ = 2;
constexpr int kDoorZ = 1000;
} // namespace

Screen::Screen(BackKeyMode backKey) {
    setBackKeyMode(backKey);
    setTouchEnabled(true);
    // Put off to the first frame because firstFrame() is virtual: called from this constructor it
    // would not reach the subclass's override.
    scheduleOnce(&Screen::load_Top_Bt, 0);
    schedule(&Screen::poll);
}

Screen::Screen(SceneCode topBarLayout) : Screen(BACK_MODE_GAME) {
    const auto whenReady = [this](void (Screen::*handler)()) {
        return [this, handler] {
            if (isReady()) (this->*handler)();
        };
    };
    m_topBar = &addSibling<TopMenuLayer>();
    m_topBar->set_Bts(topBarLayout, whenReady(&Screen::start_BackBt), whenReady(&Screen::plus_Bts));
}

void Screen::enter(Scene& scene, std::unique_ptr<Screen> screen) {
    Screen& entered = scene.addChild(std::move(screen), kScreenZ);
    for (auto& sibling : std::exchange(entered.m_waitingSiblings, {})) entered.placeBeside(std::move(sibling));
    entered.reset_gold(); // building a screen may have paid or charged something
}

void Screen::placeBeside(std::unique_ptr<Node> sibling) {
    if (!parent()) {
        m_waitingSiblings.push_back(std::move(sibling));
        return;
    }
    // At 1000 the door covers the other siblings at 2, and those cover the screen at 1.
    const int z = dynamic_cast<Door*>(sibling.get()) ? kDoorZ : kSiblingZ;
    parent()->addChild(std::move(sibling), z);
}

void Screen::reset_gold() {
    if (m_topBar) m_topBar->reset_gold();
}

void Screen::openDoor(float logoInset) {
    addSibling<Door>(Door::State::Shut, logoInset).open();
}

void Screen::setBackKeyMode(BackKeyMode mode) {
    m_backKeyMode = mode;
    host().CheckDialog(mode);
}

void Screen::load_Top_Bt() {
    m_bReady = true;
    firstFrame();
}

void Screen::poll() {
    if (m_leaving) return;
    if (takeSaveWarning()) addSibling<SaveWarning>();
    if (!listensToBackKey() || host().CheckDialog(BACK_POLL) != 1) return;
    host().CheckDialog(m_backKeyMode); // acknowledges the press
    BackPressed();
}

void Screen::BackPressed() {
    if (isReady()) start_BackBt();
}

void Screen::plus_Bts() {
    audio().playEffect("button.mp3");
    leaveByDoor(SCENE_JEWEL_STORE);
}

void Screen::leaveTo(Route route) {
    if (beginLeaving()) departFor(route);
}

void Screen::leaveByTransit(SceneCode target) {
    // Tested before NextScene is written, so a late press cannot change the target of a departure
    // under way.
    if (m_leaving) return;
    game().NextScene = target;
    leaveTo(route::BridgeScene);
}

void Screen::leaveByDoor(SceneCode target, TopBarOnLeaving topBar, SlamOnLeaving slam) {
    if (m_leaving) return;
    game().NextScene = target;
    close_Door([this] { departFor(route::BridgeScene); }, topBar, slam);
}

void Screen::close_Door(std::function<void()> then, TopBarOnLeaving topBar, SlamOnLeaving slam) {
    if (!beginLeaving()) return;
    if (m_topBar && topBar == TopBarOnLeaving::Hide) m_topBar->hide();
    const SoundId slamSound = addSibling<Door>(Door::State::Open).close(std::move(then));
    // departFor() stops whatever is in m_keptSound, so keeping the slam there is what cuts it off.
    if (slam == SlamOnLeaving::Cut) m_keptSound = slamSound;
}

bool Screen::beginLeaving() {
    if (std::exchange(m_leaving, true)) return false;
    m_bReady = false;
    (parent() ? parent() : this)->walk(Walk::All, [](Node& node) {
        // The walk starts at the parent, so the top bar and the popups beside the screen go dead
        // as well as the screen itself.
        if (auto* item = dynamic_cast<MenuItem*>(&node)) item->setEnabled(false);
        if (auto* layer = dynamic_cast<Layer*>(&node)) layer->setTouchEnabled(false);
    });
    return true;
}

void Screen::departFor(Route route) {
    host().adclose();
    stopKeptEffect();
    openScreen(route);
}

void closeBannerUnlessTutorial() {
    if (game().tutorialStage < TUTORIAL_WELCOME) host().adclose();
}

} // namespace mv
