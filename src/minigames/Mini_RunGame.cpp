#include "minigames/Mini_RunGame.h"

#include <algorithm>
#include <cmath>

#include "rig/Timeline.h"
#include "state/GameData.h"

namespace mv::minigames {

namespace {

constexpr int kStrikes[] = {ANI_LEFT_JAP_MINI, ATK_RIGHT_STRGT, ANI_LEFT_STRGT_MINI, ATK_LEFT_FKICK};
constexpr int kPunchOut = 2;
constexpr int kPunchIn = 6;
constexpr float kSwipeLength = 25;
/// From so many fingers on the screen on, none is a swipe or a tap.
constexpr int kMostFingers = 3;

constexpr int kFlashes = 10;
constexpr float kLargestFlash = 1.1f;
constexpr int kBursts = 8;
constexpr float kBurstCell = 64; ///< units: a flash's scales are of a burst this size
constexpr float kFlashWordSize = 16;
constexpr std::string_view kFlashWords[] = {"CRACK!!!", "BOOM!!", "KABOOM!", "SMACK!", "BUMP!!"};

RunSizes measure() {
    constexpr Size kBody{98, 60}; // every build is drawn on this canvas
    const auto inUnits = [](std::string_view frame) { return pictureSize(frame) * (1 / unit()); };
    return {inUnits("mg1_mg1_ground.png"), inUnits("mg1_mg1_box.png"), kBody};
}

/// Brings a burst of our picture, whatever its resolution, to the cell that the flash's scales are of.
float burstScale(const FrameRef& bursts) {
    return kBurstCell * unit() / bursts->size.height;
}

bool isOnTheRight(const Touch& touch) {
    return touch.location.x >= windowCentre().x;
}

} // namespace

Mini_RunGame::Mini_RunGame()
    : MiniGame(Backdrop::Plain, Booking::AtBanner),
      m_run(measure(), gameRandom()),
      m_scenery(add<RunScenery>(0, m_run)),
      m_bursts(FrameCache::picture(Name("mg1_effect-{}.png", sheetSuffix()))),
      m_flashes(add<FlashPool>(1, kFlashes, kLargestFlash, FlashPool::Sizing::Absolute, burstScale(m_bursts))) {
    Set_Player();
    addScorePlate();
    bindKeys();
    m_flashes.stepByHand();
    m_scenery.follow();
    schedule(&Mini_RunGame::Game_Ctrl);
}

void Mini_RunGame::Set_Player() {
    const GameData& data = game();
    const int level = data.GetPlayerInfo(data.MyTeam, data.TrainPlayerId).lv;
    m_pPlayer.set_HeroInit(m_scenery, data.TrainPlayerId, level, data.MyTeam, -1, data.MyTeam);
    fitForTheRun(m_pPlayer, RunScenery::kPlayerZ);
    m_pPlayer.m_pRoot->setPosition(m_run.position() * unit());
    play(MOVE_RUN);
    m_pPlayer.Play_Animation();
}

/// A key on the left half stands for a whole swipe, from the middle to its place.
void Mini_RunGame::bindKeys() {
    for (const char* key : {"Up", "W"}) bindKey(key, onWindow(0.25f, 0.75f));
    for (const char* key : {"Down", "S"}) bindKey(key, onWindow(0.25f, 0.25f));
    for (const char* key : {"Right", "D", "Space"}) bindKey(key, onWindow(0.75f, 0.5f));
}

void Mini_RunGame::touchesBegan(Touches touches) {
    for (const Touch& touch : touches) m_fingers.insert(touch.id);
    if (m_run.isOut() || std::ssize(m_fingers) >= kMostFingers) return;
    const int code = m_pPlayer.m_iAniCode;
    if (code == ATK_SPIN_DASH || code == ATK_RIGHT_STRGT || code == ACT_JUMP) return;
    for (const Touch& touch : touches) {
        const bool isKey = touch.id < 0;
        if (isOnTheRight(touch)) {
            Set_Punch();
        } else {
            if (m_run.isInTheAir()) return;
            m_fSwipeStartY = isKey ? windowCentre().y : touch.location.y;
            swipeTo(touch.location.y);
        }
    }
}

void Mini_RunGame::touchesMoved(Touches touches) {
    if (std::ssize(m_fingers) >= kMostFingers) return;
    for (const Touch& touch : touches) {
        if (isOnTheRight(touch)) {
            m_fSwipeStartY.reset();
        } else if (m_run.isInTheAir()) {
            return;
        }
        swipeTo(touch.location.y);
    }
}

void Mini_RunGame::touchesEnded(Touches touches) {
    for (const Touch& touch : touches) m_fingers.erase(touch.id);
    m_fSwipeStartY.reset();
}

void Mini_RunGame::swipeTo(float y) {
    if (!m_fSwipeStartY || m_run.isOut()) return;
    const float rise = (y - *m_fSwipeStartY) / unit();
    if (std::abs(rise) <= kSwipeLength) return;

    m_fSwipeStartY.reset();
    if (rise > 0) {
        m_run.Set_Jump();
        play(ACT_JUMP);
        audio().playEffect("punch_sound.mp3");
    } else {
        m_run.Set_Slide();
        play(ATK_SPIN_DASH);
        audio().playEffect("roll.mp3");
    }
}

void Mini_RunGame::Set_Punch() {
    m_iPunchIndex = (m_iPunchIndex + 1) % std::size(kStrikes);
    play(kStrikes[m_iPunchIndex]);
    m_pPlayer.m_iPunchPhase = kPunchOut;
    audio().playEffect("punch_sound1.mp3");
}

void Mini_RunGame::play(int code) {
    m_pPlayer.reset_Animation();
    m_pPlayer.m_iAniCode = code;
    m_pPlayer.m_iPunchPhase = kPunchIn;
}

void Mini_RunGame::Game_Ctrl() {
    m_pPlayer.Play_Animation();
    // The flashes move on before this frame's hits, so that a new one shows first where and as large as it starts.
    m_flashes.drift(units(-m_run.course().m_fScrollSpeed / 2, 0));
    m_flashes.Effect_Ctrl();
    m_run.step({.isOut = m_pPlayer.m_iPunchPhase == kPunchOut,
                .lands = m_pPlayer.m_iHitNow == static_cast<int>(rig::Hit::On)});
    for (const RunModel::Event& event : m_run.takeEvents()) react(event);

    m_pPlayer.m_pRoot->setPosition(m_run.position() * unit());
    m_scenery.Move_Bg();
    m_scenery.follow();
    setScore(m_run.score());
    if (!m_run.isOver()) return;
    unscheduleAll();
    Banner out = kOutBanner;
    out.textSize /= uiScale(); // the runner writes its word smaller where the UI is scaled up
    show_Result(out);
}

void Mini_RunGame::react(const RunModel::Event& event) {
    using enum RunModel::Event::Kind;
    switch (event.kind) {
        case Landed: audio().playEffect("bodyfall.mp3"); [[fallthrough]];
        case SlideEnded: play(MOVE_RUN); break;
        case OnBox: m_pPlayer.m_iAniCode = MOVE_RUN; break; // the routine goes on, and a strike stays out
        case BrawlerHit: Add_Effect(event.at, "hit2.mp3"); break;
        case BottleHit: Add_Effect(event.at, "bottlehit.mp3"); break;
        case Floored: audio().playEffect("deadm.mp3"); [[fallthrough]];
        case Tripped:
            Add_Effect(event.at, "hit2.mp3");
            play(ACT_FLY);
            break;
    }
}

void Mini_RunGame::Add_Effect(Point at, std::string_view sound) {
    Sprite& flash = m_flashes.addEffect(units(at.x, at.y + 20));
    flash.setFrame(m_bursts);
    const float cell = flash.height();
    flash.setTextureRect({cell * random(kBursts), 0, cell, cell});
    flash.removeAllChildren();
    // A label on a picture takes the picture's natural scale for granted, and the flash has a scale of its own.
    const float wordSize = kFlashWordSize * uiScale() / burstScale(m_bursts);
    addLabel(flash, kFlashWords[random(std::ssize(kFlashWords))], {.size = wordSize, .shadow = {}});
    audio().playEffect(sound);
}

} // namespace mv::minigames
