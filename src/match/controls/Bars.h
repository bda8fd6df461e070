#pragma once

#include <functional>

#include "ui/Widgets.h"

namespace mv::match {

/// The row of buttons at the bottom, which slides out of the way, and the arrow above it. It starts down.
class Bars : public Node {
public:
    explicit Bars(std::function<void()> onArrow);

    /// Adds a button at the right end and centres the row.
    void addToRow(std::string_view frame, std::function<void()> onPress);

    /// False while it slides.
    bool isReady() const { return m_depth == (m_raised ? 0 : kSlideFrames); }

    void up_down_menu() { slide(!m_raised); }
    /// Up with the arrow shown, and down with it hidden.
    void active_menu();
    void unactive_menu();

private:
    static constexpr int kSlideFrames = 3;

    void slide(bool up);
    void slideOn();
    void layOut();

    Node& m_row;
    Button& m_pArrowItem;
    bool m_raised = false;
    int m_depth = kSlideFrames; ///< frames of sliding that it lies below its place
};

/// Sets the pictures or buttons of a group side by side, centred on the group.
void lineUp(Node& row);

} // namespace mv::match
