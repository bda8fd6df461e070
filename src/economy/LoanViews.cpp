#include "economy/LoanViews.h"

#include <initializer_list>

#include <fmt/format.h>

#include "notices/Collateral.h"
#include "ui/PlayerTile.h"

namespace mv::economy {

namespace {

constexpr std::string_view kBox = "mk-loan-box.png";
constexpr Color kBoxBlue{8, 117, 176};
constexpr Color kBoxRed{223, 92, 106};
constexpr Color kBoxOrange{255, 133, 0};
constexpr Color kRowNavy{52, 56, 118};
constexpr Color kTermsGreen{154, 255, 73};

// In units, from the middle of the window.
constexpr float kListLeft = -150;
constexpr float kListTop = 55;
constexpr float kListWidth = 152;

constexpr float kTextLeft = -96;

// The panel's boxes from the top, their heights in box heights, a gap between each two.
constexpr float kBoxesTop = 128;
constexpr float kBoxGap = 1.25f; ///< small enough that the note under the boxes clears the button on the foot
constexpr float kCollateralBox = 0.8f;
constexpr float kPayoutBox = 1;
constexpr float kInterestBox = 1.5f;
constexpr float kPeriodBox = 1.5f;
constexpr float kFeeBox = 0.5f;

float boxHeight() {
    return pictureSize(kBox).height / unit();
}

/// The middle of the box of height `share`, under those of `above`.
float boxY(std::initializer_list<float> above, float share) {
    float top = kBoxesTop;
    for (const float height : above) top -= height * boxHeight() + kBoxGap;
    return top - share * boxHeight() / 2;
}
constexpr TextStyle kCaption{.size = 15, .koreanSize = 12};
constexpr TextStyle kGreenCaption{.size = 15, .koreanSize = 12, .color = kTermsGreen};

struct Look {
    std::string picture;
    float listScale;
    float panelScale; ///< in the collateral's box
    std::string name;
};

Look lookOf(const Pledge& pledge, std::string_view levelPrefix) {
    constexpr std::string_view kFacilities[] = {"SPEED", "POWER", "HEALTH", "DODGE", "COMBO", "TOTAL"};
    switch (pledge.kind) {
        case LOAN_TROPHY: return {"tu-tophy.png", 0.2f, 0.1f, fmt::format("{}S\nCHAMPION", pledge.number)};
        case LOAN_CUP: return {"tu-cup.png", 0.2f, 0.1f, fmt::format("{}S\nWINNER", pledge.number)};
        case LOAN_EQUIPMENT: {
            const auto [facility, level] = std::div(pledge.collateral, 3);
            // In the list as large as a portrait, so that it keeps inside its row.
            return {fmt::format("mk-train-{}-{}.png", facility + 1, level + 1), 0.68f, 0.4f,
                    fmt::format("{} {}{}", kFacilities[facility], levelPrefix, level + 1)};
        }
        default: {
            const notices::CollateralLook player = notices::collateralLook(pledge.collateral, game().MyTeam);
            return {player.picture, 1, 0.4f, player.name};
        }
    }
}

/// A portrait and three tenths.
float rowHeight() {
    return 1.3f * pictureSize("UI_head9-1-1.png").height / unit();
}

/// Above the window's bottom edge, which would otherwise cut the last row in two.
constexpr float kListBottom = 2;

Rect listArea() {
    const Point topLeft = windowCentre() + units(kListLeft, kListTop);
    const float bottom = kListBottom * unit();
    return {topLeft.x, bottom, kListWidth * unit(), topLeft.y - bottom};
}

void addEntry(Node& row, const Pledge& pledge) {
    constexpr float kPictureX = -43;
    if (pledge.kind == LOAN_PLAYER) {
        auto& tile = row.add<PlayerTile>(PlayerTile::kRestingZ, Character{pledge.collateral, game().MyTeam},
                                         PlayerTile::Style::Row, 1);
        tile.setPosition(units(kPictureX + 4, -1));
        tile.injury(game().GetPlayerInfo(game().MyTeam, pledge.collateral));
        return;
    }
    const Look look = lookOf(pledge, "Lv ");
    addSprite(row, look.picture, {.offset = {kPictureX, 0}, .scale = look.listScale});
    addLabel(row, look.name, {.size = 17, .fit = {84, 40}}, {.offset = {26, 0}});
}

TextLabel& addLeftLabel(Node& box, const Words& words, const TextStyle& style, Point offset) {
    return addLabel(box, words, style, {.offset = offset, .anchor = kLeftMiddle});
}

/// A coin and a figure that may run to the end of the box.
void addGold(Node& box, const Words& figure, float size, Point offset) {
    addSprite(box, "ui-gold.png", {.offset = offset + Point{8, 0}, .scale = 0.8f});
    addLeftLabel(box, figure, {.size = size, .koreanSize = 13, .fit = {-kTextLeft - offset.x - 20, 0}},
                 offset + Point{20, 0});
}

} // namespace

PledgeList::PledgeList() : ScrollList(listArea()) {
    addSprite(*this, "ui-pl_rally.png", {.at = Point{width() / 2, height()}, .offset = {0, 16}, .scale = 1.1f, .z = 1});
    schedule(&PledgeList::scheduleCtrl);
}

void PledgeList::fill(std::span<const Pledge> pledges) {
    rows().removeAllChildren();
    m_entries.clear();
    for (const Pledge& pledge : pledges) {
        Node& row = addGroup(rows(), {.offset = {kListWidth / 2, 15 - rowHeight() * (m_entries.size() + 1)}});
        m_entries.push_back({&row, &addSprite(row, "mk-loan-row.png", {.tint = kRowNavy})});
        addEntry(row, pledge);
    }
    // A row more than the rows, less a little: the last one can be pulled clear of the bottom.
    setListHeight(std::max(height(), ((pledges.size() + 1) * rowHeight() - 30) * unit()));
    scrollToTop();
}

std::optional<int> PledgeList::entryAt(Point touch) const {
    if (!containsWorldPoint(touch)) return std::nullopt;
    for (int entry = 0; entry < std::ssize(m_entries); ++entry) {
        const Sprite& plate = *m_entries[entry].plate;
        if (plate.isShown() && plate.containsWorldPoint(touch)) return entry;
    }
    return std::nullopt;
}

void PledgeList::select(int entry) {
    for (int index = 0; const Row& row : m_entries) row.plate->setColor(index++ == entry ? kBoxOrange : kRowNavy);
}

void PledgeList::scheduleCtrl() {
    const float limit = y() + height() + 8 * unit();
    const float half = rowHeight() * unit() / 2;
    for (const Row& row : m_entries) {
        const float middle = top() + row.group->y();
        row.group->setVisible(middle < limit && middle - half >= y());
    }
}

OfferPanel::OfferPanel() : m_contents(addGroup(*this, {.z = 1})) {
    // What it holds is set smaller, so that the boxes, the note and the take button all stand inside the frame, whose
    // full 1.1 times fills a 3:2 window from the header nearly to the bottom edge.
    constexpr float kFit = 0.9f;
    setScale(kFit);
    // At one and a half times its width the panel would cross the list and the window's right edge, so it fills the
    // room between them.
    constexpr float kFrameWidth = 1.152f;
    constexpr float kFrameHeight = 1.1f;
    addSprite(*this, "ui-info_R_back.png", {.scale = {kFrameWidth / kFit, kFrameHeight / kFit}});
}

void OfferPanel::present(const LoanTerms& terms, const Pledge* pledge, bool onCredit) {
    m_contents.removeAllChildren();
    if (!onCredit) addCollateral(pledge);

    Node& payout = addBox(boxY({kCollateralBox}, kPayoutBox), kPayoutBox, kBoxRed);
    addLeftLabel(payout, {"받는금액", "GET"}, {.size = 22, .koreanSize = 15}, {kTextLeft, 0});
    addGold(payout, terms.received(), 22, {-20, 0});

    addInterest(terms);
    addPeriod(terms);
    addSmallPrint();
}

Node& OfferPanel::addBox(float y, float share, Color tint) {
    Node& box = addGroup(m_contents, {.offset = {0, y}});
    addSprite(box, kBox, {.scale = {1, share}, .tint = tint});
    return box;
}

void OfferPanel::addCollateral(const Pledge* pledge) {
    Node& box = addBox(boxY({}, kCollateralBox), kCollateralBox, kBoxBlue);
    addLeftLabel(box, {"담보 : ", "COLLATERAL : "}, kCaption, {kTextLeft, 0});
    if (!pledge) return;
    const Look look = lookOf(*pledge, "LV");
    addSprite(box, look.picture, {.offset = {-6, 0}, .scale = look.panelScale});
    addLeftLabel(box, look.name, {.size = 15, .fit = {82, 24}}, {14, 0}); // inside the box, a title's two lines too
}

void OfferPanel::addInterest(const LoanTerms& terms) {
    Node& box = addBox(boxY({kCollateralBox, kPayoutBox}, kInterestBox), kInterestBox, kBoxBlue);
    const bool offered = terms.amount > 0;
    const std::string rate = offered ? fmt::format("{}%", terms.rate) : "0 %";
    addLeftLabel(box, {"이 자 율 : " + rate, "INTEREST RATE : " + rate}, kGreenCaption, {kTextLeft, 12});

    const int total = terms.totalInterest();
    const int daily = terms.dailyInterest();
    const Words cost{fmt::format("{} ({} 골드/1일)", total, daily), fmt::format("{} ({} GOLD/1DAY)", total, daily)};
    addGold(box, offered ? cost : Words{"0 (0골드/0일)", "0 (0GOLD/0DAY)"}, 16, {kTextLeft, -12});
}

void OfferPanel::addPeriod(const LoanTerms& terms) {
    Node& box = addBox(boxY({kCollateralBox, kPayoutBox, kInterestBox}, kPeriodBox), kPeriodBox, kBoxBlue);
    addLeftLabel(box, {fmt::format("대출기간 : {}일", terms.days), fmt::format("loan period : {}D", terms.days)},
                 kGreenCaption, {kTextLeft, 12});
    const Words principal{"대 출 금", "Principal"};
    const float colonX = kTextLeft + addLeftLabel(box, principal, kCaption, {kTextLeft, -12}).width() / unitIn(box);
    Words colon(":");
    colon.font = principal.font;
    addLeftLabel(box, colon, kCaption, {colonX + 3, -12});
    addGold(box, terms.amount, 16, {-34, -12});
}

void OfferPanel::addSmallPrint() {
    const Words fee{fmt::format(" !   수 수 료  :  {}%  GOLD", kBankFeePercent),
                    fmt::format(" !  BANK FEE  :  {}%  GOLD", kBankFeePercent)};
    const float feeY = boxY({kCollateralBox, kPayoutBox, kInterestBox, kPeriodBox}, kFeeBox);
    addLabel(addBox(feeY, kFeeBox, kBoxOrange), fee, {.size = 14, .koreanSize = 11, .fit = {200, 18}});
    addLabel(m_contents, {"이자연체시 이자율이 상승함", "If you overdue interest payments,\ninterest rate rises."},
             {.size = 11, .color = {255, 234, 1}, .fit = {200, 22}}, {.offset = {0, feeY - 22}});
}

} // namespace mv::economy
