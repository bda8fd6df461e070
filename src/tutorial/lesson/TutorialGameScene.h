#pragma once

#include <array>

#include "tutorial/Guide.h"
#include "tutorial/lesson/LessonField.h"
#include "tutorial/lesson/LessonPanels.h"
#include "ui/Screen.h"

namespace mv::tutorial {

/// What the lesson is waiting for.
enum class LessonStep {
    ChoosePlayer,
    AttackFirst,
    FetchBat,
    AttackSecond,
    Swinging,
    SwitchPlayer,
    SelectAll,
    AttackBox,
    BreakingBox,
    TakeSkill,
    UseSkill,
    PoweringUp,
    Punching,
    BetweenPunches,
    OpenPlayers,
    Dismiss,
    OpenFans,
    PickFans,
    Farewell,
};

/// The staged brawl that comes before a newcomer's first match. Each step waits for one thing and ignores all else.
/// It uses none of the match's rules and leaves the record untouched.
class TutorialGameScene : public Screen {
public:
    TutorialGameScene();

    LessonStep step() const { return m_iStep; }
    /// What the step waits to be touched; nothing while it waits for a button, a drag or the fighters.
    std::optional<Point> awaitedPlace() const;

    void touchesBegan(Touches touches) override;
    void touchesMoved(Touches touches) override;
    void touchesEnded(Touches touches) override;

private:
    /// A step that a touch near something ends.
    struct Target {
        Point place;
        void (TutorialGameScene::*onTouch)();
    };

    void addButtonFor(CornerButton which, LessonStep step, void (TutorialGameScene::*onPress)());
    std::optional<Target> awaitedTarget() const;
    void scheduleCtrl();
    void followBlows();
    void followRampage();

    // The script, in order. `aniRun` is the arrival that ends a run, `menu` a corner button.
    void choosePlayer();
    void attackFirst();
    void aniRun1();
    void fetchBat();
    void aniRun2();
    void attackSecond();
    void aniRun3();
    void menu2();
    void menu1();
    void attackBox();
    void breakBox();
    void takeSkill();
    void aniRun6();
    void useSkill();
    void aniRun7();
    void punch();
    void menu4();
    void closePlayers();
    void menu3();
    void pickFan(Point touch);

    void say(const Line& line, const Gesture& gesture);
    /// The button that he points at flashes green.
    void tintButton(const Beat& beat);
    void OwnerMoveLeft();
    void OwnerMoveRight();
    void WindowMove();

    LessonField& m_field;
    std::array<Sprite*, kItemSlots> m_slots{};
    Sprite& m_skillIcon;
    std::array<Button*, 4> m_buttons{}; ///< by CornerButton
    DismissalPanel& m_players;
    SummonsPanel& m_fans;
    Guide& m_guide;

    LessonStep m_iStep = LessonStep::ChoosePlayer;
    int m_iStepTicks = 0; ///< frames since the player last did what he was asked to
    int m_punches = 0;    ///< rounds of the rampage begun
    const Gesture* m_pointedAt = nullptr;
    bool m_bRightButtons = false; ///< he points at the buttons in the right corner
};

} // namespace mv::tutorial
