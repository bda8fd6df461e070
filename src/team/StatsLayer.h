#pragma once

#include <functional>
#include <vector>

#include "engine/Layer.h"

namespace mv {
class Header;
class MessagePopup;
class ScrollList;
} // namespace mv

namespace mv::team {

class RosterRow;

/// Player management: a list of my players, over the whole window, in which each can be healed or dismissed.
/// It is built closed. It blocks none of its screen's buttons or touches.
class StatsLayer : public Layer {
public:
    StatsLayer();

    /// For a screen without a top bar: moves the header up to the window's edge and the list up under it.
    void lift();

    void show_stats();
    void close_stats();
    bool isOpen() const { return isVisible(); }

    /// A touch here closes it, except during the tutorial.
    bool headerContains(Point touch) const;
    /// Runs when such a touch has closed it.
    std::function<void()> onClose;

    void touchesBegan(Touches touches) override;

private:
    /// Fills the list from the record.
    void characterOrder();
    void scheduleCtrl();
    bool takesOrders() const;
    /// In points, under the header.
    float firstRowDepth() const;

    void right_Drink(int id);
    void selectPopOK(int id);
    void left_Dismiss(int id);
    void selectPopOK1(int id);

    Header& m_header;
    MessagePopup& m_popup;        ///< asks about a red ball
    MessagePopup& m_dismissPopup; ///< asks about a dismissal
    ScrollList* m_list;
    std::vector<RosterRow*> m_rows;
    float m_layoutFactor = 19; ///< the cards' top lies so many band heights under the window's top edge
    float m_listOffset = 0;    ///< in points, how much higher the list starts
};

} // namespace mv::team
