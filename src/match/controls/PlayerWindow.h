#pragma once

#include <vector>

#include "match/Match.h"
#include "match/controls/Window.h"

namespace mv::match {

/// Both squads, face by face. Here I send everybody in at once, or drag a waiting player into the bin to spare him.
class PlayerWindow : public Window {
public:
    /// `admits` says whether a press on the all-in button counts just now.
    PlayerWindow(Match& match, std::function<bool()> admits, std::function<void()> onClose);

    /// One frame of the wait for the all-in.
    void countFrame();
    void refresh() override;

    // Dragging a face; the points are the screen's.
    bool isDragging() const { return m_dragged != nullptr; }
    void grap_Face(Point touch);
    void move_Face(Point touch);
    void drop_Face();
    /// Lets go of it wherever it is, without effect.
    void goback_Face();

private:
    struct Face {
        myHero* player;
        Sprite* head;
        Sprite* mark;
        Point home;
    };

    std::vector<Face> addSquad(const std::vector<myHero*>& roster, SquadRow row);
    void allin_start();
    void showAllIn();

    Match& m_match;
    std::function<bool()> m_admits;
    std::vector<Face> m_myFaces;
    std::vector<Face> m_enemyFaces;
    Sprite& m_pTrash;
    Face* m_dragged = nullptr;

    TextLabel* m_pAllInLabel = nullptr;
    int m_fAllInWait; ///< frames
    bool m_bAllInUsed = false;
};

} // namespace mv::match
