#include "notices/Bracket.h"

#include "ui/Backdrops.h"
#include "ui/Badges.h"
#include "ui/Widgets.h"

namespace mv::notices {

namespace {

constexpr int kSlotsPerLadder = 6;

/// Where a series is drawn, in units from the panel's middle. Its winner climbs from the crossbar to `top`.
struct Rung {
    float stemX;
    float seedX;
    float crossbarY;
    float top;
};

constexpr Rung kRungs[] = {{-80, -48, -52, -20}, {-16, 32, -20, 12}, {64, 128, 12, 28}};
constexpr float kLowestSeedX = -128;
constexpr float kSeedY = -88;
constexpr float kLineWidth = 4;

void addLine(Node& tree, Point from, Point to, bool won) {
    constexpr std::string_view kLine = "tu-line.png";
    const Size natural = pictureSize(kLine) * (1 / unit());
    const Scale stretch{(std::abs(to.x - from.x) + kLineWidth) / natural.width,
                        (std::abs(to.y - from.y) + kLineWidth) / natural.height};
    addSprite(tree, kLine, {.offset = (from + to) / 2, .scale = stretch, .z = won, .tint = won ? kRed : kBlack});
}

void addLogo(Node& tree, int team, Point offset, float scale) {
    addSprite(tree, teamLogo(team), {.offset = offset, .scale = scale, .z = 5});
}

void addSeed(Node& tree, int team, Point onCrossbar, bool won) {
    const Point foot{onCrossbar.x, kSeedY};
    addLine(tree, onCrossbar, foot, won);
    addLogo(tree, team, foot, 0.75f);
}

void addSeries(Node& tree, const Series& series, const Rung& rung, float challengerX) {
    const Point joint{rung.stemX, rung.crossbarY};
    const Point top{rung.stemX, rung.top};
    const Point seedEnd{rung.seedX, rung.crossbarY};
    addLine(tree, joint, top, series.winner.has_value());
    addLine(tree, joint, {challengerX, rung.crossbarY}, series.challengerWon());
    addLine(tree, joint, seedEnd, series.seedWon());
    addSeed(tree, series.seed, seedEnd, series.seedWon());
    if (series.winner) addLogo(tree, *series.winner, top, 0.5f);
}

} // namespace

Bracket myBracket(const GameData& data) {
    const auto& slots = data.PostRankingArray;
    const int base = data.WhichPostSeason == BRACKET_CHAMPION ? 0 : kSlotsPerLadder;
    const auto series = [&](int seedSlot, int winnerSlot) {
        return Series{slots[seedSlot], isTeam(slots[winnerSlot]) ? std::optional(slots[winnerSlot]) : std::nullopt};
    };
    return {slots[base + 6], {series(base + 5, base + 4), series(base + 3, base + 2), series(base + 1, 0)}};
}

std::string_view prizePicture(const GameData& data) {
    return data.WhichPostSeason == BRACKET_CHAMPION ? "tu-tophy.png" : "tu-cup.png";
}

Node& Make_Post_Matches_Result(Node& parent, const GameData& data) {
    Node& tree = addGroup(parent);
    addSprite(tree, "tu-logo.png", {.offset = {10, -10}, .scale = 0.8f, .z = -2, .opacity = 20});

    const Rung& final = kRungs[2];
    const Point prize{final.stemX, final.top + 32};
    addRays(tree, {.offset = prize, .z = -1});
    addSprite(tree, prizePicture(data), {.offset = prize, .scale = 0.36f, .z = 2});

    const Bracket bracket = myBracket(data);
    addSeed(tree, bracket.lowestSeed, {kLowestSeedX, kRungs[0].crossbarY}, bracket.series[0].challengerWon());
    for (size_t i = 0; i < bracket.series.size(); ++i) {
        addSeries(tree, bracket.series[i], kRungs[i], i == 0 ? kLowestSeedX : kRungs[i - 1].stemX);
    }
    return tree;
}

} // namespace mv::notices
