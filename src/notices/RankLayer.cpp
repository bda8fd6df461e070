#include "notices/RankLayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "notices/Bracket.h"
#include "ui/Backdrops.h"
#include "ui/Badges.h"
#include "ui/Header.h"
#include "ui/Popup.h"
#include "ui/ScrollList.h"

namespace mv::notices {

namespace {

constexpr std::string_view kStrip = "ui-ra_bar.png";
constexpr float kRowPitch = 1.1f; ///< in strips

// Columns, in units right of the window's middle.
constexpr float kRankX = -204;
constexpr float kTeamX = -147;

struct Column {
    std::string_view heading;
    float x;
    std::string (*value)(const teamStrt_& team);
};

std::string winRate(const teamStrt_& team) {
    return fmt::format("{:.1f}", team.WinCnt == 0 ? 0 : static_cast<float>(team.WinCnt) / team.GameCnt * 100);
}

constexpr Column kColumns[] = {
    {"LV", -79, [](const teamStrt_& team) { return std::to_string(team.lv); }},
    {"WIN", -11, [](const teamStrt_& team) { return std::to_string(team.WinCnt); }},
    {"LOSE", 58, [](const teamStrt_& team) { return std::to_string(team.LoseCnt); }},
    {"SCORE", 132,
     [](const teamStrt_& team) { return std::to_string(std::max(0, team.lv + team.WinCnt - team.LoseCnt)); }},
    {"RATE", 202, winRate},
};

Color rankColor(int rank) {
    constexpr Color kMedals[] = {{243, 203, 0}, kWhite, {223, 149, 74}};
    return rank <= std::ssize(kMedals) ? kMedals[rank - 1] : Color{176, 176, 186};
}

/// `height` is the strip's, as a share of its natural one.
void addRow(Node& row, int rank, float height) {
    const int team = game().RegularRankingArray[rank];
    const bool mine = team == game().MyTeam;
    addSprite(row, kStrip, {.scale = {1, height}, .tint = mine ? kWhite : Color{130, 130, 150}});
    addSprite(row, Name("ui-rankicon_{}.png", rank), {.offset = {kRankX, 0}, .scale = 0.95f * height});
    addSprite(row, teamLogo(team), {.offset = {kTeamX, 0}, .scale = 0.6f * height});
    for (const Column& column : kColumns) {
        addLabel(row, column.value(game().TeamData[team]), {.size = 15, .color = rankColor(rank)},
                 {.offset = {column.x, 0}});
    }
}

} // namespace

RankLayer::RankLayer()
    : m_header(add<Header>(1, "SEASON RANKING", titleStyle(25, kGoldTitle, 2), Header::Bands::Three)),
      m_contents(add<Node>(0)) {
    m_header.addHeading("RANK", kRankX);
    m_header.addHeading("TEAM", kTeamX);
    for (const Column& column : kColumns) m_header.addHeading(column.heading, column.x);
    addSprite(m_header, "ui-close.png", {.at = m_header.title().position(), .offset = {220, 0}, .z = 1});

    setTouchEnabled(true);
    close_rank();
}

void RankLayer::lift() {
    m_header.lift();
}

void RankLayer::show_rank() {
    const bool postSeason = game().CurrentSeasonType == SEASON_POST;
    m_contents.removeAllChildren();
    m_header.setVisible(!postSeason);
    postSeason ? showBracket() : showTable();
    show();
}

void RankLayer::showTable() {
    // The tiles hang down from the header, so that they leave the top bar free.
    Node& tiles = addTiledBackground(m_contents);
    tiles.setY(m_header.title().worldBox().centre().y);
    tiles.setScaleY(-1);

    // On a low window the rows are squeezed, so that all eight can be seen at once.
    const float room = m_header.bottom() - 4 * unit();
    const float naturalPitch = kRowPitch * pictureSize(kStrip).height;
    const float pitch = std::min(naturalPitch, room / kTeamCount);

    auto& list = m_contents.add<ScrollList>(1, Rect{0, 0, windowSize().width, m_header.bottom()});
    for (int rank = 1; rank <= kTeamCount; ++rank) {
        const Point middle{windowCentre().x, (0.5f - rank) * pitch};
        addRow(addGroup(list.rows(), {.at = middle, .offset = {0, -2}}), rank, pitch / naturalPitch);
    }
    list.setListHeight(kTeamCount * pitch);
    list.scrollToTop();
}

void RankLayer::showBracket() {
    auto& popup = m_contents.add<Popup>(0, Scale{1}, PopupLook{.offset = {0, -13}});
    popup.addTitle(game().WhichPostSeason == BRACKET_CHAMPION ? "CHAMPIONSHIP" : "LOSERLEAGUE",
                   titleStyle(20, kGoldTitle));
    popup.addCloseButton([this] { close_rank(); });
    Make_Post_Matches_Result(popup.body(), game());
    popup.open(Entrance::None);
}

void RankLayer::touchesBegan(Touches touches) {
    if (touches.front().location.y >= m_header.bottom()) close_rank();
}

} // namespace mv::notices
