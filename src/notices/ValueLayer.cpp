/*
 * Two popups under one node show what the club is worth and which loans it has. The popups, their
 * row groups and the loan list's headings are made once, while the rows are thrown away and
 * rebuilt from the game data at each opening. A DETAIL button closes the value window first, then
 * either calls onFundDetail or opens the loan list. Closing from either window closes both.
 */
#include "notices/ValueLayer.h"

#include <algorithm>

#include "engine/Audio.h"
#include "notices/Collateral.h"
#include "notices/Ledger.h"
#include "state/Loans.h"
#include "state/TeamValue.h"

namespace mv::notices {

namespace {

// The bands are a box stretched 1.85 times its width, with a round end on either side; sizes in units.
constexpr float kBoxHeight = 32;
constexpr int kBandOpacity = 200;
constexpr Color kTotalTint{255, 26, 51};
constexpr Color kDeepBand{112, 191, 255};
constexpr float kRowShare = 0.7f; ///< a value row's height, as a share of the box's

// The width gets one extra height, half of it for each round end. At a share of 0.7 the band is
// 22.4 units high, and 22.4 wider than the stretched box.
Size bandSize(float heightShare) {
    const float height = heightShare * kBoxHeight;
    return {1.85f * pictureUnits("mm-main-box.png").width + height, height};
}

// Both windows' bands begin under their close button.
constexpr float kValueTop = 71;
constexpr float kLoanTop = 76;

// The first row is pale, which sets it off from the loan list's header in kDeepBand.
constexpr Color rowTint(int row) {
    return row % 2 == 0 ? kPaleBand : kDeepBand;
}

// The middles of the loan list's columns.
constexpr float kAmountX = -122;
constexpr float kExpirationX = -42;
constexpr float kInterestX = 28;
constexpr float kCollateralX = 114;
constexpr float kLoanPitch = 17.5f; ///< ten rows end above the panel's foot
constexpr float kLoanTextScale = 1.2f;
constexpr float kColumnHalf = 30; ///< of a loan column's room

/// The list has room to say which title, or which season's credit, a loan stands on.
CollateralLook listedCollateral(const loanStrt_& loan) {
    // The general look supplies the picture and a name; the cases below replace only the name.
    CollateralLook look = collateralLook(loanItem(loan), game().MyTeam);
    // The remainder keeps the last two digits without a leading zero: 2015 gives "15 CREDIT", 2005
    // gives "5 CREDIT".
    if (loan.loantype == LOAN_CREDIT) look.name = fmt::format("{} CREDIT", loan.collateral % 100);
    if (loan.loantype == LOAN_TROPHY) look.name = fmt::format("{}\nCHAMP", loan.collateral);
    if (loan.loantype == LOAN_CUP) look.name = fmt::format("{}S\nWINNER", loan.collateral % 100);
    return look;
}

// These are the loans whose names listedCollateral breaks over two lines. Another two-line name
// has to be added here too, or it gets the large letters.
bool namesTitle(const loanStrt_& loan) {
    return loan.loantype == LOAN_TROPHY || loan.loantype == LOAN_CUP;
}

TextStyle loanStyle(float size) {
    return {.size = kLoanTextScale * size};
}

void fillLoanRow(Node& row, const loanStrt_& loan) {
    const TextStyle text = loanStyle(8);
    addSprite(row, "ui-gold.png", {.offset = {kAmountX - 32, 0}, .scale = 0.6f});
    addLabel(row, fmt::format("{:.0f}", static_cast<float>(loan.price)), text,
             {.offset = {kAmountX - 22, 0}, .anchor = kLeftMiddle});
    // The count is pinned to the column's left edge at -72 and the word to its right edge at -12,
    // so the word stays put whatever the number's length.
    addLabel(row, {fmt::format("{}일", loan.offday), fmt::format("{}DAY", loan.offday)}, text,
             {.offset = {kExpirationX - kColumnHalf, 0}, .anchor = kLeftMiddle});
    addLabel(row, {"남음", "LEFT"}, text, {.offset = {kExpirationX + kColumnHalf, 0}, .anchor = kRightMiddle});
    TextStyle interest = text;
    interest.color = {250, 209, 73};
    addLabel(row, {fmt::format("{} 원", loan.interest), fmt::format("{} G", loan.interest)}, interest,
             {.offset = {kInterestX + kColumnHalf, 0}, .anchor = kRightMiddle});

    const CollateralLook look = listedCollateral(loan);
    // Without a picture the name still keeps its place, so the names line up down the list.
    if (!look.picture.empty()) {
        addSprite(row, look.picture, {.offset = {kCollateralX - 32, 0}, .scale = namesTitle(loan) ? 0.075f : 0.25f});
    }
    // A title's name takes two lines, in smaller letters.
    TextStyle name = namesTitle(loan) ? loanStyle(5) : text;
    name.fit = {66, kLoanPitch + 2};
    addLabel(row, look.name, name, {.offset = {kCollateralX - 19, 0}, .anchor = kLeftMiddle});
}

} // namespace

// The row groups are built inside the popups' bodies, so the popups must be declared before the
// groups in the class: members are initialised in that order.
ValueLayer::ValueLayer()
    : m_pValueWindow(add<Popup>(0)),
      m_pLoanWindow(add<Popup>(0)),
      m_valueRows(addGroup(m_pValueWindow.body())),
      m_loanRows(addGroup(m_pLoanWindow.body())) {
    m_pValueWindow.addTitle({"자산 내역", "Property details"}, titleStyle(20, kAmberTitle));
    m_pLoanWindow.addTitle("LOANS", titleStyle(20, kAmberTitle));
    for (Popup* window : {&m_pValueWindow, &m_pLoanWindow}) {
        Button& close = window->addCloseButton([this] { close_value(); });
        close.setScale(1.2f * close.scale());
    }

    // The header hangs on the window's body and not in m_loanRows, because win_Loan empties that
    // group.
    Node& header = addBand(m_pLoanWindow.body(), kLoanTop, bandSize(0.8f), kDeepBand, kBandOpacity);
    const auto addHeading = [&header](const Words& words, float x) {
        addLabel(header, words, {.size = 10, .koreanSize = 12}, {.offset = {x, 0}});
    };
    addHeading({"금액", "AMOUNT"}, kAmountX);
    addHeading({"기간", "EXPIRATION"}, kExpirationX);
    addHeading({"이자", "INTEREST"}, kInterestX);
    addHeading({"담보", "COLLATERAL"}, kCollateralX);
}

void ValueLayer::show_value() {
    const GameData& data = game();
    m_valueRows.removeAllChildren();
    // The total comes from its own calculation and not from adding up the rows below, so a new row
    // does not change it by itself.
    addEntry(m_valueRows, kValueTop, bandSize(1),
             {.caption = {"합계", "TOTAL"},
              .figure = Calc_Team_Price(data, data.MyTeam),
              .tint = kTotalTint,
              .style = TextStyle{.size = 20}});

    int rows = 0;
    // The counter gives each row its place and tint: row 0 lies at 43 and row 6 at -101. The band
    // is returned so that a button can be hung on it.
    const auto addRow = [&](const Words& caption, int amount) -> Node& {
        const int row = rows++;
        return addEntry(m_valueRows, kValueTop - 28 - 24.0f * row, bandSize(kRowShare),
                        {.caption = caption,
                         .figure = amount,
                         .tint = rowTint(row),
                         .opacity = kBandOpacity,
                         .style = TextStyle{.size = 15}});
    };
    addRow({"팀 레벨", "TEAM LEVEL"}, Calc_TeamLv_Price(data));
    addRow({"선수들", "PLAYERS"}, Calc_Player_Price(data, data.MyTeam));
    addRow({"트로피들", "TROPHIES"}, Calc_Trophy_Price(data));
    addRow({"무기와 아이템", "WEAPON & ITEM"}, Calc_WeaponItem_Price(data));
    Node& balance = addRow({"잔고", "Balance"}, Calc_Account_Price(data));
    addRow({"부동산", "real estate"}, Calc_Facility_Price(data));
    Node& loans = addRow({"대출 내역", "loans"}, Calc_Debt_Price(data));

    const fundStrt_& fund = data.my_Fund[0];
    // The button takes a copy of onFundDetail here, so a handler set later only works from the
    // next opening on.
    if (fund.isRunning() || fund.origin_money > 0) addDetailButton(balance, onFundDetail);
    addDetailButton(loans, [this] { win_Loan(); });
    m_pValueWindow.open();
}

void ValueLayer::close_value() {
    m_pValueWindow.close();
    m_pLoanWindow.close();
}

void ValueLayer::addDetailButton(Node& row, std::function<void()> showDetail) {
    const auto press = [this, showDetail = std::move(showDetail)] {
        audio().playEffect("back-button.mp3");
        m_pValueWindow.close();
        // Without a handler the button just closes the window.
        if (showDetail) showDetail();
    };
    // At 0.85 our button stands taller than its band, and the loans row's one sits on the window's frame: it is
    // kept a unit inside its band instead.
    const float scale = std::min(0.85f, (kRowShare * kBoxHeight - 2) / pictureUnits("ui-mm-bt_6.png").height);
    // The caption shrinks with its button, so its size is divided by the scale to come out at 9
    // again.
    addButton(row, "ui-mm-bt_6.png", press, {.scale = scale}).withCaption({"세부사항", "DETAIL"}, {.size = 9 / scale});
}

// Lays down one band for each loan slot, then fills them from the top with the loans that exist.
// Loans in slots 0 and 3 thus appear in rows 0 and 1, and the bands left over stay blank.
void ValueLayer::win_Loan() {
    m_loanRows.removeAllChildren();
    std::vector<Node*> rows;
    for (int row = 0; row < std::ssize(game().Loan_Array); ++row) {
        rows.push_back(
            &addBand(m_loanRows, kLoanTop - 22 - kLoanPitch * row, bandSize(0.5f), rowTint(row), kBandOpacity));
    }
    auto nextRow = rows.begin();
    for (const loanStrt_& loan : game().Loan_Array) {
        // A price of 0 marks a free slot. There are as many bands as slots, so nextRow cannot run
        // past the end.
        if (loan.price != 0) fillLoanRow(**nextRow++, loan);
    }
    m_pLoanWindow.open(Entrance::None);
}

} // namespace mv::notices
