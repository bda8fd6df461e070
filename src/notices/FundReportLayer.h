#pragma once

#include <array>
#include <functional>

#include "notices/FundFigures.h"
#include "ui/Popup.h"

namespace mv::notices {

/// Reports on my fund: day by day on three tabs, and once more when it is paid out. It changes nothing.
class FundReportLayer : public Node {
public:
    FundReportLayer();

    /// The daily report, on the tab that was chosen last.
    void show_Dialog();
    /// The payout; call it before the fund is emptied.
    void show_Dialog1();
    void close_Dialog();

    bool isOpen() const { return m_report.isOpen() || m_payout.isOpen(); }
    bool panelContains(Point touch) const { return (m_payout.isOpen() ? m_payout : m_report).panelContains(touch); }

    std::function<void()> onClose;

private:
    enum TabIndex { TAB_SUMMARY, TAB_DETAIL, TAB_GRAPH, TAB_COUNT };

    struct Tab {
        Button* button = nullptr;
        Node* page = nullptr;
    };

    void furnish(Popup& popup, std::string_view okFrame, const Words& okCaption, float okY);
    void reset_sprite(int index);

    Popup& m_report;
    Popup& m_payout;
    Node& m_payoutRows;
    std::array<Tab, TAB_COUNT> m_tabs;
    DayFigures m_lastDay; ///< a day without games leaves the one before on show
};

} // namespace mv::notices
