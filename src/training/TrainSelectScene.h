#pragma once

#include <optional>

#include "training/UpgradeWindow.h"
#include "tutorial/Scripts.h"
#include "ui/Carousel.h"
#include "ui/Screen.h"

namespace mv::training {

/// The three sessions of the facility in the record's `NextScene`, as cards to swipe through.
class TrainSelectScene : public Screen {
public:
    TrainSelectScene();

    void touchesBegan(Touches touches) override;
    void touchesMoved(Touches touches) override;
    void touchesEnded(Touches touches) override;

private:
    bool isBrowsing() const;
    bool mayLeave() const;

    /// The front card was tapped.
    void MenuSelect();
    void offerUpgrade();
    void Upgrade_Start();
    void close_Upgrade();
    void caution(const Words& text, Entrance entrance = Entrance::Bounce, std::function<void()> onOk = {});

    void start_BackBt() override;
    void plus_Bts() override;
    void BackPressed() override;

    int m_iFacility;
    Carousel& m_carousel;
    UpgradeWindow& m_pUpgradeWindow;
    MessagePopup& m_pPopup;
    tutorial::Tutor& m_tutor = addSibling<tutorial::Tutor>(*this, tutorial::sessions::kScript);
    std::optional<float> m_fTouchStartX; ///< while the touch can still become a tap on the front card
};

} // namespace mv::training
