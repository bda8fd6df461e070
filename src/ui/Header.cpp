#include "ui/Header.h"

namespace mv {

namespace {

constexpr std::string_view kBar = "ui-bar1.png";
constexpr float kBandScale = 4;

float barHeight() {
    return pictureSize(kBar).height;
}

/// The lower edge of band 0, 1 or 2. Each tucks a little under the one before.
float bandBottom(int band) {
    return windowSize().height - (10.75f + 3.8f * band) * barHeight() + (band + 1) * unit();
}

} // namespace

Header::Header(const Words& title, const TextStyle& style, Bands bands)
    : m_title(addLabel(*this, title, style, {.at = Point{windowCentre().x, bandBottom(0)}, .z = 1})),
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
        addBand(m_bottom - 0.8f * barHeight(), kBlack, 60);
    }
    addBand(bandBottom(0), {98, 185, 255}, 255);
    addBand(bandBottom(1), {25, 151, 254}, 255);
}

void Header::lift() {
    setY(8 * barHeight());
}

TextLabel& Header::addHeading(const Words& words, float offset, float size) {
    const Point middle{windowCentre().x, bandBottom(2) + 1.8f * barHeight()};
    return addLabel(*this, words, {.size = size}, {.at = middle, .offset = {offset, 0}, .z = 1});
}

} // namespace mv
