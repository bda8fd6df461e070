#pragma once

#include <vector>

#include "engine/Node.h"

namespace mv::app {

/// The slugger behind the title's logo, posed by frame number.
class TitleFigure : public Node {
public:
    static constexpr int kSwayFrames = 80;

    TitleFigure();

    /// His parts fly in, one after another, over the first 40 frames.
    void assemble(int frame);
    /// One breath, and two swings of the bat, in kSwayFrames.
    void sway(int frame);

private:
    void pose(size_t part, Point offset, float angle);

    std::vector<Node*> m_parts;
};

} // namespace mv::app
