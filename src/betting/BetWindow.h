#pragma once

#include <functional>
#include <string>

#include "state/LeagueCodes.h"
#include "ui/Popup.h"

namespace mv::betting {

/// Both teams' odds, a bet button for each, the choice of stakes and START, with the bookmaker and her money beside
/// them. It keeps the bet in the game's record and draws its buttons from there.
class BetWindow : public Node {
public:
    BetWindow(std::function<void()> onStart, std::function<void()> onClose);

    void open();
    /// The window goes with the bookmaker and the money; an open choice of stakes stays until a stake or CLOSE is
    /// taken.
    void close();
    bool isOpen() const { return m_window.isOpen(); }
    bool panelContains(Point touch) const { return m_window.panelContains(touch); }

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
    Popup& m_window;
    Node& m_buttons;
    Node& m_pStakePopup;
    Node* m_money = nullptr;
    std::string m_shownStake; ///< empty while none is chosen
};

} // namespace mv::betting
