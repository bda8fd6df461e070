#pragma once

#include <functional>
#include <optional>

#include "engine/Notifications.h"
#include "state/Saving.h"

namespace mv::app {

/// A save of the running game, spread over a scene's steps. Quitting does not cut it short, and the player hears of
/// a failure.
class SteppedSave {
public:
    /// `amend` makes of the running game the one that is saved.
    explicit SteppedSave(std::function<void()> onSaved = {}, std::function<void(GameData&)> amend = {})
        : m_onSaved(std::move(onSaved)), m_amend(std::move(amend)) {}

    void step();
    void finish();

private:
    /// Made at the first step, when the screen that was left has had its last word.
    SaveJob& job();

    std::function<void()> m_onSaved;
    std::function<void(GameData&)> m_amend;
    std::optional<SaveJob> m_job;
    bool m_finished = false;
    Observer m_quitting{kWillQuit, [this] { finish(); }};
};

} // namespace mv::app
