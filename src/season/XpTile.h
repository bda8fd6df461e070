#pragma once

#include "engine/Node.h"
#include "state/Records.h"

namespace mv {
class PlayerTile;
class Sprite;
} // namespace mv

namespace mv::season {

/// A player of mine with a bar beside him, into which his pending experience flows. It works on a copy of his record.
class XpTile : public Node {
public:
    explicit XpTile(const PlayerStrt_& player);

private:
    void Result_Ctrl();
    void showXp();
    /// A word that rises from the bar and fades, beside any that are still rising.
    Node& addFloatingWord(std::string_view word, float size, float height);

    PlayerStrt_ m_player;
    PlayerTile& m_face;
    Sprite& m_fill;
};

} // namespace mv::season
