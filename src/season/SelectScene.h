#pragma once

#include "season/BoardScreen.h"
#include "tutorial/Scripts.h"

namespace mv::season {

/// The line-up screen: who of my team plays the coming match, and in which order.
class SelectScene : public BoardScreen {
public:
    SelectScene();

    void touchesBegan(Touches touches) override;

private:
    bool mayStart() const override { return m_tutor.allows(tutorial::lineup::kMayStart); }
    void game_start() override;
    void start_BackBt() override;
    void infoVisible(Character character) override;
    /// Tells the tutor whether every open slot is taken.
    void reportLineup();

    tutorial::Tutor& m_tutor = addSibling<tutorial::Tutor>(*this, tutorial::lineup::kScript);
    bool m_bFillItSaid = false; ///< after that line, taps and the back button leave him silent
};

} // namespace mv::season
