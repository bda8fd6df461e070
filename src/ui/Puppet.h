#pragma once

#include "puppet/aniHero.h"
#include "ui/Place.h"

namespace mv {

/// A character on a screen. It stands at the node's position and plays by itself whatever `hero().m_iAniCode` asks.
/// A screen that must step or stack the figure itself uses an `aniHero` directly.
class Puppet : public Node {
public:
    struct Cast {
        int id = CHAR_TEAM_HERO;
        int team = 1;
        int level = 1;
        int side = 1; ///< side 2 wears red gloves
    };

    explicit Puppet(const Cast& cast);

    aniHero& hero() { return m_hero; }
    /// A frozen puppet holds its first frame.
    void setFrozen(bool frozen) { m_frozen = frozen; }

private:
    void step();

    aniHero m_hero;
    bool m_frozen = false;
};

/// Facing right, and without a shadow; a negative x scale turns it about.
Puppet& addPuppet(Node& parent, const Puppet::Cast& cast, const Place& place = {});

} // namespace mv
