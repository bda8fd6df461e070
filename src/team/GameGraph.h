#pragma once

#include "team/Form.h"
#include "ui/Widgets.h"

namespace mv::team {

/// The sizes of a graph's words, in units.
struct GraphTextSizes {
    float average = 14;
    float legend = 8;
};

/// Two lines over a player's last seven games: his count in each, and his career average. The grid is 135 x 50 units;
/// title, average and legend take 17 more above it, and the axis' word 9 below.
class GameGraph : public Sprite {
public:
    explicit GameGraph(GraphKind kind, const GraphTextSizes& sizes = {});

    void plot(const PlayerStrt_& player);

private:
    struct Line {
        std::array<Sprite*, kHistoryLength> dots{};
        std::array<Sprite*, kHistoryLength> segments{}; ///< each from its dot back to the one before
    };

    Line addLine(Color color, int z);
    void addLegend(std::string_view word, Color color, float y, float size);
    void drawLine(const Line& line, const Form& form, float Form::Game::*value);

    GraphKind m_kind;
    Line m_averages;
    Line m_counts;
    TextLabel& m_careerAverage;
};

GameGraph& addGraph(Node& parent, GraphKind kind, const Place& place = {}, const GraphTextSizes& sizes = {});

} // namespace mv::team
