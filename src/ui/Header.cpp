/*
 * Stacks stretched copies of one bar picture into a header and places the title and headings on
 * them. All heights come from bandBottom, which counts down from the window's top edge in bar
 * heights.
 */
#include "ui/Header.h"

namespace mv {

namespace {

constexpr std::string_view kBar = "ui-bar1.png";
constexpr float kBandScale = 4;

float barHeight() {
    return pictureSize(kBar).height;
}

} // namespace

float Header::bandBottom(int band) const {
    // By default the lower edges lie 10.75, 14.55 and 18.35 bar heights down, raised by 1, 2 and 3
    // units.
    return windowSize().height - (m_stack.top + m_stack.step * band) * barHeight() + (band + 1) * unit();
}

// m_stack has to be initialised before the other two members, because bandBottom reads it.
Header::Header(const Words& title, const TextStyle& style, Bands bands, HeaderStack stack)
    : m_stack(stack),
      m_title(addLabel(*this, title, style, {.at = Point{windowCentre().x, bandBottom(0)}, .z = 1})),
      m_bottom(bandBottom(bands == Bands::Three ? 2 : 1)) {
    const auto addBand = [this](float bottom, Color tint, int opacity) {
        addSprite(*this, kBar,
                  {.at = Point{windowCentre().x, bottom},
                   .anchor = kBottomMiddle,
                   .scale = kBandScale,
                   .tint = tint,
                   .opacity = opacity});
    };
    if (bands == Bands::Three) {
        addBand(m_bottom, kBlack, 150);
    } else {
        // This strip hangs 0.8 bar heights below the second band, but bottom() still gives the
        // band's own edge.
        addBand(m_bottom - 0.8f * barHeight(), kBlack, 60);
    }
    addBand(bandBottom(0), {98, 185, 255}, 255);
    addBand(bandBottom(1), {25, 151, 254}, 255);
}

void Header::lift() {
    // Sets an absolute height, so lifting twice changes nothing more; bottom() follows through
    // y().
    setY(8 * barHeight());
}

TextLabel& Header::addHeading(const Words& words, float offset, const TextStyle& style) {
    const Point middle{windowCentre().x, bandBottom(2) + kBandScale / 2 * barHeight()};
    return addLabel(*this, words, style, {.at = middle, .offset = {offset, 0}, .z = 1});
}

} // namespace mv
