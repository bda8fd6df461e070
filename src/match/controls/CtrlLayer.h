#pragma once

#include <functional>

#include "engine/Layer.h"
#include "host/Host.h"

namespace mv {
class Button;
class TextLabel;
} // namespace mv

namespace mv::match {

class Bars;
class FanWindow;
class ItemSlots;
class PlayerWindow;
class SkillList;
class StatusBar;
class WeaponRows;
class Window;
struct Match;

/// The buttons, windows and read-outs over the match. It owns the pause, and decides what is open and which presses
/// count. A watched match has only the camera, pause and speed buttons.
class CtrlLayer : public Layer {
public:
    CtrlLayer(Match& match, std::function<void(BackKeyMode)> setBackKeyMode);

    // What the match's clock tells it.
    void brawlStarted();
    void brawlDecided();
    void countStep();
    void countFrame();

    /// Pauses if the game has just come back from the background.
    void Pause_Ctrl();
    bool isPaused() const { return m_bPaused; }
    /// Lifts the pause; false when there was none.
    bool resume();

    bool hasOpenWindow() const { return m_openWindow != nullptr; }
    /// Closes the window or lifts the pause; false when there is neither.
    bool goBack();

    /// False when all five slots are taken.
    bool collectSkillItem(int skill);

    void touchesBegan(Touches touches) override;
    void touchesMoved(Touches touches) override;
    void touchesEnded(Touches touches) override;

private:
    void buildWatchRow();
    void buildMatchButtons();

    /// Whether a button may act now: in the brawl and with the bars at rest. It then lifts the pause.
    bool admits();
    /// The same for those that a pause locks.
    bool admitsUnpaused() const;
    std::function<void()> guarded(std::function<void()> action);

    void game_pause();
    void setPaused(bool paused);
    void updateBackKey();
    void Skip();
    void setSpeed(int speed);
    void change_camera();
    void full_screen();
    void darkenShadows();

    void openList(Node& list);
    void Close_List();
    void hideLists();
    void active_window(Window& window);
    void xbt_start();
    void showWindow(Window* window);

    Match& m_match;
    std::function<void(BackKeyMode)> m_setBackKeyMode;
    StatusBar& m_status;
    ItemSlots& m_items;
    Bars& m_bars;
    SkillList& m_pSkillList;
    WeaponRows& m_weapons;
    PlayerWindow& m_pWindow;
    FanWindow& m_pFanWindow;
    TextLabel& m_pTimeOutLabel;
    Button* m_pSkipItem = nullptr;
    Window* m_openWindow = nullptr;
    bool m_bPaused = false;
};

} // namespace mv::match
