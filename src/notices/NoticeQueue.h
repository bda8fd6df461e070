#pragma once

#include <functional>

#include "notices/FundReportLayer.h"
#include "notices/LoanWarning.h"
#include "notices/NewSeasonLayer.h"
#include "ui/Screen.h"

namespace mv::notices {

/// Shows what the new day has brought, one notice at a time, and books each as it comes: the salary, the fund's
/// report or payout, overdue interest, matured loans. It is a sibling of its screen, and runs by itself; the loan
/// warnings alone stand in the screen.
///
/// On the schedule a tap outside closes the fund report; the hub has its own rules for taps.
class NoticeQueue : public Layer {
public:
    NoticeQueue(Screen& screen, Venue venue);

    bool isOpen() const { return isWarningOpen() || m_fundReport.isOpen() || m_seasonNotice.isOpen(); }
    bool isWarningOpen() const { return m_warning.isOpen(); }

    NewSeasonLayer& seasonNotice() const { return m_seasonNotice; }
    FundReportLayer& fundReport() const { return m_fundReport; }
    const LoanWarning& warning() const { return m_warning; }

    /// As its OK button does, but in silence. A matured loan is not settled, so its warning comes back.
    void dismissWarning();
    /// For the back key. It acknowledges nothing: overdue interest and a matured loan come back.
    void closeAll();

    /// Shows the team's value when that is due, after everything else. Without it the signal waits.
    std::function<void()> showTeamValue;

    void touchesEnded(Touches touches) override;

private:
    void Loan_Ctrl();
    void warnOfMaturedLoan();
    void selectWarningOK();
    void settleLoan();

    Screen& m_screen;
    Venue m_venue;
    LoanWarning& m_warning;
    FundReportLayer& m_fundReport;
    NewSeasonLayer& m_seasonNotice;
    int m_iLoanSlot = 0; ///< of the loan whose maturity is on show
};

} // namespace mv::notices
