#include "notices/LoanWarning.h"

#include "notices/Collateral.h"
#include "notices/Ledger.h"

namespace mv::notices {

namespace {

constexpr Size kRow{252, 28};
constexpr float kUpperRow = -2;
constexpr float kLowerRow = -35;

} // namespace

LoanWarning::LoanWarning(Venue venue, std::function<void()> onOk)
    : Popup(0.8f),
      m_venue(venue),
      m_contents(addGroup(body())),
      m_ok(addButton(body(), "ui-mm-bt_6.png", std::move(onOk), {.offset = {0, -75}})) {}

void LoanWarning::show_warning1(const OverdueInterest& interest) {
    begin(Kind::Overdue, {"이자 연체", m_venue == Venue::Hub ? "Interest overdue" : "Interest overdue."},
          {"이자율이 상승한다.", "Interest rates rise."});
    addEntry(m_contents, kUpperRow, kRow, {.caption = {"이전", "BEFORE"}, .figure = interest.before, .isGold = true});
    addEntry(m_contents, kLowerRow, kRow,
             {.caption = {"현재", "NOW"}, .figure = interest.after, .tint = kTotalBand, .isGold = true});
}

void LoanWarning::show_warning2(int dailyPayment, int days) {
    begin(Kind::Instalments, {"파산절차", "Bankruptcy procedure"},
          {"이자를 연체하면\n이자율이 상승한다", "If your interest\nis overdue, your\ninterest rate rises."});
    addEntry(
        m_contents, kUpperRow, kRow,
        {.caption = {"분할상환", "Installment payback"}, .figure = dailyPayment, .tint = kTotalBand, .isGold = true});
    addEntry(m_contents, kLowerRow, kRow, {.caption = {"기간", "Period"}, .figure = fmt::format("{} DAY", days)});
}

void LoanWarning::show_warning3(int item, int value) {
    begin(Kind::Auction, {m_venue == Venue::Hub ? "담보 처분" : "담보처분", "Collateral auctioned off"},
          {"대출금 미납으로 담보 처분함", "The property is repossessed\nas the debtor defaults."});
    addCollateral(kUpperRow, item);
    addEntry(m_contents, kLowerRow, kRow,
             {.caption = {"금액", "AMOUNT"}, .figure = value, .tint = kTotalBand, .isGold = true});
}

void LoanWarning::show_warning4(int item, int principal) {
    begin(Kind::Matured, {"대출금 상환", "Loan repayment"}, {"담보기간 만료", "Loan has matured."});
    addEntry(m_contents, kUpperRow, kRow,
             {.caption = {"대출금", "Principal"}, .figure = principal, .tint = kTotalBand, .isGold = true});
    addCollateral(kLowerRow, item);
}

void LoanWarning::begin(Kind kind, const Words& title, const Words& explanation) {
    m_kind = kind;
    m_contents.removeAllChildren();
    addLabel(m_contents, title, titleStyle(22, kGoldTitle), {.offset = {0, 80}});
    addLabel(m_contents, explanation, {.size = 17, .koreanSize = 14, .fit = {kRow.width, 48}}, {.offset = {0, 41}});
    m_ok.withCaption({"응", kind == Kind::Matured && m_venue == Venue::Hub ? "ok" : "OK"});
    open(Entrance::None);
}

void LoanWarning::addCollateral(float y, int item) {
    const CollateralLook look = collateralLook(item, game().MyTeam);
    Node& band = addEntry(m_contents, y, kRow, {.caption = {"담보", "COLLATERAL"}, .figure = look.name});
    if (!look.picture.empty()) addSprite(band, look.picture, {.offset = {-4, 0}, .scale = look.scale});
}

} // namespace mv::notices
