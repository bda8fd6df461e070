#pragma once

#include <functional>

#include "team/GameGraph.h"
#include "team/Portrayal.h"

// The parts of the player card. Each has its origin in its middle, shows what it is given and decides nothing.

namespace mv::team {

/// Who he is: name, position, skill, injuries and the figure itself.
class ProfilePanel : public Node {
public:
    /// `feet` is where the figure stands, in units from the middle.
    explicit ProfilePanel(Point feet);

    void introduce(const PlayerStrt_& player, int team);
    void markInjuries(const PlayerStrt_& player);
    Portrayal& figure() const { return m_figure; }

private:
    Node& m_stage; ///< the inside of the frame, which the figure does not leave
    Portrayal& m_figure;
    Node& m_identity;
    Node& m_injuries;
};

/// His figures and his two graphs.
class InfoPage : public Node {
public:
    InfoPage();

    void update_Info(const PlayerStrt_& player, int team);

private:
    Node& m_figures;
    GameGraph* m_hits;
    GameGraph* m_kills;
};

/// A button for each stat that can be trained, and one that leaves the choice to chance.
class UpgradePage : public Node {
public:
    UpgradePage(const std::function<void(int stat)>& onStat, std::function<void()> onRandom);

    /// While a training runs, fades every button but its own and shows how far it has come.
    void Not_Available_Upgrade(const PlayerStrt_& player);

private:
    struct Choice {
        Button* button;
        Node* progress;
        Sprite* fill;
    };

    std::array<Choice, kStats.size()> m_choices{}; ///< in the order of kStats
    Button* m_random = nullptr;
};

} // namespace mv::team
