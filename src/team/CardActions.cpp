// What the player card can do to one of my players: paid training and red balls.

#include "engine/Audio.h"
#include "host/Host.h"
#include "team/CardPages.h"
#include "team/InfoLayer.h"
#include "team/PaidTraining.h"
#include "team/RedBall.h"
#include "ui/Popup.h"
#include "ui/TopMenuLayer.h"

namespace mv::team {

namespace {

constexpr int kDanceFrames = 180;
/// Every message of the card swells twice as it opens.
constexpr Swells kMessageSwells{1.4f, 1.2f};
/// What paying or drinking does is heard instead of a click; NO clicks as it closes the question.
constexpr std::string_view kSilentAnswer = "";
constexpr std::string_view kNoClick = "button.mp3";
constexpr float kCoinScale = 0.6f;

/// From STAT_SPEED on.
constexpr std::array<Text, kStats.size()> kTrainingQuestions{{
    {"스피드 훈련을 시작할까?", "SPEED UPGRADE.\nDO IT?"},
    {"파워 훈련을 시작할까?", "POWER UPGRADE.\nDO IT?"},
    {"체력 훈련을 시작할까?", "HEALTH UPGRADE.\nDO IT?"},
    {"회피 훈련을 시작할까?", "DODGE UPGRADE.\nDO IT?"},
    {"콤보 훈련을 시작할까?", "COMBO UPGRADE.\nDO IT?"},
}};

} // namespace

// Opens the training page once three gates are passed in order: no open message, a player not out
// for the season, a high enough facility. Only the first gate that fails answers, so a player who
// is out hears of recovery even when the facility is too low as well.
void InfoLayer::Start_Upgrade() {
    if (Start_WarnClose()) return;
    if (m_CardPlayer.season_out > 0) {
        return reset_Warning({"시즌아웃된 선수다\n회복이나 시켜", "SEASON OUT PLAYER\nRECOVER FIRST."}, "buy-fail.mp3");
    }
    if (game().FacilityLv < kPaidTrainingFacilityLevel) {
        return reset_Warning({"LV.3 훈련시설이 필요해", "NEED LV.3 FACILITY"}, "buy-fail.mp3");
    }
    audio().playEffect("button.mp3");
    Show_Upgrade();
}

// Takes a stat code, not an index. That stat's own days are looked at first, so pressing the one
// in training tells how long is left: a time of 3 gives "NEED 3 MORE DAY".
void InfoLayer::chooseTraining(int stat) {
    if (Start_WarnClose()) return;
    if (const int days = m_CardPlayer.stat(stat).time; days >= 1) {
        return reset_Warning({fmt::format("아직 {}일 남았어", days), fmt::format("NEED {} MORE DAY", days)},
                             "skill-get.mp3");
    }
    // One training at a time: while another stat is running, the press is dropped without a
    // message.
    if (runningTraining(m_CardPlayer) != kNoStat) return;
    if (m_CardPlayer.stat(stat).lv >= kMaxLevel)
        return reset_Warning({"이미 만렙이다", "ALREADY MAX LV"}, "button.mp3");

    audio().playEffect("button.mp3");
    // The questions are indexed from STAT_SPEED, so the stat codes must follow on from it in the
    // table's order. The purchase waits for OK, which calls payForTraining().
    m_pMsgPopup->say({.text = kTrainingQuestions[stat - STAT_SPEED],
                      .price = PriceTag{.gold = trainingPrice(m_CardPlayer, stat), .coinScale = kCoinScale},
                      .buttons = Message::Buttons::OkAndNo,
                      .entrance = Entrance::Bounce,
                      .swells = kMessageSwells,
                      .buttonSound = kSilentAnswer,
                      .noSound = kNoClick,
                      .onOk = [this, stat] { payForTraining(stat); }});
    preview(trainingPreview(stat));
}

// Start_WarnClose() has to come first, as it also closes the message: behind the other test, a
// press during a training would leave the message open. A running training stops it before the
// draw, which could otherwise hand chooseTraining() a stat that only gets a refusal.
void InfoLayer::Start_Rand() {
    if (Start_WarnClose() || runningTraining(m_CardPlayer) != kNoStat) return;
    chooseTraining(drawTrainingStat(m_CardPlayer, gameRandom()));
}

// Runs from the question's OK. When buyTraining() gives false, the warning opens without a sound
// and the card stays as it was.
void InfoLayer::payForTraining(int stat) {
    if (!buyTraining(game(), m_CardPlayer.name, stat)) {
        return reset_Warning({"파산하것다.\n너 골드가 별로 없어", "BANKRUPTCY WARNING.\nYOU DON'T HAVE\nENOUGH GOLD"},
                             "");
    }
    if (auto* topBar = parent()->findChild<TopMenuLayer>()) topBar->reset_gold();
    audio().playEffect("touch-start.mp3");
    // Fetched again after the purchase, because the page finds the running training in this
    // record.
    m_CardPlayer = game().GetPlayerInfo(m_team, m_CardPlayer.name);
    m_upgradePage->Not_Available_Upgrade(m_CardPlayer);
}

// The need is tested before the stock, so a player with nothing to heal is told that, even when
// there is no red ball either.
void InfoLayer::Start_Recover() {
    if (Start_WarnClose()) return;
    if (!needsRecovery(m_CardPlayer)) return reset_Warning(kNothingToHeal, "buy-fail.mp3");
    if (game().MyHeal < 1) return reset_Warning(kNoRedBall, "buy-fail.mp3");

    audio().playEffect("button.mp3");
    m_pMsgPopup->say({.text = {"진짜 레드볼 마실꺼야?", "ARE YOU SURE\nTO DRINK\nRED-BALL?"},
                      .buttons = Message::Buttons::OkAndNo,
                      .entrance = Entrance::Bounce,
                      .swells = kMessageSwells,
                      .buttonSound = kSilentAnswer,
                      .noSound = kNoClick,
                      .onOk = [this] { drink(); }});
}

void InfoLayer::drink() {
    if (!drinkRedBall(game(), m_CardPlayer.name)) return;
    host().showmyachi(ACHI_RED_BALL);
    audio().playEffect("recover.mp3");
    audio().playEffect("dance.mp3");

    // The injury marks and the base animation below are worked out from this record, so it must be
    // fetched before them.
    m_CardPlayer = game().GetPlayerInfo(m_team, m_CardPlayer.name);
    m_redBalls->setText(game().MyHeal);
    m_profile->markInjuries(m_CardPlayer);
    m_iBaseAniCode = trainingPreview(runningTraining(m_CardPlayer));
    m_iDanceFrames = kDanceFrames;
    m_profile->figure().AniStatus(ATK_HURRAY_DANCE);
    if (onPlayerChanged) onPlayerChanged();
}

void InfoLayer::reset_Warning(const Words& text, std::string_view sound) {
    if (!sound.empty()) audio().playEffect(sound);
    m_pMsgPopup->say({.text = text, .entrance = Entrance::Bounce, .swells = kMessageSwells});
}

// True means that the press was used up in closing a message; the callers then return at once
// instead of acting on it too.
bool InfoLayer::Start_WarnClose() {
    if (!m_pMsgPopup->isOpen()) return false;
    audio().playEffect("button.mp3");
    m_pMsgPopup->close();
    return true;
}

} // namespace mv::team
