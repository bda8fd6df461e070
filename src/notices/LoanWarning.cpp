/*
 * Builds the bank's letters inside one popup that is used again for each of them. A public show
 * method calls begin, which picks the print sizes, clears the last letter, writes title and
 * explanation and opens the popup; the method then fills the upper and lower row. The venue, fixed
 * at construction, decides the panel's place, the row size and the print. The rows read the print
 * that begin has stored, so begin has to come first.
 */
#include "notices/LoanWarning.h"

#include <array>

#include "notices/Collateral.h"
#include "notices/Ledger.h"

namespace mv::notices {

namespace {

constexpr std::string_view kPanel = "ui-info_back.png";
constexpr float kPanelScale = 0.8f;
constexpr Size kRow{252, 28};
// On the hub the rows are 28 high and 33 apart, which leaves a gap of 5 between them.
constexpr float kUpperRow = -2;
constexpr float kLowerRow = -35;
constexpr float kTitleY = 80;
constexpr float kExplanationY = 41;

/// Where a screen stands its letters and how large their parts are; the schedule gives its own, the hub the usual.
struct Design {
    float panelDrop = 0; ///< in full-size panel heights
    float okScale = 1;
    float okY = -75;
    std::string_view explanationBox{};
    float explanationBoxScale = 1;
    std::string_view ornament{}; ///< pinned to the panel's top left corner, clear of the title and the rows
    float rowWidth = 0;          ///< in the band picture's widths; the usual width unless given
    float rowHeight = 0;         ///< in its heights; the usual height unless given
};

constexpr Design kHubDesign{};
constexpr Design kScheduleDesign{
    .panelDrop = 0.1f,
    .okScale = 1.25f,
    .okY = -70, // the larger button stays inside the frame
    .explanationBox = "ui-pl_box3.png",
    .explanationBoxScale = 0.925f,
    .ornament = "ui-jum.png",
    .rowWidth = 1.4f,
    .rowHeight = 0.8f,
};

const Design& designFor(Venue venue) {
    return venue == Venue::Schedule ? kScheduleDesign : kHubDesign;
}

// Width and height fall back separately, so a design may give one and keep the usual value for the
// other. The schedule's 1.4 makes its rows 1.4 times as wide as the band picture.
Size rowSize(Venue venue) {
    const Design& design = designFor(venue);
    const Size band = pictureUnits("mm-main-box.png");
    return {design.rowWidth > 0 ? design.rowWidth * band.width : kRow.width,
            design.rowHeight > 0 ? design.rowHeight * band.height : kRow.height};
}

/// The schedule's letters, by kind: title, its Korean size, explanation, its Korean size, figures and item names.
constexpr std::array<std::array<float, 6>, 4> kScheduleLetters{{
    {15, 16, 18, 18, 14, 0},  // overdue interest
    {13, 13, 12, 12, 14, 0},  // instalments
    {13, 13, 10, 10, 14, 12}, // auction
    {16, 16, 12, 12, 14, 14}, // matured loan
}};

LoanWarning::Print scheduleLetter(LoanWarning::Kind kind) {
    // The kind is used as an index, so the table has to keep the order of the Kind enum and hold a
    // row for each of its values.
    const auto& [title, koreanTitle, explanation, koreanExplanation, figure, itemName] =
        kScheduleLetters[static_cast<size_t>(kind)];
    // An item name size of 0 stands for "not given" and becomes an empty optional. The two kinds
    // that have it show no collateral.
    return {.title = title,
            .koreanTitle = koreanTitle,
            .explanation = explanation,
            .koreanExplanation = koreanExplanation,
            .figure = figure,
            .itemName = itemName > 0 ? std::optional(itemName) : std::nullopt};
}

} // namespace

// The button and the ornament go on the body and outlast the single letters, while m_contents is
// emptied for each. The design is looked up from the parameter because the base class is built
// before m_venue is set.
LoanWarning::LoanWarning(Venue venue, std::function<void()> onOk)
    : Popup(kPanelScale, {.offset = {0, -designFor(venue).panelDrop * pictureUnits(kPanel).height}}),
      m_venue(venue),
      m_contents(addGroup(body())),
      m_ok(addButton(body(), "ui-mm-bt_6.png", std::move(onOk),
                     {.offset = {0, designFor(venue).okY}, .scale = designFor(venue).okScale})) {
    if (const std::string_view ornament = designFor(venue).ornament; !ornament.empty()) {
        constexpr float kInset = 15; ///< of its middle from the panel's edges
        const Size panel = panelSize();
        addSprite(body(), ornament, {.offset = {kInset - panel.width / 2, panel.height / 2 - kInset}, .rotation = -12});
    }
}

void LoanWarning::show_warning1(const OverdueInterest& interest) {
    begin(Kind::Overdue, {"이자 연체", m_venue == Venue::Hub ? "Interest overdue" : "Interest overdue."},
          {"이자율이 상승한다.", "Interest rates rise."});
    addEntry(kUpperRow, {.caption = {"이전", "BEFORE"}, .colon = true, .figure = interest.before, .isGold = true});
    addEntry(kLowerRow,
             {.caption = {"현재", "NOW"}, .colon = true, .figure = interest.after, .tint = kTotalBand, .isGold = true});
}

void LoanWarning::show_warning2(int dailyPayment, int days) {
    begin(Kind::Instalments, {"파산절차", "Bankruptcy procedure"},
          {"이자를 연체하면\n이자율이 상승한다", "If your interest\nis overdue, your\ninterest rate rises."});
    addEntry(kUpperRow, {.caption = {"분할상환", "Installment payback"},
                         .colon = true,
                         .figure = dailyPayment,
                         .tint = kTotalBand,
                         .isGold = true});
    addEntry(kLowerRow, {.caption = {"기간", "Period"}, .colon = true, .figure = fmt::format("{} DAY", days)});
}

// The upper row names the collateral and the lower one, without a caption, gives the amount. The
// matured letter has its collateral in the lower row instead.
void LoanWarning::show_warning3(int item, int value) {
    begin(Kind::Auction, {m_venue == Venue::Hub ? "담보 처분" : "담보처분", "Collateral auctioned off"},
          {"대출금 미납으로 담보 처분함", "The property is repossessed\nas the debtor defaults."});
    addCollateral(kUpperRow, item);
    addEntry(kLowerRow, {.figure = value, .tint = kTotalBand, .isGold = true});
}

void LoanWarning::show_warning4(int item, int principal) {
    begin(Kind::Matured, {"대출금 상환", "Loan repayment"}, {"담보기간 만료", "Loan has matured."});
    addEntry(
        kUpperRow,
        {.caption = {"대출금", "Principal"}, .colon = true, .figure = principal, .tint = kTotalBand, .isGold = true});
    addCollateral(kLowerRow, item);
}

// Kind and print are set before anything is drawn, because shows() answers from the one and both
// row helpers read the other. On the hub the default print leaves the figure sizes empty, so the
// rows size their own text.
void LoanWarning::begin(Kind kind, const Words& title, const Words& explanation) {
    m_kind = kind;
    m_print = m_venue == Venue::Schedule ? scheduleLetter(kind) : Print{};
    const Design& design = designFor(m_venue);
    m_contents.removeAllChildren();
    TextStyle titleLook = titleStyle(m_print.title, kGoldTitle);
    titleLook.koreanSize = m_print.koreanTitle;
    addLabel(m_contents, title, titleLook, {.offset = {0, kTitleY}});
    if (!design.explanationBox.empty()) {
        // Added before the explanation so that the text lies on top of the box.
        addSprite(m_contents, design.explanationBox,
                  {.offset = {0, kExplanationY}, .scale = design.explanationBoxScale});
    }
    // Fitted to a height of 48 around 41, the text stays between 17 and 65, clear of the hub's
    // upper row, whose top edge is at 12.
    addLabel(m_contents, explanation,
             {.size = m_print.explanation, .koreanSize = m_print.koreanExplanation, .fit = {kRow.width, 48}},
             {.offset = {0, kExplanationY}});
    // The button is shared by all letters, so its caption is set afresh each time; otherwise the
    // one from the letter before would stay.
    m_ok.withCaption({"응", kind == Kind::Matured && m_venue == Venue::Hub ? "ok" : "OK"});
    open(Entrance::None);
}

void LoanWarning::addEntry(float y, Entry entry) {
    entry.figureSize = m_print.figure;
    // The namespace has to be spelled out, since this method hides the free function of the same
    // name.
    notices::addEntry(m_contents, y, rowSize(m_venue), entry);
}

void LoanWarning::addCollateral(float y, int item) {
    const CollateralLook look = collateralLook(item, game().MyTeam);
    Entry entry{.caption = {"담보", "COLLATERAL"}, .colon = true, .figure = look.name};
    // A name takes the item size, not the figure size: in the schedule's auction letter that is 12
    // against 14.
    entry.figureSize = m_print.itemName;
    Node& band = notices::addEntry(m_contents, y, rowSize(m_venue), entry);
    // Collateral without a picture keeps its name and simply shows no image.
    if (!look.picture.empty()) addSprite(band, look.picture, {.offset = {-4, 0}, .scale = look.scale});
}

} // namespace mv::notices
