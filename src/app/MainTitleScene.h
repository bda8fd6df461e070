#pragma once

#include "ui/Screen.h"

namespace mv {
class MessagePopup;
} // namespace mv

namespace mv::app {

class TitleFigure;

/// The title, with the two ways in: a new game, and the saved one if there is any.
class MainTitleScene : public Screen {
public:
    MainTitleScene();

    void touchesEnded(Touches touches) override;

private:
    void playIntro();
    void playIdle();
    void endIntro();
    void offerWaysIn();
    void reportDamagedSave();

    void New_Game();
    void New_Game2();
    void Load_Game();
    void startAfresh();
    void closePopup();
    void BackPressed() override;

    const bool m_hasSave;
    Node& m_stage; ///< what the quake shakes
    TitleFigure& m_figure;
    Node& m_logo;
    Node& m_prompt;
    Node& m_buttons;
    MessagePopup& m_popup;
    int m_frame = 0;
};

} // namespace mv::app
