#pragma once

#include <vector>

#include "minigames/DuelModel.h"
#include "minigames/MiniGame.h"

namespace mv::minigames {

/// The card duel. A scene is one round; after a win or a draw it opens another, and the wins add up in the record.
class MiniTeamGame : public MiniGame {
public:
    MiniTeamGame();

    const DuelModel& model() const { return m_model; }

    void touchesEnded(Touches touches) override;

private:
    struct Card {
        Sprite* sprite;
        int group;
        int kind;
    };

    /// One side of the table.
    struct Seat {
        std::vector<Card> cards;
        bool isMine;

        /// The window's y of a point so far from this side's edge.
        float fromEdge(float distance) const;
        void discard(Sprite& card) const;
        /// Lines up the cards that the hand still holds, and throws the others off the table.
        void layOut(const DuelModel::Hand& hand) const;
        Sprite& kept(const DuelModel::Hand& hand) const;
    };

    void deal(Seat& seat);
    void addSigns();
    void Timer_Ctrl();
    void showChoices();
    void showDown();
    void announce();
    void showWins();
    void Next_Round() override;

    DuelModel m_model;
    Seat m_mine{{}, true};
    Seat m_computers{{}, false};
    Node& m_prompts;
    TextLabel& m_pGuideLabel;
    TextLabel& m_pTimerLabel;
    TextLabel& m_pWinsLabel;
};

} // namespace mv::minigames
