/*
 * Draws the rounded, tinted bands that carry a caption and a figure, and an invisible button that
 * catches touches. A band is put together from three clipped pieces, and an entry then lays its
 * texts and coin over it, counting from the band's middle. Sizes arrive in units and are turned
 * into picture scales or node sizes on the way.
 */
#include "notices/Ledger.h"

#include <algorithm>

namespace mv::notices {

namespace {

Scale scaleToFill(std::string_view frame, Size size) {
    const Size natural = pictureSize(frame) * (1 / unit());
    return {size.width / natural.width, size.height / natural.height};
}

void addStretched(Node& parent, std::string_view frame, Size size, float x, Color tint, int opacity) {
    addSprite(parent, frame, {.offset = {x, 0}, .scale = scaleToFill(frame, size), .tint = tint, .opacity = opacity});
}

/// A part of a band that shows only what lies inside it.
Node& addPiece(Node& band, float x, Size size) {
    Node& piece = addGroup(band, {.offset = {x, 0}});
    piece.setContentSize(size * unitIn(band));
    piece.setClipsChildren(true);
    return piece;
}

} // namespace

// The middle and the two round ends meet edge to edge, each cut to its own part: where they overlapped, a see-through
// band showed a darker disc at either end.
Node& addBand(Node& parent, float y, Size size, Color tint, int opacity) {
    // A band of 252 by 28 has a round of 28 and a straight of 224. Each end piece is 14 wide and
    // centred 119 from the middle, so it covers 112 to 126; the circle in it is shifted 7 inwards,
    // which leaves its outer half in view.
    Node& band = addGroup(parent, {.offset = {0, y}});
    const float round = size.height;
    const float straight = size.width - round;
    for (const float side : {-1.0f, 1.0f}) {
        Node& end = addPiece(band, side * (straight + round / 2) / 2, {round / 2, round});
        addStretched(end, "mm-circle.png", {round, round}, -side * round / 4, tint, opacity);
    }
    Node& middle = addPiece(band, 0, {straight, round});
    // Stretched to 238 for a window of 224 in that example, so that the picture's own left and
    // right edges are clipped away.
    addStretched(middle, "mm-main-box.png", {straight + round / 2, round}, 0, tint, opacity);
    return band;
}

Node& addEntry(Node& parent, float y, Size size, const Entry& entry) {
    constexpr float kInset = 13;
    constexpr float kCoinWidth = 19;

    Node& band = addBand(parent, y, size, entry.tint, entry.opacity);
    const float textSize = std::min(20.0f, 0.72f * size.height);
    TextStyle style = entry.tint == kTotalBand ? TextStyle{.size = textSize} : inkStyle(textSize);
    style.koreanSize = 0.85f * textSize;
    if (entry.style) style = *entry.style;
    const float end = size.width / 2 - kInset;
    const TextLabel& caption = addLabel(band, entry.caption, style, {.offset = {-end, 0}, .anchor = kLeftMiddle});
    if (entry.colon) {
        Words colon(":");
        colon.font = entry.caption.font;
        const float captionEnd = -end + caption.width() / unitIn(band);
        addLabel(band, colon, style, {.offset = {captionEnd + 3, 0}, .anchor = kLeftMiddle});
    }

    if (entry.isGold) addSprite(band, "ui-gold.png", {.offset = {end - 6, 0}, .scale = 0.85f});
    // From here on the style changes for the figure alone, since the caption and the colon have
    // already been added with theirs.
    style.color = entry.figureColor.value_or(style.color);
    style.size = entry.figureSize.value_or(style.size);
    style.koreanSize = 0;
    addLabel(band, entry.figure, style, {.offset = {entry.isGold ? end - kCoinWidth : end, 0}, .anchor = kRightMiddle});
    return band;
}

void addTouchShield(Node& parent, Size size) {
    constexpr std::string_view kBlank = "ui-black.png";
    addButton(parent, kBlank, [] {}, {.scale = scaleToFill(kBlank, size), .opacity = 0});
}

} // namespace mv::notices
