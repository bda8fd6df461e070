#include "tutorial/lesson/TutorialGameScene.h"

#include "state/GameData.h"
#include "tutorial/lesson/LessonLines.h"
#include "ui/Badges.h"

namespace mv::tutorial {

using enum LessonStep;
using enum LessonField::Role;
using namespace lesson_line;
using namespace lesson_gesture;

namespace {

enum Depth { kFieldZ, kControlsZ, kPanelZ, kGuideZ };

// In frames.
constexpr int kReminderFrames = 240;
constexpr int kFarewellFrames = 200;
constexpr int kBoxBlowFrames = 19;
constexpr int kBlowFrames = 21;
constexpr int kPowerUpFrames = 40;

constexpr int kPunches = 3;
constexpr int kTellingPunch = 2;
constexpr float kRunSeconds = 1;
/// The lesson's corner buttons sit snug in the corners, five units in.
constexpr CornerMargins kLessonCorners{.top = 5, .side = 5, .gap = 5};

/// How far beside his victim a fighter stops, in units.
constexpr float kStrikingDistance = 100;

constexpr Spot OwnerMoveLeft{.body = &standingAt<-1.0f>,
                             .balloon = &aboveHim<-1.0f, 1.0f, 1 / 1.15f>,
                             .label = &aboveHim<-1.0f, 1.0f, 1 / 1.1f>};
constexpr Spot OwnerMoveRight{.body = &standingAt<1.0f>,
                              .balloon = &aboveHim<0.0f, 0.25f, 1 / 1.15f>,
                              .label = &aboveHim<0.0f, 0.25f, 1 / 1.1f>,
                              .mirrored = true};
/// Small, in the bottom right corner, with the balloon beside him below the cards: where he would stand by the
/// fans' panel his head and balloon hide the lower row of cards that the player is to pick. His words shrink to fit
/// the smaller balloon.
constexpr float kBesideFans = 0.58f;
constexpr Spot OwnerMoveBesideFans{
    .body =
        [](const Measures& m) {
            // Flush with the window's right edge: any further right and his shoulder is cut off.
            return Point{m.W - 0.5f * m.body.width * m.s * kBesideFans, m.body.height * m.s * kBesideFans / 2};
        },
    .balloon =
        [](const Measures& m) {
            return Point{m.W - (m.body.width + m.balloon.width / 2) * m.s * kBesideFans,
                         m.balloon.height * m.s * kBesideFans / 2 + 2 * m.r};
        },
    .label =
        [](const Measures& m) {
            return Point{m.W - (m.body.width + m.balloon.width / 2) * m.s * kBesideFans,
                         m.balloon.height * m.s * kBesideFans * 0.55f + 2 * m.r};
        },
    .mirrored = true,
    .scale = kBesideFans};

/// The five item slots stand in a row along the middle of the top edge, the first one where he points for the skill.
Place lessonSlotPlace(int slot) {
    const Size size = pictureSize("mg-up_0.png");
    const float r = unit();
    const float s = uiScale();
    const Point first = onWindow(0.5f, 1) - Point{2 * (size.width + 10 * r), size.height / 2 + 5 * r / s};
    return {.at = first + Point{slot * (size.width + 10 * r / s), 0}};
}

/// Where the skill flies when it is taken: the first slot's place, but 5r under the top edge where the slot is 5r/s.
Point skillLanding() {
    const Size size = pictureSize("mg-up_0.png");
    const float r = unit();
    return onWindow(0.5f, 1) - Point{2 * (size.width + 10 * r), size.height / 2 + 5 * r};
}

/// Where he waits when the doors open: at the bottom right corner, his balloon two of his widths to his left.
constexpr Spot kLessonStart{
    .body =
        [](const Measures& m) {
            return Point{m.W, m.body.height * m.s / 2};
        },
    .balloon =
        [](const Measures& m) {
            return Point{m.W - 2 * m.body.width * m.s, (m.body.height + m.balloon.height) * m.s};
        },
    .label =
        [](const Measures& m) {
            return Point{m.W - 2 * m.body.width * m.s, (m.body.height + m.balloon.height) * m.s + m.label.height};
        }};

/// Where he comes in from: the bottom corners.
constexpr Formula kLeftEdge = [](const Measures& m) { return Point{0, m.body.height / 2}; };
constexpr Formula kRightEdge = [](const Measures& m) { return Point{m.W, m.body.height / 2}; };

} // namespace

TutorialGameScene::TutorialGameScene()
    : Screen(BACK_MODE_HOST),
      m_field(add<LessonField>(kFieldZ, game().MyTeam)),
      // On the ground with the box and the bat, under the fighters and the buttons.
      m_skillIcon(
          addSprite(m_field, skillIcon(SKILL_RAMPAGE_PUNCH),
                    {.at = m_field.convertToLocal(standingOnEdge(skillIcon(SKILL_RAMPAGE_PUNCH))), .visible = false})),
      m_players(add<DismissalPanel>(kPanelZ)),
      m_fans(add<SummonsPanel>(kPanelZ)),
      m_guide(add<Guide>(kGuideZ)) {
    m_guide.onBeat = [this](const Beat& beat) { tintButton(beat); };
    m_guide.places = [this](std::string_view name) -> std::optional<Point> {
        const std::vector<Point> fans = m_fans.cardsToPick();
        if (name == kFaceToBin) return m_players.faceToBin();
        if (name == kBin) return m_players.trashCan();
        if (name == kSwitchButton) {
            const Button& button = *m_buttons[static_cast<int>(CornerButton::SwitchPlayer)];
            // On the arrow, clear of the button's name and of the face of the player under it.
            return button.convertToWorld(onNode(button, 0.9f, 0.8f));
        }
        if (fans.empty()) return std::nullopt;
        if (name == kFirstFan) return fans.front();
        if (name == kLastFan) return fans.back();
        return std::nullopt;
    };
    for (int slot = 0; slot < kItemSlots; ++slot) {
        Place place = lessonSlotPlace(slot);
        place.at = m_field.convertToLocal(*place.at);
        m_slots[slot] = &addSprite(m_field, "mg-up_0.png", place);
    }
    addButtonFor(CornerButton::SwitchPlayer, SwitchPlayer, &TutorialGameScene::menu2);
    addButtonFor(CornerButton::SelectAll, SelectAll, &TutorialGameScene::menu1);
    addButtonFor(CornerButton::Players, OpenPlayers, &TutorialGameScene::menu4);
    addButtonFor(CornerButton::Fans, OpenFans, &TutorialGameScene::menu3);

    m_guide.standAt(kLessonStart.body, true, kLessonStart.balloon, kLessonStart.label);
    OwnerMoveRight();
    say(kChoosePlayer, kAtField);
    openDoor();
    schedule(&TutorialGameScene::scheduleCtrl);
}

// --- What ends a step

void TutorialGameScene::addButtonFor(CornerButton which, LessonStep step, void (TutorialGameScene::*onPress)()) {
    m_buttons[static_cast<int>(which)] = &addCornerButton(
                                              *this, which,
                                              [this, step, onPress] {
                                                  audio().playEffect("button.mp3");
                                                  if (m_iStep != step) return;
                                                  m_iStepTicks = 0;
                                                  (this->*onPress)();
                                              },
                                              kLessonCorners)
                                              .withPressedScale(1);
}

std::optional<TutorialGameScene::Target> TutorialGameScene::awaitedTarget() const {
    switch (m_iStep) {
        case ChoosePlayer: return Target{m_field.middleOf(PlayerA), &TutorialGameScene::choosePlayer};
        case AttackFirst: return Target{m_field.middleOf(Opponent1), &TutorialGameScene::attackFirst};
        case FetchBat: return Target{m_field.placeOf(m_field.bat()), &TutorialGameScene::fetchBat};
        case AttackSecond: return Target{m_field.middleOf(Opponent2), &TutorialGameScene::attackSecond};
        case AttackBox: return Target{m_field.placeOf(m_field.itemBox()), &TutorialGameScene::attackBox};
        case TakeSkill: return Target{m_field.placeOf(m_skillIcon), &TutorialGameScene::takeSkill};
        case UseSkill: return Target{m_field.placeOf(m_skillIcon), &TutorialGameScene::useSkill};
        default: return std::nullopt;
    }
}

std::optional<Point> TutorialGameScene::awaitedPlace() const {
    const std::optional<Target> target = awaitedTarget();
    return target ? std::optional(target->place) : std::nullopt;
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
    // Only once the skill is used: a long waiting cycle would otherwise move on and leave the skill stuck on its slot.
    if (m_iStep == BetweenPunches || (m_iStep == PoweringUp && puncher.m_iFrame > kPowerUpFrames)) return punch();
    if (m_iStep != Punching || puncher.m_iCrazyPunchCnt < m_punches) return;

    m_field.wait(PlayerB);
    m_iStep = m_punches < kPunches ? BetweenPunches : OpenPlayers;
    if (m_iStep == OpenPlayers) say(kOpenPlayers, kAtLowerButton);
}

// --- The script. A step that starts a run ends at once: a quick player need not wait for the arrival.

void TutorialGameScene::choosePlayer() {
    m_iStep = AttackFirst;
    m_field.select(PlayerA, true);
    say(kAttack, kAtOpponent);
    m_guide.turnAt(kLeftEdge, false);
    OwnerMoveLeft();
}

void TutorialGameScene::attackFirst() {
    m_iStep = FetchBat;
    m_guide.lowerHand(Hand::Keep);
    m_field.runTo(PlayerA, m_field.feetOf(RightUmpire) + units(kStrikingDistance, 0), kRunSeconds,
                  [this] { aniRun1(); });
}

/// Arrival at the first opponent.
void TutorialGameScene::aniRun1() {
    m_field.dashAttack(PlayerA);
    m_field.flyOff(Opponent1);
    say(kGetBat, kAtBat);
}

void TutorialGameScene::fetchBat() {
    m_iStep = AttackSecond;
    m_field.face(PlayerA, -1);
    m_field.runTo(PlayerA, m_field.placeOf(m_field.bat()), kRunSeconds, [this] { aniRun2(); });
}

/// Arrival at the bat.
void TutorialGameScene::aniRun2() {
    m_field.pickUpBat(PlayerA);
    m_field.face(PlayerA, 1);
    m_field.wait(PlayerB);
    say(kAttackAgain, kAtField);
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
    say(kSwitchPlayer, kAtSwitchPlayer);
    m_guide.turnAt(kRightEdge, true);
    OwnerMoveRight();
}

/// The switch-player button.
void TutorialGameScene::menu2() {
    m_iStep = SelectAll;
    say(kSelectAll, kAtUpperButton);
    m_field.select(PlayerA, false);
    m_field.select(PlayerB, true);
}

/// The select-all button.
void TutorialGameScene::menu1() {
    m_iStep = AttackBox;
    m_field.select(PlayerA, true);
    m_field.select(PlayerB, true);
    m_bRightButtons = true;
    say(kBreakBox, kAtBox);
    m_guide.turnAt(kLeftEdge, false);
    OwnerMoveLeft();
}

void TutorialGameScene::attackBox() {
    m_iStep = BreakingBox;
    const Sprite& box = m_field.itemBox();
    const Point beside{box.width(), box.height() / 2};
    m_field.face(PlayerB, 1);
    m_field.face(PlayerA, -1);
    // They arrive in the same frame, and each arrival starts the other's blow: they strike together.
    m_field.runTo(PlayerB, m_field.convertToWorld(box.position() - beside), kRunSeconds,
                  [this] { m_field.swingBat(PlayerA); });
    m_field.runTo(PlayerA, m_field.convertToWorld(box.position() + Point{beside.x, -beside.y}), kRunSeconds,
                  [this] { m_field.dashAttack(PlayerB); });
}

void TutorialGameScene::breakBox() {
    m_iStep = TakeSkill;
    m_field.wait(PlayerB);
    m_field.wait(PlayerA);
    audio().playEffect("woodbox-break.mp3");
    m_field.itemBox().hide();
    m_skillIcon.show();
    say(kTakeSkill, kAtBox);
}

void TutorialGameScene::takeSkill() {
    m_iStep = UseSkill;
    m_field.select(PlayerA, false);
    m_field.runTo(PlayerB, m_field.convertToWorld({m_skillIcon.x(), 0}), 0.01f, [this] { aniRun6(); });
}

/// Arrival at the skill.
void TutorialGameScene::aniRun6() {
    m_field.wait(PlayerB);
    audio().playEffect("skill-get.mp3");
    m_skillIcon.run(act::moveTo(0.2f, m_field.convertToLocal(skillLanding())));
    m_slots.front()->hide();
    say(kUseSkill, kAtSlot);
}

void TutorialGameScene::useSkill() {
    m_iStep = PoweringUp;
    audio().playEffect("skill-use.mp3");
    m_field.runTo(PlayerB, m_field.strikePoint(), 0.2f, [this] { aniRun7(); });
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
    say(kDragToTrash, kToTrash);
    WindowMove();
    m_players.show();
}

void TutorialGameScene::closePlayers() {
    m_iStep = OpenFans;
    m_players.hide();
    say(kCallFans, kAtUpperButton);
}

/// The fans button.
void TutorialGameScene::menu3() {
    m_iStep = PickFans;
    say(kCallFans, kOverFans);
    m_guide.OwnerMove(OwnerMoveBesideFans);
    m_fans.show();
}

void TutorialGameScene::pickFan(Point touch) {
    if (!m_fans.pick(touch)) return;
    m_iStepTicks = 0;
    if (!m_fans.isDone()) return;
    m_iStep = Farewell;
    say(kBeginSoon, kFarewell);
}

// --- The guide

void TutorialGameScene::say(const Line& line, const Gesture& gesture) {
    for (Button* button : m_buttons) button->setColor(kWhite);
    m_pointedAt = &gesture;
    m_guide.OwnerSay(line, gesture);
}

void TutorialGameScene::tintButton(const Beat& beat) {
    const bool lower = m_pointedAt == &kAtLowerButton || m_pointedAt == &kAtSwitchPlayer;
    if (!lower && m_pointedAt != &kAtUpperButton) return;
    const CornerButton left = lower ? CornerButton::SwitchPlayer : CornerButton::SelectAll;
    const CornerButton right = lower ? CornerButton::Players : CornerButton::Fans;
    Button& button = *m_buttons[static_cast<int>(m_bRightButtons ? right : left)];
    // The lower button flashes on the finger's beats as well.
    if (lower && beat.finger) button.setColor(beat.tick % 30 == 0 ? kWhite : kGreen);
    if (beat.pose) button.setColor(*beat.pose == 0 ? kWhite : kGreen);
}

void TutorialGameScene::OwnerMoveLeft() {
    m_guide.OwnerMove(tutorial::OwnerMoveLeft);
}

void TutorialGameScene::OwnerMoveRight() {
    m_guide.OwnerMove(tutorial::OwnerMoveRight);
}

void TutorialGameScene::WindowMove() {
    m_guide.moveBalloon(
        [](const Measures& m) {
            return Point{m.W / 1.95f, m.body.height * m.s / 1.5f + m.balloon.height * m.s / 6.15f};
        },
        [](const Measures& m) {
            return Point{m.W / 1.95f, m.body.height * m.s / 1.5f + m.balloon.height * m.s / 5};
        });
}

} // namespace mv::tutorial
