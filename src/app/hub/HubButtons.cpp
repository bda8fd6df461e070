/*
 * Answers the hub's buttons. The add functions build the menu and popups and wire their callbacks
 * to the handlers below. Most handlers first ask press(), which judges the tap against open
 * obstacles and the tutorial, and act only if it agrees. They then open a layer, leave by a plain
 * route, or leave by the door with a scene code. Some also tell the tutor what happened, so that
 * the lesson can go on.
 */
#include "app/Startup.h"
#include "app/TransitPlan.h"
#include "app/hub/HubMenu.h"
#include "app/hub/HubPopups.h"
#include "app/hub/MainMenuScene.h"
#include "engine/Random.h"
#include "notices/RankLayer.h"
#include "notices/ValueLayer.h"
#include "state/Market.h"
#include "team/StatsLayer.h"

namespace mv::app {

namespace {
constexpr int kMenuZ = 200;
constexpr int kPopupZ = 300;
// Above the menu and the other popups.
constexpr int kChallengeZ = 1000;
} // namespace

HubMenu& MainMenuScene::addMenu() {
    // The callbacks hold this scene's pointer, so they must not be called after it is gone.
    const HubMenu::Handlers handlers{
        .standings = [this] { RankLayer_Bt(); },
        .players = [this] { StatsLayer_Bt(); },
        .start = [this] { Start_Bt(); },
        .training = [this] { Train_Bt(); },
        .playerMarket = [this] { Market_Bt(SCENE_PLAYER_MARKET); },
        .weaponMarket = [this] { Market_Bt(SCENE_WEAPON_MARKET); },
        .bank = [this] { Market_Bt(SCENE_BANK); },
        .trophy = [this] { Trophy_Bt(); },
        .buyGems = [this] { Buy_Bt(); },
        .challenge = [this] { R2B2_Start(); },
    };
    return add<HubMenu>(kMenuZ, handlers);
}

Popup& MainMenuScene::addExtrasPanel() {
    const ExtrasPanel::Handlers handlers{
        .leaderboard = [this] { IponeOrAndroidLead(); },
        .achievements = [this] { IponeOrAndroidAchi(); },
        .database = [this] { Data_Bt(); },
        .teamValue = [this] { Score_Bt(); },
        .close = [this] { close_Trophy(); },
    };
    return add<ExtrasPanel>(kPopupZ, handlers);
}

Popup& MainMenuScene::addRecruitPopup() {
    return add<RecruitPopup>(
        kPopupZ, [this] { Player_Lawyer(); }, [this] { close_Player_Dialog(); });
}

Popup& MainMenuScene::addChallengePopup() {
    return add<ChallengePopup>(
        kChallengeZ, [this] { R2R2_Go(); }, [this] { R2R2_No(); });
}

// Has effects besides its answer: it may play a sound and move the tutorial on a stage. Call it
// once for a tap, and check anything that should prevent these effects beforehand.
bool MainMenuScene::press(HubButton button) {
    const Verdict verdict = judgePress(button, obstacles(), game().tutorialStage, m_tutor.subStep());
    if (!verdict.sound.empty()) audio().playEffect(verdict.sound);
    if (verdict.endsLesson) ++game().tutorialStage;
    return verdict.acts;
}

void MainMenuScene::refuse(const Text& reason) {
    // Closed first, so the message does not share the screen with the offer it refuses.
    m_pRecruitPopup.close();
    audio().playEffect("buy-fail.mp3");
    m_pMessagePopup.say({.text = reason, .okCaption = "OK", .buttonSound = "back-button.mp3"});
}

void MainMenuScene::RankLayer_Bt() {
    if (press(HubButton::Standings)) m_pRankLayer.show_rank();
}

void MainMenuScene::StatsLayer_Bt() {
    if (!press(HubButton::Players)) return;
    m_pStatsLayer.show_stats();
    // Told after the layer is shown, and only for a press that was accepted.
    m_tutor.tell(tutorial::Event::StatusOpened);
}

void MainMenuScene::Start_Bt() {
    if (press(HubButton::Start)) leaveTo(route::ScheduleLayer);
}

void MainMenuScene::Train_Bt() {
    // The door takes a scene code, for which planTransit() has the sheets to swap; leaveTo() takes
    // a route directly.
    if (press(HubButton::Training)) leaveByDoor(SCENE_TRAIN);
}

void MainMenuScene::Market_Bt(SceneCode market) {
    const bool forPlayers = market == SCENE_PLAYER_MARKET;
    // With no players on offer the button leads to recruiting instead. This is settled before
    // press(), so the tap is judged once, as Recruit and not as PlayerMarket.
    if (forPlayers && !hasMarketOffers(game())) return SelectionPlayer_Bt();
    if (press(forPlayers ? HubButton::PlayerMarket : HubButton::OtherMarket)) leaveByDoor(market);
}

void MainMenuScene::SelectionPlayer_Bt() {
    if (!press(HubButton::Recruit)) return;
    // While the market's refresh count is above zero, the player gets a message instead of the
    // popup.
    if (game().Market_Refresh > 0) return refuse(kMarketStillOpen);
    m_pRecruitPopup.open();
    m_tutor.tell(tutorial::Event::RecruitOpened);
}

void MainMenuScene::Player_Lawyer() {
    audio().playEffect("button.mp3");
    // A returned text is the reason for refusal; none means that the recruiting went through.
    if (const std::optional<Text> refusal = recruitPlayers(game(), gameRandom())) return refuse(*refusal);

    audio().playEffect("recover.mp3");
    // The steps from here bring the hub in line with the changed record: gold display, ticker,
    // popup and clerk. The ticker may be absent, hence the test.
    reset_gold();
    if (m_ticker) m_ticker->hide();
    m_pRecruitPopup.close();
    m_menu.showClerk(true);
    m_tutor.tell(tutorial::Event::Recruited);
}

void MainMenuScene::close_Player_Dialog() {
    // At this stage of the tutorial the popup stays open, and the tap makes no sound.
    if (game().tutorialStage == TUTORIAL_FIRST_MATCH) return;
    audio().playEffect("back-button.mp3");
    m_pRecruitPopup.close();
}

void MainMenuScene::Trophy_Bt() {
    if (press(HubButton::Trophy)) m_pExtrasPanel.open();
}

void MainMenuScene::close_Trophy() {
    audio().playEffect("back-button.mp3");
    m_pExtrasPanel.close();
}

void MainMenuScene::IponeOrAndroidLead() {
    // The login is tested first, so without it the press is not judged and makes no sound.
    if (host().logincheck() == 1 && press(HubButton::Leaderboard)) host().showmylead(LEAD_TEAM_VALUE);
}

void MainMenuScene::IponeOrAndroidAchi() {
    if (press(HubButton::Achievements) && host().logincheck() == 1) host().showmyachilist(LEAD_TEAM_VALUE);
}

void MainMenuScene::Data_Bt() {
    if (press(HubButton::Database)) leaveTo(route::PlayerDataScene);
}

void MainMenuScene::Score_Bt() {
    if (press(HubButton::TeamValue)) m_pValueLayer.show_value();
}

void MainMenuScene::Buy_Bt() {
    if (press(HubButton::BuyGems)) leaveByDoor(SCENE_JEWEL_STORE);
}

void MainMenuScene::plus_Bts() {
    // Same destination as Buy_Bt(), but judged as a button of its own.
    if (press(HubButton::Plus)) leaveByDoor(SCENE_JEWEL_STORE);
}

void MainMenuScene::R2B2_Start() {
    if (press(HubButton::Challenge)) m_pChallengePopup.open(Entrance::None);
}

void MainMenuScene::R2R2_Go() {
    if (!press(HubButton::AcceptChallenge)) return;
    // Set only once the press is accepted, and before leaving, so the next scene finds the kind of
    // match in the record.
    game().GameKind = MATCH_R2B2;
    leaveTo(route::SelectScene);
}

void MainMenuScene::R2R2_No() {
    audio().playEffect("button.mp3");
    m_pChallengePopup.close();
}

void MainMenuScene::start_BackBt() {
    if (!press(HubButton::Back)) return;
    audio().stopMusic();
    // The title needs its own sheet back, since entering the hub unloaded it. This is the reverse
    // of the swap in the save scenes.
    unloadSheet(kHubSheet);
    loadSheet(kTitleSheet);
    leaveTo(route::MainTitleScene);
}

} // namespace mv::app
