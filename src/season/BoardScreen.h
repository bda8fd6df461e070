#pragma once

#include "season/CardBoardView.h"
#include "ui/Backdrops.h"
#include "ui/Screen.h"
#include "ui/Widgets.h"

namespace mv::team {
class InfoLayer;
}

namespace mv::season {

/// What the line-up screen and the event screen share: the card board, its start button and the player card.
class BoardScreen : public Screen {
public:
    void touchesBegan(Touches touches) override;
    void touchesMoved(Touches touches) override;
    void touchesEnded(Touches touches) override;

protected:
    BoardScreen(SceneCode topBarLayout, int openSlots, const CardBoardView::Look& look = {},
                const Tiling& background = {});

    /// Whether a popup lies over the board.
    virtual bool isCovered() const;
    /// Whether a popup takes the start button's press without a click; under the player card alone it clicks.
    virtual bool silencesStart() const { return false; }
    /// Opens the player card.
    virtual void infoVisible(Character character);
    /// The click and the bounce of a tapped card.
    void answerTap(Character character);
    /// Whether the start button answers a press at all.
    virtual bool mayStart() const { return true; }
    /// The start button, when somebody stands on the board.
    virtual void game_start() = 0;

    /// Makes the board my line-up.
    void storeLineup();
    /// Stores the line-up and goes back to that screen.
    void goBack(Route route);

    void BackPressed() override;
    void plus_Bts() override;

    CardBoardView& m_board;
    Button& m_startButton;
    team::InfoLayer& m_playerCard;

private:
    void pressStart();
    void scheduleCtrl();

    std::optional<int> m_finger; ///< the touch that the board follows
};

} // namespace mv::season
