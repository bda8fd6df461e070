/*
 * Runs a visit to the hub, from booking the entry to closing whatever the player has opened. The
 * constructor builds the menu, popups, lists and notices and connects their callbacks; a short
 * opening follows, after which start_Player_On lets the buttons work and shows the news. The open
 * panels and a few flags are the shared state, and obstacles() turns them into the bits that
 * judgePress and the back key go by. Touches and the back key close panels by separate routes,
 * both of which give way to the tutorial.
 */
#include "app/hub/MainMenuScene.h"

#include "app/hub/HubMenu.h"
#include "app/hub/HubScenery.h"
#include "notices/NoticeQueue.h"
#include "notices/RankLayer.h"
#include "notices/ValueLayer.h"
#include "state/Characters.h"
#include "state/Market.h"
#include "team/StatsLayer.h"
#include "ui/Backdrops.h"
#include "ui/Header.h"

namespace mv::app {

namespace {

constexpr float kOpeningSeconds = 0.2f;

// The menu and the popups that have buttons lie between the header and the message.
constexpr int kTeamPhotoZ = 1;
constexpr int kHeaderZ = 3;
constexpr int kTickerZ = 201;
constexpr int kMessageZ = 300;
constexpr int kListZ = 998;
// Above everything else the scene itself layers here, so the opening's tint also covers the header
// and the lists.
constexpr int kOverlayZ = 1000;

// Any type other than the regular and post seasons is captioned as preseason.
std::string_view seasonCaption(int seasonType) {
    if (seasonType == SEASON_REGULAR) return "REGULAR SEASON";
    return seasonType == SEASON_POST ? "POST SEASON" : "PRESEASON";
}

} // namespace

MainMenuScene::MainMenuScene()
    : Screen(SCENE_MAIN_MENU_BAR),
      m_header(add<Header>(kHeaderZ, seasonCaption(game().CurrentSeasonType), titleStyle(25, kGoldTitle),
                           Header::Bands::Two)),
      m_menu(addMenu()),
      m_pExtrasPanel(addExtrasPanel()),
      m_pRecruitPopup(addRecruitPopup()),
      m_pChallengePopup(addChallengePopup()),
      m_pMessagePopup(add<MessagePopup>(kMessageZ, PopupLook{.tint = kWhite})),
      m_pRankLayer(add<notices::RankLayer>(kListZ)),
      m_pStatsLayer(add<team::StatsLayer>(kListZ)),
      m_pOverlay(add<ColorLayer>(kOverlayZ, Color{50, 50, 50}, 50)),
      m_pValueLayer(addSibling<notices::ValueLayer>()),
      m_notices(addSibling<notices::NoticeQueue>(*this, notices::Venue::Hub)) {
    // Booked before the market is asked about its offers and before the tutor is hooked up, so
    // both see the data as the entry leaves it.
    bookHubEntry(game(), host());

    addBallpark(*this);
    add<TeamPhoto>(kTeamPhotoZ);
    m_menu.showClerk(hasMarketOffers(game()));
    m_notices.showTeamValue = [this] { m_pValueLayer.show_value(); };
    m_pValueLayer.onFundDetail = [this] { showRequestedFundReport(); };
    // Only the report's own closing clears the flag, so it falls back however the report was
    // closed.
    m_notices.fundReport().onClose = [this] { m_bFundReportOpen = false; };
    hookUpTutor();

    schedule(&MainMenuScene::Char_Ctrl);
    // Until this fires, m_bButtonsOn is false, which puts BY_OPENING among the obstacles and makes
    // the scene ignore the back key and the end of touches.
    scheduleOnce(&MainMenuScene::start_Player_On, kOpeningSeconds);
}

void MainMenuScene::start_Player_On() {
    GameData& data = game();
    m_bButtonsOn = true;
    m_pOverlay.hide();
    if (data.seasonStartSig == 1) {
        audio().playEffect("new-season.mp3");
        // Cleared as it is announced, so that the next visit does not announce the same season
        // again.
        data.seasonStartSig = 0;
        m_notices.seasonNotice().show_Dialog(notices::phaseNotice(data));
    }
    // Across the window's middle the news would run over the start button's words, so it runs just above it.
    if (isMercenary(data.TodaySpecial)) {
        // On a day whose special is not a mercenary there is no strip and m_ticker stays null.
        m_ticker = &addNewsTicker(*this, m_menu.newsFloor(), kTickerZ, data.TodaySpecial);
    }
    for (const AchievementId achievement : standingAchievements(data)) host().showmyachi(achievement);
}

void MainMenuScene::Char_Ctrl() {
    // The lists close themselves, so the buttons follow them rather than guess at their touches.
    m_menu.Bt_visible(!isListOpen());
}

void MainMenuScene::showRequestedFundReport() {
    // Marks the report as requested, and a second request while the mark stands does not show it
    // again.
    if (!std::exchange(m_bFundReportOpen, true)) m_notices.fundReport().show_Dialog();
}

bool MainMenuScene::isListOpen() const {
    return m_pRankLayer.isOpen() || m_pStatsLayer.isOpen();
}

bool MainMenuScene::sigCheck() const {
    return !isListOpen() && !m_pRecruitPopup.isOpen() && !m_pMessagePopup.isOpen();
}

// Several bits can describe one panel. A requested fund report that is open gives
// BY_REQUESTED_FUND and BY_ANY_FUND, 16 + 32 = 48, while one shown by the notices gives 32 alone,
// which lets judgePress treat the two differently.
unsigned MainMenuScene::obstacles() const {
    const std::pair<bool, Obstacle> candidates[] = {
        {!m_bButtonsOn, BY_OPENING},
        {!sigCheck(), BY_POPUP},
        {m_notices.isWarningOpen(), BY_LOAN_WARNING},
        {m_pExtrasPanel.isOpen(), BY_EXTRAS},
        {m_bFundReportOpen, BY_REQUESTED_FUND},
        {m_notices.fundReport().isOpen(), BY_ANY_FUND},
        {m_notices.seasonNotice().isOpen(), BY_NOTICE},
        {m_pValueLayer.isOpen(), BY_TEAM_VALUE},
        {m_pChallengePopup.isOpen(), BY_CHALLENGE},
    };
    unsigned found = 0;
    for (const auto& [present, obstacle] : candidates) {
        if (present) found |= obstacle;
    }
    return found;
}

void MainMenuScene::hookUpTutor() {
    m_notices.seasonNotice().onClose = [this] {
        if (game().tutorialStage == TUTORIAL_WELCOME) host().showmyachi(ACHI_TUTORIAL_START);
        m_tutor.tell(tutorial::Event::NoticeClosed);
    };
    m_tutor.onDeed = [this](tutorial::Deed deed) {
        // Every deed other than EndTutorial closes the stats list, so a new kind of deed needs a
        // case of its own here.
        deed == tutorial::Deed::EndTutorial ? Tut_Ctrl5_4() : m_pStatsLayer.close_stats();
    };
    // With players on offer already there is nobody to recruit.
    if (hasMarketOffers(game())) m_tutor.tell(tutorial::Event::Recruited);
    // Entering the hub in this stage moves the tutorial on before the tutor hears of the opening.
    // No row of the button guards has a lesson for TUTORIAL_TRAINING, so from then on the training
    // button is silent again.
    if (game().tutorialStage == TUTORIAL_SCHEDULE) {
        game().tutorialStage = TUTORIAL_TRAINING;
        m_tutor.tell(tutorial::Event::Opened);
    }
}

void MainMenuScene::Tut_Ctrl5_4() {
    m_tutor.dismiss();
    endTutorial(game(), host());
}

bool MainMenuScene::listensToBackKey() const {
    return m_bButtonsOn && !m_bBackKeySpent;
}

void MainMenuScene::BackPressed() {
    // A press during the lessons is dropped: kept, it would act long after it was made, and at the end of the last
    // lesson leave for the title.
    if (game().tutorialStage >= TUTORIAL_WELCOME) return;
    // A loan warning has to be answered: it neither closes nor lets the player leave. Whether the back button leaves
    // or refuses, the key is spent for the visit.
    if ((obstacles() & ~BY_LOAN_WARNING) == 0) {
        // Only the warning's bit is masked out: a warning alone, 4, leaves 0 and comes here, while
        // a warning over the extras, 4 + 8, leaves 8 and closes panels below instead. The flag is
        // set first, so listensToBackKey already declines while the back button does its work.
        m_bBackKeySpent = true;
        return start_BackBt();
    }

    // One press closes everything that can be closed, not just the topmost panel. The loan warning
    // is absent from the list because it has to be answered.
    m_pExtrasPanel.close();
    m_pChallengePopup.close();
    m_pRecruitPopup.close();
    m_pMessagePopup.close();
    m_notices.fundReport().close_Dialog();
    m_notices.seasonNotice().close_Dialog();
    m_pValueLayer.close_value();
    m_pRankLayer.close_rank();
    m_pStatsLayer.close_stats();
}

void MainMenuScene::touchesBegan(Touches /*touches*/) {
    m_bTouchPending = true;
}

void MainMenuScene::touchesEnded(Touches touches) {
    if (!m_bButtonsOn || m_notices.warning().shows(notices::LoanWarning::Kind::Matured)) return;
    // One beginning pays for one end: when two fingers go down and lift one after the other, the
    // second lift does nothing.
    if (!std::exchange(m_bTouchPending, false)) return;

    const bool learning = game().tutorialStage >= TUTORIAL_WELCOME;
    // A touch beside a panel is used up by closing that panel. During the tutorial this step is
    // skipped, so a stray touch cannot close what a lesson is showing.
    if (!learning && closePanelAwayFrom(touches.front().location)) return;
    // Reached with one of these open, the touch fell inside it or a lesson is running; either way
    // what lies beneath must stay as it is.
    if (obstacles() & (BY_REQUESTED_FUND | BY_NOTICE | BY_TEAM_VALUE)) return;
    // The recruit offer belongs to a lesson, so a touch elsewhere must not take it away.
    if (learning && m_pRecruitPopup.isOpen()) return;

    m_pRecruitPopup.close();
    m_pMessagePopup.close();
    m_pExtrasPanel.close();
    // A matured loan's warning never gets this far, since the first test of this method returns
    // for it.
    m_notices.dismissWarning();
}

// Closes at most one panel per touch and tells whether it did. The order matters when several are
// open: with a requested fund report over the team's value, a touch beside both closes the report
// and leaves the value for the next touch. A report that was not requested is passed over.
bool MainMenuScene::closePanelAwayFrom(Point touch) {
    const auto missed = [touch](const auto& panel) { return panel.isOpen() && !panel.panelContains(touch); };
    if (missed(m_notices.seasonNotice())) {
        m_notices.seasonNotice().close_Dialog();
    } else if (m_bFundReportOpen && missed(m_notices.fundReport())) {
        m_notices.fundReport().close_Dialog();
    } else if (missed(m_pValueLayer)) {
        m_pValueLayer.close_value();
    } else if (missed(m_pChallengePopup)) {
        m_pChallengePopup.close();
    } else {
        return false;
    }
    return true;
}

} // namespace mv::app
