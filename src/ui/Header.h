#pragma once

#include "ui/Widgets.h"

namespace mv {

/// The title of a list or a screen on two blue bands under the top bar, with a third, dark band for column headings.
/// Its children count from the window's corner. On a screen without a top bar, `lift` it.
class Header : public Node {
public:
    enum class Bands { Two, Three };

    /// `style` is the title's; `titleStyle` gives the usual one.
    Header(const Words& title, const TextStyle& style, Bands bands);

    /// Moves it up to the window's top edge.
    void lift();

    /// Places a heading on the third band, so many units right of the middle.
    TextLabel& addHeading(const Words& words, float offset, float size = 10);

    TextLabel& title() const { return m_title; }
    /// Where the lowest band ends, in the window.
    float bottom() const { return y() + m_bottom; }

private:
    TextLabel& m_title;
    float m_bottom = 0;
};

} // namespace mv
