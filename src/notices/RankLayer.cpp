#include "notices/RankLayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "notices/Bracket.h"
#include "ui/Backdrops.h"
#include "ui/Badges.h"
#include "ui/Flourishes.h"
#include "ui/Header.h"
#include "ui/ScrollList.h"

namespace mv::notices {

namespace {

constexpr std::string_view kStrip = "ui-ra_bar.png";
constexpr std::string_view kBar = "ui-bar1.png";
constexpr std::string_view kRankIcon = "ui-rankicon_1.png";
constexpr float kRowPitch = 1.1f;       ///< in strips
constexpr float kLiftedTableTop = 2;    ///< below the window's top edge, in header bars, on a screen without a top bar
constexpr float kTableDrop = 6.5f;      ///< how far the rows hang below that, in header bars
constexpr float kListHeight = 3.7f;     ///< in highlight boxes
constexpr float kLogoX = -4;            ///< right of the window's middle, in rank icons
constexpr float kRankX = kLogoX - 1.7f; ///< in rank icons
constexpr float kValueSize = 10;

struct Column {
    std::string_view heading;
    float headingX; ///< right of the window's middle, in header bars
    float valueX;   ///< right of the logo, in rank icons
    std::string (*value)(const teamStrt_& team);
};

std::string winRate(const teamStrt_& team) {
    return fmt::format("{:.1f}", team.WinCnt == 0 ? 0 : static_cast<float>(team.WinCnt) / team.GameCnt * 100);
}

constexpr Column kColumns[] = {
    {"LV", -0.495f, 1.8f, [](const teamStrt_& team) { return std::to_string(team.lv); }},
    {"WIN", -0.07f, 3.7f, [](const teamStrt_& team) { return std::to_string(team.WinCnt); }},
    {"LOSE", 0.365f, 5.6f, [](const teamStrt_& team) { return std::to_string(team.LoseCnt); }},
    {"SCORE", 0.825f, 7.6f,
     [](const teamStrt_& team) { return std::to_string(std::max(0, team.lv + team.WinCnt - team.LoseCnt)); }},
    {"RATE", 1.265f, 9.5f, winRate},
};

Color rankColor(int rank) {
    constexpr Color kMedals[] = {{243, 203, 0}, kWhite, {223, 149, 74}};
    return rank <= std::ssize(kMedals) ? kMedals[rank - 1] : Color{150, 150, 150};
}

float barWidth() {
    return pictureUnits(kBar).width;
}
float barHeight() {
    return pictureUnits(kBar).height;
}
float iconWidth() {
    return pictureUnits(kRankIcon).width;
}

void addRow(Node& row, int rank) {
    const int team = game().RegularRankingArray[rank];
    const bool mine = team == game().MyTeam;
    const float icon = iconWidth();
    addSprite(row, kStrip, {.tint = mine ? kWhite : Color{200, 200, 200}});
    addSprite(row, Name("ui-rankicon_{}.png", rank), {.offset = {kRankX * icon, 0}});
    addSprite(row, teamLogo(team), {.offset = {kLogoX * icon, 0}, .scale = 0.6f});
    for (const Column& column : kColumns) {
        addLabel(row, column.value(game().TeamData[team]), {.size = kValueSize, .color = rankColor(rank)},
                 {.offset = {(kLogoX + column.valueX) * icon, 0}});
    }
}

} // namespace

RankLayer::RankLayer()
    : m_header(add<Header>(1, "SEASON RANKING", titleStyle(25, kGoldTitle, 2), Header::Bands::Three)),
      m_contents(add<Node>(0)) {
    m_header.addHeading("RANK", -1.3f * barWidth());
    m_header.addHeading("TEAM", -0.92f * barWidth());
    for (const Column& column : kColumns) m_header.addHeading(column.heading, column.headingX * barWidth());
    const float closeWidth = pictureUnits("ui-close.png").width;
    addSprite(m_header, "ui-close.png", {.at = m_header.title().position(), .offset = {9.5f * closeWidth, 0}, .z = 1});

    setTouchEnabled(true);
    close_rank();
    schedule(&RankLayer::showCueWhileRowsAreHidden);
}

void RankLayer::lift() {
    m_header.lift();
    m_tableTop = kLiftedTableTop;
    m_rowOffset = barHeight() / 2;
}

void RankLayer::show_rank() {
    const bool postSeason = game().CurrentSeasonType == SEASON_POST;
    m_contents.removeAllChildren();
    m_cue = nullptr;
    m_lastRow = nullptr;
    m_header.setVisible(!postSeason);

    // The tiles hang down from the header, so that they leave the top bar free.
    Node& tiles = addTiledBackground(m_contents);
    tiles.setY(m_header.title().worldBox().centre().y);
    tiles.setScaleY(-1);

    postSeason ? showBracket() : showTable();
    show();
}

void RankLayer::showTable() {
    const float pitch = kRowPitch * pictureSize(kStrip).height;
    const float listTop = m_header.bottom();
    // Raised with the header, the first row would start under its headings: it stands just below them instead.
    const float firstRow = std::min(windowSize().height - (m_tableTop + kTableDrop) * barHeight() * unit() +
                                        (m_rowOffset + 1) * unit() - pictureSize(kRankIcon).height / 2,
                                    listTop - pictureSize(kStrip).height / 2);

    auto& list = m_contents.add<ScrollList>(1, Rect{0, 0, windowSize().width, listTop});
    for (int rank = 1; rank <= kTeamCount; ++rank) {
        addRow(addGroup(list.rows(), {.at = Point{windowCentre().x, firstRow - listTop - (rank - 1) * pitch}}), rank);
    }
    // Where the usual length would leave the last row partly under the window's bottom edge, the list is long
    // enough to scroll it fully into sight.
    const float lastRowBottom = listTop - firstRow + (kTeamCount - 1) * pitch + pictureSize(kStrip).height / 2;
    list.setListHeight(std::max(kListHeight * pictureSize("ui-pl_box2.png").height, lastRowBottom));
    list.scrollToTop();
    m_lastRow = list.rows().children().back().get();
    addMoreBelowCue();
    showCueWhileRowsAreHidden();
}

/// While rows lie under the window's lower edge, that edge darkens into the background and an arrow bobs on it. The
/// shade is lower than a row's figures, and the arrow stands between the win and loss columns, so that neither covers
/// a figure of a row that is still in sight.
void RankLayer::addMoreBelowCue() {
    constexpr int kSteps = 6;
    constexpr float kStepUnits = 1.5f;
    constexpr Color kShade{30, 27, 60};
    constexpr float kArrowScale = 0.8f;
    m_cue = &m_contents.add<Node>(2);
    const float step = kStepUnits * unit();
    for (int i = 0; i < kSteps; ++i) {
        auto& band = m_cue->add<ColorLayer>(0, kShade, 230 * (kSteps - i) / kSteps, Size{windowSize().width, step});
        band.setPosition({0, i * step});
    }
    const float betweenColumns = (kLogoX + (kColumns[1].valueX + kColumns[2].valueX) / 2) * iconWidth();
    const float arrowHeight = kArrowScale * pictureUnits("mg-floor_arrow.png").height;
    Sprite& arrow = addSprite(*m_cue, "mg-floor_arrow.png",
                              {.at = Point{windowCentre().x, 0},
                               .offset = {betweenColumns, 1 + arrowHeight / 2},
                               .scale = kArrowScale,
                               .z = 1});
    arrow.run(act::bob(1, 0.4f));
}

void RankLayer::showCueWhileRowsAreHidden() {
    if (!m_cue || !m_lastRow) return;
    constexpr float kSlackUnits = 2;
    m_cue->setVisible(m_lastRow->worldBox().y < -kSlackUnits * unit());
}

void RankLayer::showBracket() {
    constexpr std::string_view kPanel = "ui-info_back.png";
    Sprite& panel =
        addSprite(m_contents, kPanel, {.at = windowCentre() - Point{0, 0.05f * pictureSize(kPanel).height}, .z = 10});
    addLabel(panel, game().WhichPostSeason == BRACKET_CHAMPION ? "CHAMPIONSHIP" : "LOSERLEAGUE",
             titleStyle(20, kGoldTitle), // in units, as the panel is: at 20 × the UI scale it outgrew its band
             {.at = onNode(panel, 0.5f, 0.91f), .z = 50});
    addButton(panel, "ui-close.png", [this] { close_rank(); },
              {.at = onNode(panel, 1, 0.91f), .offset = {-24, 0}, .z = 50});
    Make_Post_Matches_Result(panel, game());
}

void RankLayer::touchesBegan(Touches touches) {
    if (touches.front().location.y >= m_header.bottom()) close_rank();
}

} // namespace mv::notices
