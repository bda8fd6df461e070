#pragma once

#include "engine/Device.h"
#include "engine/Geometry.h"

namespace mv::app {

/// The design area for a window of that many pixels.
Size designSizeFor(Size frame);

/// The game as a host sees it. A host and the fonts must be in place first, and stay until it is destroyed.
class Application {
public:
    /// Launches the game: its first scene starts with the next frame.
    Application(Size frame, Device machine);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    /// Lets a save that is under way finish.
    ~Application();

    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return m_inBackground; }

private:
    bool m_inBackground = false;
};

} // namespace mv::app
