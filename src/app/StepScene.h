#pragma once

#include "engine/Layer.h"

namespace mv::app {

/// A scene that works through numbered steps behind a spinner, so that no frame does more than a little.
class StepScene : public Layer {
protected:
    enum class Look { BlackOnWhite, WhiteOnBlack, ShutDoor };

    /// Runs steps 0 to `stepCount` - 1, one for each interval, and leaves on the frame after the last.
    void start(Look look, int stepCount, float interval = 0);

    virtual void doStep(int step) = 0;
    virtual void next() = 0;

private:
    void addSpinner(Color color, Point offset);
    void advance();

    std::vector<Node*> m_wheels;
    int m_step = 0;
    int m_stepCount = 0;
};

} // namespace mv::app
