#pragma once

#include "training/PlayerList.h"
#include "training/PlayerPanel.h"
#include "tutorial/Scripts.h"
#include "ui/Popup.h"
#include "ui/Screen.h"

namespace mv::training {

/// Chooses who plays the session in the record's `NextScene`, offers him a red ball, and starts the training.
class TrainPlayerScene : public Screen {
public:
    TrainPlayerScene();

    void touchesBegan(Touches touches) override;

private:
    void addButtons();
    void openCard(int id);
    PlayerStrt_ openPlayer() const;

    void selectRecover();
    void selectPopOK();
    void selectStart();

    void start_BackBt() override;
    void plus_Bts() override;
    void BackPressed() override;

    const Session& m_session;
    PlayerList& m_list;
    PlayerPanel& m_pInfoPanel;
    MessagePopup& m_pRedBallPopup;
    MessagePopup& m_pMessagePopup;
    tutorial::Tutor& m_tutor = addSibling<tutorial::Tutor>(*this, tutorial::trainee::kScript);
    TextLabel* m_pRedBallCount = nullptr;
    bool m_bPicked = false; ///< the record's `TrainPlayerId` was chosen on this visit
};

} // namespace mv::training
