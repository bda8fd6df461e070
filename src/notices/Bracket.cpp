#include "notices/Bracket.h"

#include "ui/Backdrops.h"
#include "ui/Badges.h"
#include "ui/Widgets.h"

namespace mv::notices {

namespace {

constexpr int kSlotsPerLadder = 6;

// The tree hangs from the prize and is measured in the prize's own units. A length counts in line pictures.
constexpr std::string_view kLine = "tu-line.png";
constexpr float kLineThickness = 4;
constexpr float kPrizeScale = 0.25f;
constexpr float kStemX = 6;   ///< right of the prize's middle
constexpr float kDropLap = 8; ///< a drop starts this far above its crossbar, so that the joint is closed
constexpr float kLogoScale = 2;
constexpr int kLogoZ = 5;
constexpr int kLineZ = -2; ///< under the glows

/// One rung of the ladder: a stem that its winner climbs, over a crossbar between the seed and the challenger.
struct Rung {
    float stem;  ///< the stem's length
    float left;  ///< the crossbar's arm towards the challenger
    float right; ///< its arm towards the seed
    float drop;  ///< the seed's drop from the crossbar
};

// The final first: its stem hangs from the prize, and each lower rung hangs from the left arm of the one above.
constexpr Rung kFinal{.stem = 4, .left = 20, .right = 16, .drop = 24};
constexpr Rung kSecond{.stem = 8, .left = 16, .right = 12, .drop = 16};
constexpr Rung kFirst{.stem = 8, .left = 12, .right = 8, .drop = 8};

class Tree {
public:
    explicit Tree(Node& prize) : m_prize(prize), m_length(pictureUnits(kLine).height) {}

    /// A line from `top` straight down.
    void drop(Point top, float length, Color color) {
        addSprite(m_prize, kLine,
                  {.at = onNode(m_prize, 0.5f, 0),
                   .offset = top,
                   .anchor = kTopMiddle,
                   .scale = {kLineThickness, length},
                   .z = kLineZ,
                   .tint = color});
    }

    /// A line across `joint`, so many lengths to the left and to the right.
    void crossbar(Point joint, float left, float right, Color color) {
        addSprite(m_prize, kLine,
                  {.at = onNode(m_prize, 0.5f, 0),
                   .offset = joint,
                   .anchor = {0.5f, left / (left + right)},
                   .scale = {kLineThickness, left + right},
                   .rotation = 90,
                   .z = kLineZ,
                   .tint = color});
    }

    void logo(int team, Point at, Point anchor = {0.5f, 0.5f}) {
        addSprite(m_prize, teamLogo(team),
                  {.at = onNode(m_prize, 0.5f, 0), .offset = at, .anchor = anchor, .scale = kLogoScale, .z = kLogoZ});
    }

    /// In the prize's units.
    float length() const { return m_length; }

private:
    Node& m_prize;
    float m_length;
};

/// Draws a rung whose stem starts at `top`, in black and, where its series has been played, in red over it.
/// Returns the left end of its crossbar, where the rung below hangs.
Point addRung(Tree& tree, const Rung& rung, Point top, const Series& series, std::optional<int> lowestSeed) {
    const float l = tree.length();
    const Point joint{top.x, top.y - rung.stem * l};
    const Point seedTop{joint.x + rung.right * l, joint.y + kDropLap};
    const Point leftEnd{joint.x - rung.left * l, joint.y};
    tree.drop(top, rung.stem, kBlack);
    tree.crossbar(joint, rung.left, rung.right, kBlack);
    tree.drop(seedTop, rung.drop, kBlack);

    if (series.winner) {
        tree.drop(top, rung.stem, kRed);
        if (series.seedWon()) {
            tree.crossbar(joint, 0, rung.right, kRed);
            tree.drop(seedTop, rung.drop, kRed);
        } else {
            tree.crossbar(joint, rung.left, 0, kRed);
        }
    }
    tree.logo(series.seed, {seedTop.x, seedTop.y - rung.drop * l});

    // The lowest challenger has no series before this one: his own drop hangs from the left arm.
    if (lowestSeed) {
        const Point challengerTop{leftEnd.x, leftEnd.y + kDropLap};
        tree.drop(challengerTop, rung.drop, kBlack);
        if (series.challengerWon()) tree.drop(challengerTop, rung.drop, kRed);
        tree.logo(*lowestSeed, {challengerTop.x, challengerTop.y - rung.drop * l});
    }
    return {leftEnd.x, leftEnd.y + kDropLap};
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

Node& Make_Post_Matches_Result(Sprite& panel, const GameData& data) {
    addSprite(panel, "tu-logo.png", {.offset = {10, -10}, .scale = 0.8f, .opacity = 20});
    Sprite& prize = addSprite(panel, prizePicture(data),
                              {.at = onNode(panel, 2.0f / 3, 2.0f / 3),
                               .offset = {0, -15},
                               .anchor = kBottomMiddle,
                               .scale = kPrizeScale,
                               .z = 5});
    addRays(prize, {.at = onNode(prize, 0.5f, 0.5f), .scale = 2, .z = -1});

    const Bracket bracket = myBracket(data);
    Tree tree(prize);
    const Point second = addRung(tree, kFinal, {kStemX, 0}, bracket.series[2], std::nullopt);
    const Point first = addRung(tree, kSecond, second, bracket.series[1], std::nullopt);
    addRung(tree, kFirst, first, bracket.series[0], bracket.lowestSeed);

    if (bracket.series[0].winner) tree.logo(*bracket.series[0].winner, first);
    if (bracket.series[1].winner) tree.logo(*bracket.series[1].winner, second);
    if (bracket.champion()) tree.logo(*bracket.champion(), {0, 0}, kBottomMiddle);
    return prize;
}

} // namespace mv::notices
