#include "notices/FundReportLayer.h"

#include <algorithm>

#include "notices/Ledger.h"
#include "state/GameData.h"
#include "ui/Badges.h"

namespace mv::notices {

namespace {

constexpr float kPageY = -18;
constexpr Color kHeadingYellow{246, 215, 0};
constexpr Color kBarBlue{0, 0, 255};

// As on a stock ticker in Seoul, red is up and blue is down.
constexpr Color kUpRed{255, 0, 0};
constexpr Color kDownBlue{0, 102, 255};

Color colorOf(Trend trend) {
    if (trend == Trend::None) return kWhite;
    return trend == Trend::Up ? kUpRed : kDownBlue;
}

/// The bands of a balance, from the top.
struct BandTints {
    Color total;
    Color put;
    Color gain;
};

constexpr BandTints kPayoutBands{kTotalBand, kBlueBand, kPaleBand};
constexpr BandTints kSummaryBands{{255, 81, 106}, {123, 195, 254}, {201, 231, 255}};

/// Both reports list what there is, what was put in and what was gained, and then one thing more. The payout counts
/// the gain in gold too; the daily summary only writes it.
void addBalance(Node& page, float width, const fundStrt_& fund, const Words& total, const Entry& last,
                const BandTints& tints, bool payout) {
    constexpr float kPitch = 32;
    const Figure gain = fundGain(fund);
    const Entry entries[] = {
        {.caption = "TOTAL", .colon = true, .figure = total, .tint = tints.total, .isGold = true},
        {.caption = "PUT", .colon = true, .figure = fund.origin_money, .tint = tints.put, .isGold = true},
        {.caption = "GET",
         .colon = payout,
         .figure = gain.text,
         .tint = tints.gain,
         .isGold = payout,
         .figureColor = colorOf(gain.trend)},
        last,
    };
    float y = 1.5f * kPitch;
    for (Entry entry : entries) {
        // Every text of the fund's reports stands on a black copy of itself, a unit right and down.
        const float textSize = std::min(20.0f, 0.72f * (kPitch - 4));
        TextStyle style = entry.tint == kTotalBand ? TextStyle{.size = textSize} : inkStyle(textSize);
        style.koreanSize = 0.85f * textSize;
        style.shadow = kBlack;
        entry.style = style;
        addEntry(page, y, {width, kPitch - 4}, entry);
        y -= kPitch;
    }
}

/// The columns stand 0.17 of the window's width apart, the teams' around its middle.
void addDetail(Node& page, const DayFigures& day, float windowWidth) {
    const Size kCell{0.17f * windowWidth, 26};
    const auto cell = [&](int column, int row) { return Point{(column - 2) * kCell.width, (2 - row) * kCell.height}; };

    addSprite(page, "ui-detail-box.png", {.scale = 5});
    int row = 0;
    for (const char* heading : {"LIST", "PUT", "RATE", "GET", "TOTAL"}) {
        addLabel(page, heading, {.size = 15, .color = kHeadingYellow}, {.offset = cell(0, row++)});
    }
    addLabel(page, "TOTAL", {.size = 15, .color = kHeadingYellow}, {.offset = cell(4, 0)});

    int column = 1;
    for (const StakeFigures& stake : day) {
        // Before the fund's first day of games the three team columns are headed by the first logo.
        const bool isStake = column <= 3;
        if (isStake) {
            const Name logo = isTeam(stake.team) ? teamLogo(stake.team) : Name("ui-Logo_5.png");
            addSprite(page, logo, {.offset = cell(column, 0), .scale = 0.2f});
        }
        row = 1;
        for (const Figure& figure : {stake.put, stake.rate, stake.gain, stake.returned}) {
            addLabel(page, figure.text, {.size = 15, .color = colorOf(figure.trend), .fit = {kCell.width - 6, 0}},
                     {.offset = cell(column, row++)});
        }
        ++column;
    }
}

void addGraph(Node& page, const fundStrt_& fund) {
    constexpr std::string_view kBar = "ui-bar-y.png"; // 100 x 3
    constexpr Color kAxisBlue{8, 117, 177};
    // At 22 times its thickness the tallest bar's figure would lie on the dotted line or on OK: it stands as tall as
    // leaves both clear.
    constexpr float kTallest = 56;
    constexpr float kPitch = 29;

    addSprite(page, kBar, {.offset = {4, 0}, .scale = {3.25f, 0.5f}, .z = 1, .tint = kAxisBlue});
    addSprite(page, kBar, {.offset = {-146, 0}, .scale = {1.25f, 0.5f}, .rotation = -90, .tint = kAxisBlue});
    addLabel(page, "FUND", {.size = 12, .color = {130, 199, 255}}, {.offset = {-154, 0}, .rotation = -90});

    float x = -127;
    for (const GainBar& bar : gainBars(fund)) {
        const float height = bar.height * kTallest;
        const bool up = bar.label.trend == Trend::Up;
        addSprite(
            page, kBar,
            {.offset = {x, 0}, .anchor = kBottomMiddle, .scale = {0.19f, height / 3}, .tint = up ? kUpRed : kBarBlue});
        const Color ink = bar.label.trend == Trend::None ? kWhite : up ? Color{177, 22, 35} : Color{38, 173, 228};
        addLabel(page, bar.label.text, {.size = 11, .color = ink, .fit = {kPitch - 1, 0}},
                 {.offset = {x, height + (height < 0 ? -7 : 7)}});
        x += kPitch;
    }
}

} // namespace

FundReportLayer::FundReportLayer()
    : m_report(add<Popup>(0)), m_payout(add<Popup>(0, Scale{0.8f, 0.88f})), m_payoutRows(addGroup(m_payout.body())) {
    furnish(m_report, "ui-mm-bt_5.png", {"확인", "OK"}, -104);
    furnish(m_payout, "ui-mm-bt_6.png", "OK", -86);
    m_payoutRows.setPosition(units(0, 4));

    constexpr Text kCaptions[] = {{"요약", "SUMMARY"}, {"상세", "DETAIL"}, {"그래프", "GRAPH"}};
    for (int index = 0; index < TAB_COUNT; ++index) {
        Button& button = addButton(m_report.body(), "mm-recuirt-bt2.png", [this, index] { reset_sprite(index); },
                                   {.offset = {(index - 1) * 104.0f, 75}});
        button.withCaption(kCaptions[index], {.size = 16, .koreanSize = 13});
        m_tabs[index] = {&button, &addGroup(m_report.body(), {.offset = {0, kPageY}})};
    }
    addSprite(m_report.body(), "ui-vs_Dotted_line.png", {.offset = {0, 55}, .scale = {4, 0.6f}});
    reset_sprite(TAB_SUMMARY);
}

void FundReportLayer::show_Dialog() {
    const fundStrt_& fund = game().my_Fund[0];
    m_lastDay = lastFundDay(fund).value_or(m_lastDay);

    for (const Tab& tab : m_tabs) tab.page->removeAllChildren();
    addBalance(*m_tabs[TAB_SUMMARY].page, 300, fund, fund.current_money,
               {.caption = "DAY", .figure = kFundDays - fund.leftday, .tint = kSummaryBands.gain}, kSummaryBands,
               false);
    addDetail(*m_tabs[TAB_DETAIL].page, m_lastDay, m_report.panelSize().width);
    addGraph(*m_tabs[TAB_GRAPH].page, fund);
    m_report.open();
}

void FundReportLayer::show_Dialog1() {
    const fundStrt_& fund = game().my_Fund[0];
    const PayoutFigures payout = payoutFigures(fund);
    m_payoutRows.removeAllChildren();
    addBalance(m_payoutRows, 252, fund, payout.total,
               {.caption = "FEE", .colon = true, .figure = payout.fee, .isGold = true}, kPayoutBands, true);
    m_payout.open();
}

void FundReportLayer::close_Dialog() {
    m_report.close();
    m_payout.close();
    if (onClose) onClose();
}

void FundReportLayer::furnish(Popup& popup, std::string_view okFrame, const Words& okCaption, float okY) {
    // The hub's buttons stay live under a report that came by itself.
    addTouchShield(popup.body(), popup.panelSize());
    popup.addTitle("FUND REPORT", titleStyle(17, kAmberTitle));
    Button& close = popup.addCloseButton([this] { close_Dialog(); });
    close.setScale(1.25f * close.scaleX());
    addButton(popup.body(), okFrame, [this] { close_Dialog(); }, {.offset = {0, okY}}).withCaption(okCaption);
}

void FundReportLayer::reset_sprite(int index) {
    for (const Tab& tab : m_tabs) {
        const bool selected = &tab == &m_tabs[index];
        tab.button->setFrame(selected ? "mm-recuirt-bt1.png" : "mm-recuirt-bt2.png");
        tab.page->setVisible(selected);
    }
}

} // namespace mv::notices
