#pragma once

#include <functional>
#include <string>

#include "state/LeagueCodes.h"
#include "ui/Popup.h"

namespace mv::betting {

/// Both teams' odds, a bet button for each, the choice of stakes and START. It keeps the bet in the game's record and
/// draws its buttons from there.
class BetWindow : public Popup {
public:
    BetWindow(std::function<void()> onStart, std::function<void()> onClose);

    bool isChoosingStake() const { return !m_pStakePopup.children().empty(); }
    void closeStakes() { m_pStakePopup.removeAllChildren(); }

private:
    void addQuote(BetSide side);
    void addBookmaker();
    void showButtons();
    void addBetButton(BetSide side);

    void betOn(BetSide side);
    /// Opens the choice of stakes, as shares of my gold.
    void SetCost();
    /// Takes a stake's tag; the one after the last stake calls the bet off.
    void Betting_Menu(int tag);

    std::function<void()> m_onStart;
    Node& m_buttons;
    Node& m_pStakePopup;
    std::string m_shownStake; ///< empty while none is chosen
};

} // namespace mv::betting
