#pragma once

namespace mv::rig {
class Figure;
}

namespace mv::fighter {

/// Plays the fighter's role, if he has one, in the scene that `m_iEventGroup` names. False when no scene is set.
/// A role poses and turns the figure on the spot; the match moves it about the field and ends the scene.
bool playScene(rig::Figure& figure);

} // namespace mv::fighter
