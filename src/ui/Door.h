#pragma once

#include <functional>

#include "engine/Audio.h"
#include "engine/Node.h"

namespace mv {

/// The two halves that slam shut over a screen that is left, and fly open on some that arrive.
class Door : public Node {
public:
    enum class State { Open, Shut };
    enum class Sound { Swing, None };

    /// `logoInset`: how far the logo stands in from the inner edge of its half, in units of the half.
    explicit Door(State state, float logoInset = 0);

    void open(Sound sound = Sound::Swing);
    /// Slams it, and calls `then` half a second later. Gives the slam's sound.
    SoundId close(std::function<void()> then);

private:
    void slideTo(State state, Sound sound = Sound::Swing);

    Node& m_left;
    Node& m_right;
};

} // namespace mv
