#pragma once

#include <array>

#include "ui/Widgets.h"

namespace mv::match {

/// The read-outs along the top edge: my money, and the bar that shows how the two sides stand.
class StatusBar : public Node {
public:
    StatusBar(int gold, int jewels);

    /// Shows the left side's share of the fighters, 0 to 1, and lets the flames flicker.
    void MainBar_Ctrl(float share);
    /// Moves the gold that is shown one coin toward that amount.
    void countGoldToward(int gold);

private:
    enum class Mood { Sad, Level, Happy };

    void showMoods(Mood left, Mood right);

    Sprite& m_pMainBar;
    Size m_colours; ///< of the whole picture, half of which shows
    Sprite* m_pSpark = nullptr;
    std::array<Sprite*, 4> m_pBarEffect{}; ///< two flames on the left of the spark, two on the right
    std::array<Sprite*, 2> m_pSmile{};
    TextLabel* m_pGoldLabel = nullptr;
    int m_iGoldShown;
    Mood m_leftMood = Mood::Level;
};

} // namespace mv::match
