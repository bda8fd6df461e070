#pragma once

#include <functional>

#include "engine/Layer.h"
#include "state/Records.h"

namespace mv {
class MessagePopup;
class Popup;
class TextLabel;
struct Words;
} // namespace mv

namespace mv::team {

class InfoPage;
class ProfilePanel;
class UpgradePage;

/// The player card: who a player is and how he has done, and for my own players paid training and red balls.
/// A screen keeps one as a sibling of its top bar. The card blocks none of that screen's buttons or touches.
class InfoLayer : public Layer {
public:
    InfoLayer();

    /// Opens it for a team's player. With a `displayId` it shows that character instead, as a guest who has been lent
    /// the player's levels and can only be looked at.
    void show_window(int team, int id, int displayId = 0);
    void colse_window();

    bool isOpen() const { return isVisible(); }
    /// For closing on a touch outside.
    bool panelContains(Point touch) const;

    /// Runs after the player has drunk a red ball, for a screen that shows his injuries too.
    std::function<void()> onPlayerChanged;

    void touchesBegan(Touches touches) override;
    void touchesEnded(Touches touches) override;

private:
    void Set_Main();
    void Set_Upgrade();
    void scheduleCtrl();
    bool closesMessage(Point touch) const;

    void turnTo(const Node& page);
    void Show_Main();
    void Show_Info();
    void Show_Upgrade();
    void goBack();
    void Start_Status();
    /// From now on the figure plays this whenever it does not dance.
    void preview(int code);

    // What changes the player is in CardActions.cpp.
    void Start_Upgrade();
    void chooseTraining(int stat);
    void Start_Rand();
    void payForTraining(int stat);
    void Start_Recover();
    void drink();
    void reset_Warning(const Words& text, std::string_view sound);
    /// Closes the message; false when none was open.
    bool Start_WarnClose();

    PlayerStrt_ m_CardPlayer;
    int m_team = 0;
    bool m_bMainPage = true; ///< the close button closes the card, rather than going back to the main page
    int m_iBaseAniCode = ACT_WAIT;
    int m_iDanceFrames = 0;
    bool m_touchedWhileOpen = false; ///< the tap that opens the card must not act on it

    Popup& m_card;
    MessagePopup* m_pMsgPopup;
    ProfilePanel* m_profile = nullptr;
    Node* m_closeButton = nullptr;
    Node* m_pages = nullptr;
    Node* m_mainPage = nullptr;
    InfoPage* m_infoPage = nullptr;
    UpgradePage* m_upgradePage = nullptr;
    TextLabel* m_redBalls = nullptr;
};

} // namespace mv::team
