#pragma once

#include <optional>
#include <vector>

#include "ui/MatchControls.h"

// The match's two panels, with made-up contents. They cannot be closed, and their points are the window's.

namespace mv::tutorial {

/// The lesson is generous about where a finger lands.
bool isNear(Point touch, Point target);

/// Five players, of whom the three who are not on the field are to be dragged into the bin.
class DismissalPanel : public MatchPanel {
public:
    DismissalPanel();

    /// These two say whether a face was picked up, or binned.
    bool grab(Point touch);
    bool drop(Point touch);
    void drag(Point touch);

    bool isDone() const;

    Point facePlace(int slot) const { return convertToWorld(m_faces[slot].home); }
    Point trashCan() const { return m_trash.worldBox().centre(); }
    /// The first face that is still to be binned; nothing once they all are.
    std::optional<Point> faceToBin() const;

private:
    struct Face {
        Sprite* head;
        Sprite* mark; ///< shown on a face that cannot be picked up
        Point home;
    };

    bool isOverTrash(Point touch) const;

    Sprite& m_trash;
    std::vector<Face> m_faces;
    const Face* m_dragged = nullptr;
    int m_iTrashedCnt = 0;
};

/// Ten fans, free of charge whatever their cards say. The fourth pick locks the rest.
class SummonsPanel : public MatchPanel {
public:
    SummonsPanel();

    /// False when no free card is near.
    bool pick(Point touch);
    bool isDone() const;

    Point cardPlace(int card) const { return m_cards[card].plate->worldBox().centre(); }
    /// Of the free cards, as many as are still to be picked, in order.
    std::vector<Point> cardsToPick() const;

private:
    struct Card {
        Node* plate;
        Sprite* mark;
    };

    std::vector<Card> m_cards;
    int m_iFanCnt = 0;
};

} // namespace mv::tutorial
