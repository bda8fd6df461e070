#pragma once

#include "ui/Widgets.h"

namespace mv {

/// Where a header's bands stand, in band-picture heights: the first one's lower edge so far under the window's top
/// edge, each further one so much lower; each also tucks a unit up under the one before.
struct HeaderStack {
    float top = 10.75f;
    float step = 3.8f;
};

/// The title of a list or a screen on two blue bands under the top bar, with a third, dark band for column headings.
/// Its children count from the window's corner. On a screen without a top bar, `lift` it.
class Header : public Node {
public:
    enum class Bands { Two, Three };

    /// `style` is the title's; `titleStyle` gives the usual one.
    Header(const Words& title, const TextStyle& style, Bands bands, HeaderStack stack = {});

    /// Moves it up to the window's top edge.
    void lift();

    /// Places a heading in the middle of the third band, so many units right of the window's middle.
    TextLabel& addHeading(const Words& words, float offset, const TextStyle& style = {.size = 10});

    TextLabel& title() const { return m_title; }
    /// Where the lowest band ends, in the window.
    float bottom() const { return y() + m_bottom; }

private:
    /// The lower edge of band 0, 1 or 2.
    float bandBottom(int band) const;

    HeaderStack m_stack;
    TextLabel& m_title;
    float m_bottom = 0;
};

} // namespace mv
