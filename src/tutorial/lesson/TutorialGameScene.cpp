#include "tutorial/lesson/TutorialGameScene.h"

#include "state/GameData.h"
#include "tutorial/lesson/LessonLines.h"
#include "ui/Badges.h"

namespace mv::tutorial {

using enum LessonStep;
using enum LessonField::Role;
using namespace lesson_line;

namespace {

enum Depth { kFieldZ, kControlsZ, kIconZ, kPanelZ, kGuideZ };

// In frames.
constexpr int kReminderFrames = 240;
constexpr int kFarewellFrames = 200;
constexpr int kBoxBlowFrames = 19;
constexpr int kBlowFrames = 21;
constexpr int kPowerUpFrames = 40;

constexpr int kPunches = 3;
constexpr int kTellingPunch = 2;
constexpr float kRunSeconds = 1;
constexpr float kDroppedIconScale = 0.8f;

/// How far from his victim a fighter stops, in units.
constexpr float kStrikingDistance = 70;

constexpr Spot kLeftSpot{.x = -125, .balloon = {-80, 175}};
constexpr Spot kRightSpot{.x = 116, .balloon = {-5, 105}, .mirrored = true};
/// Small and in the corner, clear of the fans' faces.
constexpr Spot kBesideFans{.x = 345, .balloon = {212, 52}, .mirrored = true, .tailUp = true, .scale = 0.58f};
constexpr Point kUnderPanel{0, 54};

/// Longer than the wait for the reminder, so that it never stops.
constexpr Rhythm kDragSweep{.motion = Motion::Sweep, .counted = BY_FINGER, .cycle = kSweep.cycle, .limit = 20};

} // namespace

TutorialGameScene::TutorialGameScene()
    : Screen(BACK_MODE_HOST),
      m_field(add<LessonField>(kFieldZ, game().MyTeam)),
      m_skillIcon(
          addSprite(*this, skillIcon(SKILL_RAMPAGE_PUNCH),
                    {.at = m_field.itemBox().position(), .scale = kDroppedIconScale, .z = kIconZ, .visible = false})),
      m_players(add<DismissalPanel>(kPanelZ, game().MyTeam)),
      m_fans(add<SummonsPanel>(kPanelZ)),
      m_guide(add<Guide>(kGuideZ)) {
    for (int slot = 0; slot < kItemSlots; ++slot) m_slots[slot] = &addSprite(*this, "mg-up_0.png", itemSlotPlace(slot));
    addButtonFor(CornerButton::SwitchPlayer, SwitchPlayer, &TutorialGameScene::menu2);
    addButtonFor(CornerButton::SelectAll, SelectAll, &TutorialGameScene::menu1);
    addButtonFor(CornerButton::Players, OpenPlayers, &TutorialGameScene::menu4);
    addButtonFor(CornerButton::Fans, OpenFans, &TutorialGameScene::menu3);

    m_guide.standAtEdge(1);
    OwnerMoveRight();
    pointAcross(kChoosePlayer, m_field.middleOf(PlayerA) + units(15, 0));
    openDoor();
    schedule(&TutorialGameScene::scheduleCtrl);
}

// --- What ends a step

void TutorialGameScene::addButtonFor(CornerButton which, LessonStep step, void (TutorialGameScene::*onPress)()) {
    m_buttons[static_cast<int>(which)] = &addCornerButton(*this, which, [this, step, onPress] {
        audio().playEffect("button.mp3");
        if (m_iStep != step) return;
        m_iStepTicks = 0;
        (this->*onPress)();
    });
}

std::optional<TutorialGameScene::Target> TutorialGameScene::awaitedTarget() const {
    switch (m_iStep) {
        case ChoosePlayer: return Target{m_field.middleOf(PlayerA), &TutorialGameScene::choosePlayer};
        case AttackFirst: return Target{m_field.middleOf(Opponent1), &TutorialGameScene::attackFirst};
        case FetchBat: return Target{m_field.bat().position(), &TutorialGameScene::fetchBat};
        case AttackSecond: return Target{m_field.middleOf(Opponent2), &TutorialGameScene::attackSecond};
        case AttackBox: return Target{m_field.itemBox().position(), &TutorialGameScene::attackBox};
        case TakeSkill: return Target{m_skillIcon.position(), &TutorialGameScene::takeSkill};
        case UseSkill: return Target{m_slots.front()->position(), &TutorialGameScene::useSkill};
        default: return std::nullopt;
    }
}

void TutorialGameScene::touchesBegan(Touches touches) {
    const Point touch = touches.front().location;
    if (m_iStep == Dismiss && m_players.grab(touch)) m_iStepTicks = 0;
    if (m_iStep == PickFans) pickFan(touch);

    const std::optional<Target> target = awaitedTarget();
    if (!target || !isNear(touch, target->place)) return;
    m_iStepTicks = 0;
    (this->*target->onTouch)();
}

void TutorialGameScene::touchesMoved(Touches touches) {
    m_players.drag(touches.front().location);
}

void TutorialGameScene::touchesEnded(Touches touches) {
    if (!m_players.drop(touches.front().location)) return;
    m_iStepTicks = 0;
    if (m_players.isDone()) closePlayers();
}

void TutorialGameScene::scheduleCtrl() {
    if (++m_iStepTicks % kReminderFrames == 0) m_guide.repeatGesture();
    if (m_iStep == Farewell && m_iStepTicks > kFarewellFrames) {
        m_guide.hideFigure();
        unschedule(&TutorialGameScene::scheduleCtrl);
        close_Door([this] {
            m_guide.silence();
            openScreen(route::MainGameLayer);
        });
    }
    followRampage();
    followBlows();
    m_field.animate();
}

void TutorialGameScene::followBlows() {
    const myHero& first = m_field[PlayerA];
    const myHero& second = m_field[PlayerB];
    if (second.m_iState == ACT_DASH_ATTACK && second.m_iFrame > kBoxBlowFrames) breakBox();
    if (first.m_iFrame <= kBlowFrames) return;
    if (first.m_iState == ACT_DASH_ATTACK) m_field.wait(PlayerA);
    if (m_iStep == Swinging && first.m_iAttack == ATK_RIGHT_SWING) {
        m_iStep = SwitchPlayer;
        m_field.wait(PlayerA);
    }
}

void TutorialGameScene::followRampage() {
    const myHero& puncher = m_field[PlayerB];
    if (m_iStep == BetweenPunches || (m_iStep == PoweringUp && puncher.m_iFrame > kPowerUpFrames)) return punch();
    if (m_iStep != Punching || puncher.m_iCrazyPunchCnt < m_punches) return;

    m_field.wait(PlayerB);
    m_iStep = m_punches < kPunches ? BetweenPunches : OpenPlayers;
    if (m_iStep == OpenPlayers) pointAt(kOpenPlayers, CornerButton::Players);
}

// --- The script. A step that starts a run ends at once: a quick player need not wait for the arrival.

void TutorialGameScene::choosePlayer() {
    m_iStep = AttackFirst;
    m_field.select(PlayerA, true);
    pointAt(kAttack, m_field.middleOf(Opponent1) - units(15, 0), -25);
    m_guide.standAtEdge(0);
    OwnerMoveLeft();
}

void TutorialGameScene::attackFirst() {
    m_iStep = FetchBat;
    m_guide.lowerHand();
    m_field.runTo(PlayerA, m_field.feetOf(Opponent1) - units(kStrikingDistance, 5), kRunSeconds, [this] { aniRun1(); });
}

/// Arrival at the first opponent.
void TutorialGameScene::aniRun1() {
    m_field.dashAttack(PlayerA);
    m_field.flyOff(Opponent1);
    pointAt(kGetBat, m_field.bat().position() - units(8, 0), 0);
}

void TutorialGameScene::fetchBat() {
    m_iStep = AttackSecond;
    m_field.face(PlayerA, -1);
    m_field.runTo(PlayerA, m_field.bat().position(), kRunSeconds, [this] { aniRun2(); });
}

/// Arrival at the bat.
void TutorialGameScene::aniRun2() {
    m_field.pickUpBat(PlayerA);
    m_field.face(PlayerA, 1);
    m_field.wait(PlayerB);
    pointAcross(kAttackAgain, m_field.middleOf(Opponent2) - units(15, 0));
}

void TutorialGameScene::attackSecond() {
    m_iStep = Swinging;
    m_field.face(PlayerA, 1);
    m_field.runTo(PlayerA, m_field.feetOf(Opponent2) - units(kStrikingDistance, 0), kRunSeconds, [this] { aniRun3(); });
}

/// Arrival at the second opponent.
void TutorialGameScene::aniRun3() {
    m_field.swingBat(PlayerA);
    m_field.wait(PlayerB);
    m_field.flyOff(Opponent2);
    pointAt(kSwitchPlayer, CornerButton::SwitchPlayer);
    m_guide.standAtEdge(1);
    OwnerMoveRight();
}

/// The switch-player button.
void TutorialGameScene::menu2() {
    m_iStep = SelectAll;
    pointAt(kSelectAll, CornerButton::SelectAll);
    m_field.select(PlayerA, false);
    m_field.select(PlayerB, true);
}

/// The select-all button.
void TutorialGameScene::menu1() {
    m_iStep = AttackBox;
    m_field.select(PlayerA, true);
    m_field.select(PlayerB, true);
    pointAt(kBreakBox, Aim(m_field.itemBox(), {0.2f, 0.7f}), 25);
    m_guide.standAtEdge(0);
    OwnerMoveLeft();
}

void TutorialGameScene::attackBox() {
    m_iStep = BreakingBox;
    const Rect box = m_field.itemBox().boundingBox();
    m_field.face(PlayerB, 1);
    m_field.face(PlayerA, -1);
    // They arrive in the same frame, and strike together.
    m_field.runTo(PlayerB, {box.centre().x - box.width, box.y}, kRunSeconds, [this] { m_field.dashAttack(PlayerB); });
    m_field.runTo(PlayerA, {box.centre().x + box.width, box.y}, kRunSeconds, [this] { m_field.swingBat(PlayerA); });
}

void TutorialGameScene::breakBox() {
    m_iStep = TakeSkill;
    m_field.wait(PlayerB);
    m_field.wait(PlayerA);
    audio().playEffect("woodbox-break.mp3");
    m_field.itemBox().hide();
    m_skillIcon.show();
    pointAt(kTakeSkill, Aim(m_skillIcon, {0.15f, 0.7f}), 25);
}

void TutorialGameScene::takeSkill() {
    m_iStep = UseSkill;
    m_field.select(PlayerA, false);
    m_field.runTo(PlayerB, {m_skillIcon.x(), 0}, 0.01f, [this] { aniRun6(); });
}

/// Arrival at the skill.
void TutorialGameScene::aniRun6() {
    m_field.wait(PlayerB);
    audio().playEffect("skill-get.mp3");
    m_skillIcon.run(act::moveTo(0.2f, m_slots.front()->position()));
    m_skillIcon.run(act::scaleTo(0.2f, kItemSlotScale * kItemIconScale * uiScale()));
    m_slots.front()->hide();
    pointAt(kUseSkill, Aim(*m_slots.front(), {0.1f, 0.1f}), -45);
}

void TutorialGameScene::useSkill() {
    m_iStep = PoweringUp;
    audio().playEffect("skill-use.mp3");
    m_field.runTo(PlayerB, m_field.feetOf(Opponent3) - units(kStrikingDistance, 0), 0.2f, [this] { aniRun7(); });
}

/// Arrival at the third opponent.
void TutorialGameScene::aniRun7() {
    audio().playEffect("big-bat.mp3");
    m_skillIcon.hide();
    m_slots.front()->show();
    m_field.face(PlayerB, 1);
    m_field.specialAttack(PlayerB, ATK_POWER_UP);
}

void TutorialGameScene::punch() {
    m_iStep = Punching;
    m_field.specialAttack(PlayerB, ATK_CRAZY_PUNCH);
    audio().playEffect("bat-swing.mp3");
    audio().playEffect("speed-punch.mp3");
    if (++m_punches == kTellingPunch) m_field.flyOff(Opponent3);
}

/// The players button.
void TutorialGameScene::menu4() {
    m_iStep = Dismiss;
    say(kDragToTrash, {.rhythm = kDragSweep,
                       .aim = m_players.spareFaces() - units(0, 8),
                       .angle = -90,
                       .end = m_players.trashCan() - units(8, 0),
                       .endAngle = 0});
    WindowMove();
    m_players.show();
}

void TutorialGameScene::closePlayers() {
    m_iStep = OpenFans;
    m_players.hide();
    pointAt(kCallFans, CornerButton::Fans);
}

/// The fans button.
void TutorialGameScene::menu3() {
    m_iStep = PickFans;
    say(kPickFans, {.rhythm = kSweep,
                    .aim = m_fans.cardPlace(3),
                    .angle = -90,
                    .end = m_fans.cardPlace(0),
                    .endAngle = -90,
                    .handStays = true});
    m_guide.OwnerMove(kBesideFans);
    m_fans.show();
}

void TutorialGameScene::pickFan(Point touch) {
    if (!m_fans.pick(touch)) return;
    m_iStepTicks = 0;
    if (!m_fans.isDone()) return;
    m_iStep = Farewell;
    say(kBeginSoon);
}

// --- The guide

void TutorialGameScene::say(const Line& line, Gesture gesture) {
    for (Button* button : m_buttons) button->setColor(kWhite);
    m_guide.OwnerSay(line, std::move(gesture));
}

void TutorialGameScene::pointAcross(const Line& line, Point aim) {
    say(line, {.rhythm = kPoint, .aim = aim, .angle = 0});
}

void TutorialGameScene::pointAt(const Line& line, Aim aim, float angle) {
    say(line, {.rhythm = kPoint, .aim = std::move(aim), .angle = angle, .handStays = true});
}

void TutorialGameScene::pointAt(const Line& line, CornerButton which) {
    Button& button = *m_buttons[static_cast<int>(which)];
    const float innerEdge = button.x() < windowCentre().x ? 0.9f : 0.1f;
    say(line,
        {.rhythm = kPoint, .aim = Aim(button, {innerEdge, 0.4f}), .handStays = true, .onPose = [&button](int pose) {
             button.setColor(pose == 0 ? kWhite : kGreen);
         }});
}

void TutorialGameScene::OwnerMoveLeft() {
    m_guide.OwnerMove(kLeftSpot);
}

void TutorialGameScene::OwnerMoveRight() {
    m_guide.OwnerMove(kRightSpot);
}

void TutorialGameScene::WindowMove() {
    m_guide.moveBalloon(kUnderPanel);
}

} // namespace mv::tutorial
