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

    void say(const Line& line, Gesture gesture = {});
    /// Unlike the others, this takes the hand back in the end.
    void pointAcross(const Line& line, Point aim);
    void pointAt(const Line& line, Aim aim, float angle);
    void pointAt(const Line& line, CornerButton which);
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
};

} // namespace mv::tutorial
