#pragma once

#include "ui/Puppet.h"

namespace mv::team {

/// A spot on a card where one character after another stands.
class Portrayal : public Node {
public:
    /// Replaces whoever stood here. An id that is no character leaves the spot empty.
    void portray(int id, int level, int team);

    /// Seats the figure on a player's card: the robot's cogs come down onto his head by his grade, and the flowing hair
    /// of the girl in leather lies lower on her back.
    void seatOnCard();
    /// Starts an animation from its first frame.
    void AniStatus(int code);
    int animation() const { return m_puppet ? m_puppet->hero().m_iAniCode : ACT_WAIT; }
    /// Null while the spot is empty.
    aniHero* hero() const { return m_puppet ? &m_puppet->hero() : nullptr; }

private:
    Puppet* m_puppet = nullptr;
};

} // namespace mv::team
