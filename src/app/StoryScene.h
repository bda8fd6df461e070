#pragma once

#include "engine/Sprite.h"
#include "ui/Screen.h"

namespace mv::app {

/// The wordless comic that tells how baseball became a brawl. A touch skips it.
class StoryScene : public Screen {
public:
    StoryScene();

    void touchesBegan(Touches touches) override;

private:
    struct Cut;
    static const Cut kCuts[];

    void playCut();
    void end();

    // What some cuts do besides showing their picture.
    void fadeOut();
    void fadeIn();
    void showLeftPanel();
    void showMiddlePanel();
    void showRightPanel();
    void strikeUpTheBand();
    void startBrawl();
    void stopBrawl();
    void fallSilent();
    void countTheTakings();
    void flyAway();

    void addSidePanel(std::string_view frame, float side);
    void throwPunch();

    float m_scale; ///< of every picture: the resolution factor, so that a window of another shape has borders
    Sprite& m_picture = add<Sprite>(0);
    Node& m_sidePanels = add<Node>(0);
    size_t m_cut = 0;
};

} // namespace mv::app
