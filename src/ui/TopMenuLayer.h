#pragma once

#include <functional>

#include "engine/Layer.h"
#include "state/SceneCodes.h"

namespace mv {

class TextLabel;

/// The bar across the top of most screens: back, booster days, gold and jewels, and the screen's title on a ribbon.
class TopMenuLayer : public Layer {
public:
    TopMenuLayer();

    /// Takes on a screen's layout and wires the back button and both "+" buttons. A code without a layout adds nothing.
    void set_Bts(SceneCode layout, const std::function<void()>& onBack, const std::function<void()>& onPlus);

    /// Shows the record's current numbers. Call it after changing gold, jewels, the booster or the market's days.
    void reset_gold();

    /// For a screen that hangs a panel of its own where the ribbon and the title are.
    void setTitleVisible(bool visible);

private:
    TextLabel& addPurse(std::string_view icon, float iconX);
    TextLabel& addBooster();
    void addMarketCountdown();

    Node& m_pRibbon; ///< with the title
    TextLabel& m_gold;
    TextLabel& m_jewels;
    TextLabel& m_boosterDays;
    TextLabel* m_marketDays = nullptr;
};

/// The ribbon that carries a screen's title under the top bar, red or blue, with a faint strip under it or without.
void addTitleRibbon(Node& parent, std::string_view title, bool red, bool shadowed = true);

} // namespace mv
