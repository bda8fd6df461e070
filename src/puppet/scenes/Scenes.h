#pragma once

namespace mv::rig {
class Figure;
}

namespace mv::puppet {

/// Plays the figure's role in the scene that `m_iEventMode` names, if it has one. False when no scene is set.
///
/// EVENT_OFFER loops. EVENT_JUDGE starts from a counter of 0, and is over when a step leaves the counter at 0 again.
bool playScene(rig::Figure& figure);

} // namespace mv::puppet
