#pragma once

#include <functional>
#include <optional>

#include "ui/CountUp.h"
#include "ui/Widgets.h"

// The numbers of the result screens, which count up by themselves from before the booking to after it.

namespace mv {

/// A row of three plates, 400 by 40 units about its origin: money, score and best score.
class ScoreBoard : public Node {
public:
    struct Rise {
        int from = 0;
        int gain = 0;
    };

    struct Figures {
        Rise score;
        Rise gold;
        Rise jewels;
        int best = 0;
    };

    /// Where the plates and their figures stand, in units: the plates from the board's origin, the rest from their
    /// plate.
    struct Layout {
        Place money{.offset = {-134, -4}};
        Place score{};
        Place best{.offset = {134, -4}};
        Point scoreFigure{19, 1};
        float scoreSize = 24;
        Point bestFigure{56, 0}; ///< its right end
        float bestSize = 14;
        float goldIcon = -53; ///< the icons' x; the figures start `purseGap` after them
        float jewelIcon = 11;
        float iconScale = 0.75f;
        float purseGap = 10;
        float purseSize = 13;
        Point bestSign{158, 38};           ///< from the board's origin
        float bestSignScale = 1;           ///< as it spins in, before it settles at its natural size
        CountPace pace = atLeastTwoAFrame; ///< of the score, the gold and the jewels
    };

    explicit ScoreBoard(const Figures& figures, const Layout& layout);
    explicit ScoreBoard(const Figures& figures) : ScoreBoard(figures, Layout{}) {}

    /// Whether the score has arrived.
    bool isDone() const { return m_bRollDone; }
    /// Runs when it arrives above the best.
    std::function<void(int score)> onNewBest;
    /// The new-best sign is stamped on `layer` at depth `z`, over what lies there, still at its place on the board.
    void stampBestOn(Node& layer, int z) {
        m_signLayer = &layer;
        m_signZ = z;
    }

private:
    struct Counter {
        int shown;
        CountUp rest;
        TextLabel* label = nullptr;

        void step();
    };

    void count();
    void start_BestSig();

    Point m_bestSignPlace;
    float m_bestSignScale;
    Node* m_signLayer = this;
    int m_signZ = 1;
    Counter m_score;
    Counter m_gold;
    Counter m_jewels;
    int m_iBest;
    TextLabel* m_bestLabel = nullptr;
    bool m_bRollDone = false;
};

/// A bar with its icon on the left end, "so much / of so much" on it and a level behind it. Its origin is the left end.
class LevelBar : public Node {
public:
    /// Sizes and places of the amount on the bar, of the level behind it and of the icon, in units from the bar's left
    /// end.
    struct Marks {
        float amount;
        float level;
        float amountRight; ///< the amount's right end
        float levelLeft;
        float iconX;
    };

    /// The bar is 82 units long at `stretch` 1; its marks grow with it unless they are given.
    explicit LevelBar(std::string_view fillFrame, std::string_view iconFrame, float stretch = 1.5f);
    LevelBar(std::string_view fillFrame, std::string_view iconFrame, float stretch, const Marks& marks);

    /// A bar that needs nothing is empty.
    void setAmount(int amount, int needed);
    void setLevel(int level, std::string_view prefix = "Lv.");
    /// How the level reads until the bar counts.
    void setFirstLevelPrefix(std::string_view prefix) { m_firstPrefix = prefix; }

    /// Shows the experience and lets the gain flow in, level after level, until it is used up. Reaching the top level,
    /// or filling the bar there, empties it and stops the count.
    void countUp(int level, int xp, int gain, std::function<int(int level)> needed, CountPace pace);
    /// Runs with each level gained.
    std::function<void(int level)> onLevelUp;

private:
    void count();

    Sprite& m_fill;
    float m_fullScale;
    TextLabel& m_amountLabel;
    TextLabel& m_levelLabel;
    int m_level = 0;
    int m_xp = 0;
    CountUp m_gain;
    std::function<int(int)> m_needed;
    std::string_view m_firstPrefix = "Lv."; ///< until the count starts
};

} // namespace mv
