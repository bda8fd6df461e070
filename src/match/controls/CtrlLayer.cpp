/*
 * Builds the controls over a match and decides which presses count. Many buttons go through
 * guarded, which asks admits at the moment of the press, while pause, speed and the corner windows
 * make their own checks. The shared state is m_bPaused and m_openWindow, changed through setPaused
 * and showWindow, which also bring the back key into line. Opening a list or a window lowers the
 * bars; Close_List and xbt_start raise them again.
 */
#include "match/controls/CtrlLayer.h"

#include "engine/Audio.h"
#include "match/MatchRules.h"
#include "match/Tally.h"
#include "match/controls/Bars.h"
#include "match/controls/FanWindow.h"
#include "match/controls/ItemSlots.h"
#include "match/controls/PlayerWindow.h"
#include "match/controls/SkillList.h"
#include "match/controls/StatusBar.h"
#include "match/controls/WeaponRows.h"

namespace mv::match {

namespace {

constexpr int kWindowZ = 10;
constexpr int kTimeOutZ = 20;
constexpr int kSkipSpeed = 8;
constexpr int kTopSpeed = 4;
constexpr int kCloseUpShadowOpacity = 127;

/// The items of a solo fighter are drawn from so many skills, and one more for each team level.
constexpr int kBasicItemSkills = 9;

void click() {
    audio().playEffect("maingame-button.mp3");
}

} // namespace

// The callbacks handed to the children read members such as m_bars that may not be bound yet while
// the list runs. That holds because they are called on a press and not during construction.
CtrlLayer::CtrlLayer(Match& match, std::function<void(BackKeyMode)> setBackKeyMode)
    : m_match(match),
      m_setBackKeyMode(std::move(setBackKeyMode)),
      m_status(add<StatusBar>(0, game().MyGold, game().MyJewel)),
      m_items(add<ItemSlots>(0, match.brawl, [this] { return admitsUnpaused(); })),
      m_bars(add<Bars>(0, guarded([this] { m_bars.up_down_menu(); }))),
      m_pSkillList(add<SkillList>(
          0, match.brawl, [this] { return admits(); }, [this] { Close_List(); })),
      m_weapons(add<WeaponRows>(
          0, match.brawl, [this] { return admits(); }, [this] { Close_List(); })),
      m_pWindow(add<PlayerWindow>(
          kWindowZ, match, [this] { return admitsUnpaused(); }, [this] { xbt_start(); })),
      m_pFanWindow(add<FanWindow>(
          kWindowZ, match, [this] { return admitsUnpaused(); }, [this] { xbt_start(); })),
      m_pTimeOutLabel(addLabel(*this, "TIME-OUT!", {.size = 64, .color = {255, 0, 64}, .shadowOffset = 3},
                               {.z = kTimeOutZ, .visible = false})) {
    setTouchEnabled(true);
    hideLists();
    match.brawl.m_bWatched ? buildWatchRow() : buildMatchButtons();

    if (!rulesOf(match.brawl.m_iKind).isSolo()) return;
    // Each slot gets its own draw, and nothing here keeps the same skill from coming up twice.
    for (int slot = 0; slot < kItemSlots; ++slot) {
        collectSkillItem(SKILL_DRAGON_PUNCH + random(kBasicItemSkills + match.brawl.m_Team1.lv));
    }
}

void CtrlLayer::buildWatchRow() {
    m_items.hide();
    m_bars.addToRow("mg-floor_1.png", guarded([this] { change_camera(); }));
    m_bars.addToRow("mg-floor_2.png", guarded([this] { full_screen(); }));
    // Not guarded: admits would lift the pause first, and game_pause would then toggle it straight
    // back on, so the button could never end a pause.
    m_bars.addToRow("mg-floor_3.png", [this] { game_pause(); });
    m_bars.addToRow("mg-floor_4.png", [this] { setSpeed(1); });
    // Each press adds 1 until kTopSpeed holds it: from 3 to 4, and from 4 it stays at 4.
    m_bars.addToRow("mg-floor_5.png", [this] { setSpeed(std::min(m_match.m_fSpeed + 1, kTopSpeed)); });
}

void CtrlLayer::buildMatchButtons() {
    m_bars.addToRow("mg-skill_bt.png", guarded([this] { openList(m_pSkillList); }));
    m_bars.addToRow("mg-floor_3.png", [this] { game_pause(); });
    m_bars.addToRow("mg-weapon_bt.png", guarded([this] { openList(m_weapons); }));

    Brawl& brawl = m_match.brawl;
    addCornerButton(*this, CornerButton::SelectAll, guarded([&brawl] { brawl.Select_All_Player_for_Ctrl(); }));
    addCornerButton(*this, CornerButton::SwitchPlayer, guarded([&brawl] { brawl.Change_Player_for_Ctrl(); }));
    // active_window does its own checking and does not ask whether the bars are at rest, so these
    // two answer even during a slide.
    addCornerButton(*this, CornerButton::Fans, [this] { active_window(m_pFanWindow); });
    addCornerButton(*this, CornerButton::Players, [this] { active_window(m_pWindow); });

    m_pSkipItem = &addButton(*this, "ui-mg-skip-bt.png", [this] { Skip(); },
                             {.at = onWindow(1, 0), .offset = {-1, 1}, .anchor = {1, 0}});
}

// --- The match's clock

void CtrlLayer::brawlStarted() {
    // A watched match has no skip button, and the pointer is then null.
    if (m_pSkipItem) m_pSkipItem->hide();
    m_bars.active_menu();
}

// Uses showWindow and not xbt_start, which would click, lift a pause and bring the bars back up
// just when they have to go.
void CtrlLayer::brawlDecided() {
    showWindow(nullptr);
    hideLists();
    m_bars.unactive_menu();
}

void CtrlLayer::countStep() {
    // When powerShare has no value the bar keeps its last reading.
    if (const std::optional<float> share = powerShare(m_match.brawl)) m_status.MainBar_Ctrl(*share);
    m_status.countGoldToward(m_match.gold());
    m_weapons.countStep();
}

// The player window and the skill list count on while they are closed. Only the open window is
// redrawn, so its marks and labels follow the match frame by frame.
void CtrlLayer::countFrame() {
    m_pWindow.countFrame();
    m_pSkillList.countFrame();
    if (m_openWindow) m_openWindow->refresh();
}

bool CtrlLayer::collectSkillItem(int skill) {
    return m_items.get_Skill_Icon(skill);
}

// --- Which presses count

bool CtrlLayer::admits() {
    // A refused press must leave the pause as it is, so both checks come before resume.
    if (!m_match.m_iLive || !m_bars.isReady()) return false;
    resume();
    return true;
}

bool CtrlLayer::admitsUnpaused() const {
    return m_match.m_iLive && m_bars.isReady() && !m_bPaused;
}

std::function<void()> CtrlLayer::guarded(std::function<void()> action) {
    return [this, action = std::move(action)] {
        if (admits()) action();
    };
}

// --- Pause, speed and camera

void CtrlLayer::game_pause() {
    if (m_match.m_iLive) setPaused(!m_bPaused);
}

void CtrlLayer::Pause_Ctrl() {
    // The exchange uses up the signal even when the match is not live, so an old one cannot pause
    // the brawl later.
    if (std::exchange(game().pauseSig, 0) != 1 || !m_match.m_iLive) return;
    // Closed as by its own button, so that the floor bars come back up: left down, they would hide the skills and
    // the weapons until some window was opened and closed again.
    if (m_openWindow) xbt_start();
    // Has to follow xbt_start, which lifts any pause on its way.
    setPaused(true);
}

bool CtrlLayer::resume() {
    if (!m_bPaused) return false;
    setPaused(false);
    return true;
}

void CtrlLayer::setPaused(bool paused) {
    click();
    m_bPaused = paused;
    m_pTimeOutLabel.setVisible(paused);
    paused ? audio().pauseMusic() : audio().resumeMusic();
    updateBackKey();
}

// The game keeps the back key as long as goBack has something to undo; otherwise the key goes to
// the host. Call it after either of the two values has changed.
void CtrlLayer::updateBackKey() {
    m_setBackKeyMode(m_bPaused || m_openWindow ? BACK_MODE_GAME : BACK_MODE_HOST);
}

// With a window open, one press closes it and lifts the pause as well, since xbt_start does both.
bool CtrlLayer::goBack() {
    if (!m_openWindow) return resume();
    xbt_start();
    return true;
}

void CtrlLayer::Skip() {
    host().adclose();
    setSpeed(kSkipSpeed);
    m_pSkipItem->hide();
}

void CtrlLayer::setSpeed(int speed) {
    if (!m_bars.isReady()) return;
    resume();
    click();
    m_match.m_fSpeed = speed;
}

void CtrlLayer::change_camera() {
    click();
    darkenShadows();
    // In the wide view there is no followed fighter to change, so the press ends here. In a
    // close-up the control moves on first, and the camera then chooses anew.
    if (!m_match.camera.isCloseUp()) return;
    m_match.brawl.Change_Player_for_Ctrl();
    m_match.camera.Choose_Player_For_Cam();
}

void CtrlLayer::full_screen() {
    click();
    darkenShadows();
    Camera& camera = m_match.camera;
    camera.isCloseUp() ? camera.showWholeStadium() : camera.Choose_Player_For_Cam();
}

void CtrlLayer::darkenShadows() {
    for (const auto& fighter : m_match.brawl.m_pFighters) fighter->m_pShadow->setOpacity(kCloseUpShadowOpacity);
}

// --- Lists and windows

void CtrlLayer::openList(Node& list) {
    m_bars.unactive_menu();
    list.show();
}

void CtrlLayer::Close_List() {
    resume();
    hideLists();
    m_bars.active_menu();
}

void CtrlLayer::hideLists() {
    m_pSkillList.hide();
    m_weapons.hide();
}

void CtrlLayer::active_window(Window& window) {
    if (!m_match.m_iLive) return;
    // A second press on the same corner button closes its window, while a press on the other one
    // swaps them without raising the bars in between.
    if (m_openWindow == &window) return xbt_start();
    resume();
    click();
    hideLists();
    m_bars.unactive_menu();
    showWindow(&window);
}

void CtrlLayer::xbt_start() {
    resume();
    click();
    showWindow(nullptr);
    m_bars.active_menu();
}

void CtrlLayer::showWindow(Window* window) {
    // Any dragged face goes home before the window changes, so none stays lifted in a hidden
    // window or keeps following the finger.
    m_pWindow.goback_Face();
    if (m_openWindow) m_openWindow->hide();
    m_openWindow = window;
    updateBackKey();
    if (!window) return;
    // Refreshed before it is shown, so that it does not appear with the state of its last opening.
    window->refresh();
    window->show();
}

void CtrlLayer::touchesBegan(Touches touches) {
    // During a drag a second finger neither closes the window nor picks up another face.
    if (!m_openWindow || m_pWindow.isDragging()) return;
    const Point touch = touches.front().location;
    if (!m_openWindow->takes(touch)) return xbt_start();
    if (m_openWindow == &m_pWindow) m_pWindow.grap_Face(touch);
}

// Passed on whichever window is open: without a dragged face, move_Face and drop_Face return at
// once.
void CtrlLayer::touchesMoved(Touches touches) {
    m_pWindow.move_Face(touches.front().location);
}

void CtrlLayer::touchesEnded(Touches) {
    m_pWindow.drop_Face();
}

} // namespace mv::match
