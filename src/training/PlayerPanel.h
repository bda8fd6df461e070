#pragma once

#include <array>

#include "team/GameGraph.h"
#include "team/Portrayal.h"
#include "team/Readout.h"
#include "training/Sessions.h"

namespace mv::training {

/// The player who is to train: figure, level, condition, stats and the graphs of his last games. It lies about its
/// origin, and is empty until `show_info`.
class PlayerPanel : public Node {
public:
    explicit PlayerPanel(const Session& session);

    /// In units.
    static Size size();

    void show_info(const PlayerStrt_& player);
    /// Refreshes the figures and leaves the puppet as it is.
    void resetLabel(const PlayerStrt_& player);
    /// The middle of the condition bar, in the window.
    Point conditionPlace() const;
    void cheer() { m_pHero.AniStatus(ATK_HURRAY_DANCE); }

private:
    struct Row {
        Node* fill = nullptr;
        TextLabel* amount = nullptr;
        TextLabel* value = nullptr;

        void show(const std::string& valueText, int have, int most, Color color) const;
    };

    Row addRow(int line, std::string_view bar, std::string_view icon);
    void showBadges(int id, const team::Readout& readout);

    Node& m_contents;
    team::Portrayal& m_pHero;
    Node& m_badges;
    TextLabel& m_name;
    Row m_level;
    Row m_condition;
    std::array<Row, kStats.size()> m_stats; ///< in the order of the facilities
    team::GameGraph& m_pHitGraph;
    team::GameGraph& m_pKillGraph;
};

} // namespace mv::training
