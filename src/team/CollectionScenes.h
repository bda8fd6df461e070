#pragma once

#include "state/GameData.h"
#include "ui/Header.h"
#include "ui/Screen.h"

namespace mv::team {

/// What the player database and the trophy lists share: a header with a button to the other, and the way to the hub.
class CollectionScreen : public Screen {
protected:
    CollectionScreen(SceneCode layout, std::string_view title, std::string_view otherButton, Route other);

    void start_BackBt() override;
    void BackPressed() override;

    Header& m_header;
};

/// A gallery of every character and fan. Those not yet earned are silhouettes.
class PlayerDataScene : public CollectionScreen {
public:
    PlayerDataScene();
};

/// The championships and the losers' cups that I have won, side by side.
class TrophyScene : public CollectionScreen {
public:
    TrophyScene();

private:
    /// Fills the half of the window that begins at `left`, and gives the showcase at the head of its list.
    Node& addTitleList(float left, const TitleList& titles, std::string_view honour);
};

} // namespace mv::team
