#pragma once

#include <functional>

#include "ui/Popup.h"

namespace mv::notices {

/// What my club is worth, item by item, and behind a button the list of its loans.
class ValueLayer : public Node {
public:
    ValueLayer();

    void show_value();
    void close_value();

    bool isOpen() const { return m_pValueWindow.isOpen() || m_pLoanWindow.isOpen(); }
    bool panelContains(Point touch) const { return m_pValueWindow.panelContains(touch); }

    /// The fund's DETAIL button has closed the window, and asks for the fund report.
    std::function<void()> onFundDetail;

private:
    void addDetailButton(Node& row, std::function<void()> showDetail);
    void win_Loan();

    Popup& m_pValueWindow;
    Popup& m_pLoanWindow;
    Node& m_valueRows;
    Node& m_loanRows;
};

} // namespace mv::notices
