#pragma once

#include "app/hub/HubRules.h"
#include "tutorial/Scripts.h"
#include "ui/Screen.h"

namespace mv {
class Header;
class MessagePopup;
class Popup;
} // namespace mv

namespace mv::notices {
class NoticeQueue;
class RankLayer;
class ValueLayer;
} // namespace mv::notices

namespace mv::team {
class StatsLayer;
} // namespace mv::team

namespace mv::app {

class HubMenu;

/// The hub: where the player returns between games, and from where everything else is reached.
class MainMenuScene : public Screen {
public:
    MainMenuScene();

    void touchesBegan(Touches touches) override;
    void touchesEnded(Touches touches) override;

private:
    // The visit (MainMenuScene.cpp).
    void start_Player_On();
    void Char_Ctrl();
    void showRequestedFundReport();
    bool isListOpen() const;
    /// Whether none of the lists, the recruit offer and the message is open.
    bool sigCheck() const;
    unsigned obstacles() const;

    // The tutorial (MainMenuScene.cpp).
    void hookUpTutor();
    void Tut_Ctrl5_4();

    // Closing popups (MainMenuScene.cpp).
    void BackPressed() override;
    bool listensToBackKey() const override;
    bool closePanelAwayFrom(Point touch);

    // The buttons (HubButtons.cpp).
    HubMenu& addMenu();
    Popup& addExtrasPanel();
    Popup& addRecruitPopup();
    Popup& addChallengePopup();
    /// Every guarded button asks here first. It plays the sound, and moves the tutorial on.
    bool press(HubButton button);
    void refuse(const Text& reason);
    void RankLayer_Bt();
    void StatsLayer_Bt();
    void Start_Bt();
    void Train_Bt();
    void Market_Bt(SceneCode market);
    void SelectionPlayer_Bt();
    void Player_Lawyer();
    void close_Player_Dialog();
    void Trophy_Bt();
    void close_Trophy();
    void IponeOrAndroidLead();
    void IponeOrAndroidAchi();
    void Data_Bt();
    void Score_Bt();
    void Buy_Bt();
    void R2B2_Start();
    void R2R2_Go();
    void R2R2_No();
    void start_BackBt() override;
    void plus_Bts() override;

    Header& m_header;
    HubMenu& m_menu;
    Popup& m_pExtrasPanel;
    Popup& m_pRecruitPopup;
    Popup& m_pChallengePopup;
    MessagePopup& m_pMessagePopup;
    notices::RankLayer& m_pRankLayer;
    team::StatsLayer& m_pStatsLayer;
    Node& m_pOverlay;
    notices::ValueLayer& m_pValueLayer;
    notices::NoticeQueue& m_notices;
    tutorial::Tutor& m_tutor = addSibling<tutorial::Tutor>(*this, tutorial::hub::kScript);
    Node* m_ticker = nullptr;

    bool m_bButtonsOn = false;
    bool m_bTouchPending = false;
    bool m_bFundReportOpen = false; ///< on request, that is
    bool m_bBackKeySpent = false;   ///< handed to the back button once this visit
};

} // namespace mv::app
