#pragma once

#include <array>
#include <optional>

#include "engine/Random.h"

namespace mv::minigames {

/// One round of the card duel. Each side picks a card from its left three and one from its right three, looks at the
/// other's, and keeps one of its two. Ball beats bat, bat beats mitt, mitt beats ball.
class DuelModel {
public:
    static constexpr int kKinds = 3;
    static constexpr int kGroups = 2;

    /// One side's choices. A card is named by its group (0 is the left) and its kind.
    struct Hand {
        std::array<std::optional<int>, kGroups> picks;
        std::optional<int> keptGroup;

        bool holds(int group, int kind) const {
            return picks[group].value_or(kind) == kind && keptGroup.value_or(group) == group;
        }
        int keptKind() const { return *picks[*keptGroup]; }
    };

    enum class Stage { ChooseTwo, ChooseOne, Reveal, Decided, TimedOut };

    /// 1 if the first kind wins, -1 if it loses, 0 for a draw.
    static int compare(int kind, int other);

    /// The first pick in a group is final, and so is the first card kept. Outside their stage they do nothing; a
    /// time-out leaves the cards to be chosen as before, though the round is lost.
    void pick(int group, int kind);
    void keep(int group);
    /// One frame, in which the computer answers a finished choice. True if a new stage has begun.
    bool step(Random& random);

    Stage stage() const { return m_isTimedOut ? Stage::TimedOut : m_stage; }
    const Hand& mine() const { return m_mine; }
    const Hand& computers() const { return m_computers; }
    int secondsLeft() const;
    /// Once the round is over: as `compare`, for the player.
    int outcome() const;

private:
    void Choose_your_Round1_Card(Random& random);
    void Choose_your_Round2_Card(Random& random);
    bool begin(Stage stage);

    Stage m_stage = Stage::ChooseTwo; ///< the one that ran out, after a time-out
    bool m_isTimedOut = false;
    int m_stageFrame = 0;
    Hand m_mine;
    Hand m_computers;
};

} // namespace mv::minigames
