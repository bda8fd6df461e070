/*
 * Polls the game's signals and turns them into notices, one per pass and none while another is
 * open. Salary, fund payout and loan settlement are booked here through the state functions, after
 * which the screen's gold display is refreshed. A matured loan takes two steps: its slot is
 * remembered when the letter opens, and the loan is settled when OK is pressed, which may bring up
 * a second letter.
 */
#include "notices/NoticeQueue.h"

#include "state/Calendar.h"
#include "state/Funds.h"
#include "state/Loans.h"

namespace mv::notices {

namespace {
/// Over the screen's own popups, but under its top bar, which stays lit.
constexpr int kWarningZ = 300;
} // namespace

// The warning is added to the screen but its OK calls back into this queue, so the queue must live
// as long as that button can be pressed.
NoticeQueue::NoticeQueue(Screen& screen, Venue venue)
    : m_screen(screen),
      m_venue(venue),
      m_warning(screen.add<LoanWarning>(kWarningZ, venue, [this] { selectWarningOK(); })),
      m_fundReport(add<FundReportLayer>(1)),
      m_seasonNotice(add<NewSeasonLayer>(2)) {
    setTouchEnabled(venue == Venue::Schedule);
    schedule(&NoticeQueue::Loan_Ctrl);
}

void NoticeQueue::dismissWarning() {
    // Tested before closing, since shows() is false for a closed letter. Until this reset,
    // Loan_Ctrl keeps bringing the overdue warning back.
    if (m_warning.shows(LoanWarning::Kind::Overdue)) game().overdueWarning.reset();
    m_warning.close();
}

void NoticeQueue::closeAll() {
    m_warning.close();
    m_fundReport.close_Dialog();
    // Guarded because close_Dialog plays its sound and runs onClose even when nothing is open.
    if (m_seasonNotice.isOpen()) m_seasonNotice.close_Dialog();
}

void NoticeQueue::touchesEnded(Touches touches) {
    // The season notice waits for its OK.
    if (m_fundReport.isOpen() && !m_fundReport.panelContains(touches.front().location)) m_fundReport.close_Dialog();
}

// The order of the branches is the order of the notices; a signal further down waits for a later
// pass.
void NoticeQueue::Loan_Ctrl() {
    GameData& data = game();
    if (isOpen() || m_screen.isLeaving()) return;
    if (m_venue == Venue::Hub && data.tutorialStage >= TUTORIAL_WELCOME) return;

    if (data.salarySig == 1) {
        m_seasonNotice.show_Dialog(NOTICE_SALARY, paySalary(data));
        m_screen.reset_gold();
    } else if (data.fundpayment == FUND_REPORT_DUE) {
        m_fundReport.show_Dialog();
        data.fundpayment = FUND_QUIET;
    } else if (data.fundpayment == FUND_MATURED) {
        // The report is filled before the payout empties the fund it describes.
        m_fundReport.show_Dialog1();
        payOutFund(data);
        m_screen.reset_gold();
    } else if (data.overdueWarning) {
        m_warning.show_warning1(*data.overdueWarning);
    } else if (data.payoffSig == 1) {
        warnOfMaturedLoan();
    } else if (data.accountSig == 1 && showTeamValue) {
        data.accountSig = 0;
        showTeamValue();
    }
}

void NoticeQueue::warnOfMaturedLoan() {
    const std::optional<int> slot = do_Loan(game());
    if (!slot) return;
    m_iLoanSlot = *slot;
    const loanStrt_& loan = game().Loan_Array[m_iLoanSlot];
    m_warning.show_warning4(loanItem(loan), loan.price);
}

void NoticeQueue::selectWarningOK() {
    audio().playEffect("back-button.mp3");
    // Read before dismissWarning closes the letter, after which it would be false.
    const bool matured = m_warning.shows(LoanWarning::Kind::Matured);
    dismissWarning();
    if (matured) settleLoan();
}

void NoticeQueue::settleLoan() {
    const Settlement settlement = Calc_Loan(game(), m_iLoanSlot);
    // A default changes the purse too, by the jewels changed and what the collateral fetched.
    m_screen.reset_gold();
    // Other outcomes bring no further letter. OK on either of these just closes it, as neither is
    // of the matured kind.
    if (settlement.outcome == Settlement::Instalments) m_warning.show_warning2(settlement.amount, kInstalmentDays);
    if (settlement.outcome == Settlement::Auctioned) m_warning.show_warning3(settlement.item, settlement.amount);
}

} // namespace mv::notices
