#include "team/GameGraph.h"

#include <cmath>

#include "ui/Metrics.h"

namespace mv::team {

namespace {

struct GraphLook {
    std::string_view title;
    std::string_view axis;
    std::string_view countWord;
    Color averageColor;
    Color countColor;
};

constexpr GraphLook kHitLook{"ui-hipl_game.png", "ui-hit.png", "HIT", {186, 1, 255}, {200, 255, 0}};
constexpr GraphLook kKillLook{"ui-kill_game.png", "ui-kill.png", "KILL", {248, 238, 88}, {255, 0, 146}};

constexpr std::string_view kSegment = "ui-bar-y.png";

// In units from the grid's bottom left corner.
constexpr float kOrigin = 3.5f;
constexpr float kLastX = 130;
// The head room above the highest point is in whole units of the window, not of the scaled grid.
constexpr float kTopMargin = 2;
constexpr float kHeadingY = 59;
constexpr float kTitleScale = 0.8f;

/// The rotation of the line from one point to another.
float calc_Degree(Point from, Point to) {
    return -toDegrees(std::atan2(to.y - from.y, to.x - from.x));
}

} // namespace

GameGraph::GameGraph(GraphKind kind, const GraphTextSizes& sizes)
    : Sprite("ui-Graph.png"),
      m_kind(kind),
      m_careerAverage(addLabel(*this, "", {.size = sizes.average},
                               {.at = Point{}, .offset = {66, kHeadingY}, .anchor = kLeftMiddle})) {
    const GraphLook& look = kind == GraphKind::Hits ? kHitLook : kKillLook;
    // The title heads the grid from above, left of the average: on the grid's middle it would lie across the lines.
    addSprite(*this, look.title, {.at = Point{}, .offset = {31, kHeadingY}, .scale = kTitleScale});
    addSprite(*this, look.axis, {.at = onNode(*this, 0, 1), .offset = {13, -7}});
    // Inside the grid's corner, over the axis: below it the word would run into the frame under the graph.
    addSprite(*this, "ui-game.png", {.at = onNode(*this, 1, 0), .offset = {-10, 9}});
    addLegend("AVG", look.averageColor, kHeadingY + 3.5f, sizes.legend);
    addLegend(look.countWord, look.countColor, kHeadingY - 4.5f, sizes.legend);
    m_averages = addLine(look.averageColor, 2);
    m_counts = addLine(look.countColor, 3);
}

void GameGraph::plot(const PlayerStrt_& player) {
    const Form form = formOf(player, m_kind);
    m_careerAverage.setText(fmt::format("{:.2f}", form.careerAverage()));
    drawLine(m_averages, form, &Form::Game::average);
    drawLine(m_counts, form, &Form::Game::count);
}

GameGraph::Line GameGraph::addLine(Color color, int z) {
    Line line;
    for (int slot = 0; slot < kHistoryLength; ++slot) {
        Sprite& dot = addSprite(*this, "ui-dot-y.png", {.z = z, .tint = color, .visible = false});
        line.dots[slot] = &dot;
        line.segments[slot] = &addSprite(dot, kSegment, {.anchor = kRightMiddle, .z = -1, .tint = color});
    }
    return line;
}

void GameGraph::addLegend(std::string_view word, Color color, float y, float size) {
    addSprite(*this, kSegment, {.at = Point{}, .offset = {110, y}, .scale = 0.2f, .tint = color});
    addLabel(*this, word, {.size = size}, {.at = Point{}, .offset = {122, y}, .anchor = kLeftMiddle});
}

void GameGraph::drawLine(const Line& line, const Form& form, float Form::Game::*value) {
    const float unitHere = unitIn(*this);
    const float step = (kLastX - kOrigin) / (kHistoryLength - 1);
    const float rise = height() / unitHere - kOrigin - kTopMargin * uiScale();

    std::optional<Point> previous;
    for (int slot = 0; slot < kHistoryLength; ++slot) {
        const auto& game = form.games[slot];
        line.dots[slot]->setVisible(game.has_value());
        if (!game) continue;

        const Point dot = Point{kOrigin + step * slot, kOrigin + rise * (*game).*value / form.ceiling} * unitHere;
        line.dots[slot]->setPosition(dot);
        Sprite& segment = *line.segments[slot];
        segment.setVisible(previous.has_value());
        if (previous) {
            segment.setScaleX(distance(*previous, dot) / segment.width());
            segment.setRotation(calc_Degree(*previous, dot));
        }
        previous = dot;
    }
}

GameGraph& addGraph(Node& parent, GraphKind kind, const Place& place, const GraphTextSizes& sizes) {
    GameGraph& graph = parent.add<GameGraph>(place.z, kind, sizes);
    applyPlace(graph, place);
    return graph;
}

} // namespace mv::team
