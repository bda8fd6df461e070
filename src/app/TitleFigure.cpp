#include "app/TitleFigure.h"

#include <algorithm>

#include "ui/Widgets.h"

namespace mv::app {

namespace {

constexpr float kFlightFrames = 10;

/// Places are in units from the middle of the window; angles turn about the anchor.
struct Piece {
    std::string_view frame;
    Point anchor;
    Point rest;
    float restAngle;
    int takeOff; ///< the frame on which it starts to fly in
    Point from;
    float spin;
    float rise; ///< with each breath
    float swing;
    int swings;
};

// From the back to the front.
constexpr Piece kPieces[] = {
    {"mt-shoulder1.png", {1, 0.5f}, {1, -12}, 0, 0, {-480, 0}, -40, 2, 0, 0},
    {"mt-shoulder2.png", {0, 0.5f}, {-1, -12}, 0, 0, {480, 0}, 40, 2, 0, 0},
    {"mt-cap.png", {0.5f, 0.1f}, {0, 28}, 0, 10, {0, 260}, 25, 3, 2.5f, 1},
    {"mt-hand1.png", {0.5f, 0.1f}, {-138, -88}, -14, 20, {-260, -160}, -120, 6, 5, 1},
    {"mt-hand2.png", {0.5f, 0.05f}, {136, -88}, 10, 30, {260, -220}, 140, 4, 6, 2},
};

} // namespace

TitleFigure::TitleFigure() {
    for (const Piece& piece : kPieces) m_parts.push_back(&addSprite(*this, piece.frame, {.anchor = piece.anchor}));
    assemble(0);
}

void TitleFigure::assemble(int frame) {
    for (size_t i = 0; const Piece& piece : kPieces) {
        const float stillToGo = 1 - std::clamp((frame - piece.takeOff) / kFlightFrames, 0.0f, 1.0f);
        m_parts[i]->setVisible(stillToGo < 1);
        pose(i++, piece.from * stillToGo, piece.spin * stillToGo);
    }
}

void TitleFigure::sway(int frame) {
    const float phase = toRadians(360.0f * frame / kSwayFrames);
    for (size_t i = 0; const Piece& piece : kPieces) {
        m_parts[i]->show();
        pose(i++, {0, piece.rise * std::sin(phase)}, piece.swing * std::sin(phase * piece.swings));
    }
}

void TitleFigure::pose(size_t part, Point offset, float angle) {
    m_parts[part]->setPosition(windowCentre() + (kPieces[part].rest + offset) * unit());
    m_parts[part]->setRotation(kPieces[part].restAngle + angle);
}

} // namespace mv::app
