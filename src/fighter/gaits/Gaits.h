#pragma once

namespace mv::rig {
class Figure;
struct Track;
} // namespace mv::rig

namespace mv::fighter {

/// The breath, walk or run for a fighter that stands (ACT_WAIT, or ACT_IDLE_EVENT for the fans who do not show off),
/// moves (ACT_WANDER, ACT_FOLLOW) or runs on to the field (MOVE_RUN). Null for a hero who is not of a team.
const rig::Track* chooseGait(const rig::Figure& figure);

/// Plays one tick of that gait.
void playGait(rig::Figure& figure);

/// One tick of the robot's head bob, which runs beside whatever else it does. The caller counts the tick.
void ani_RobotHead(rig::Figure& figure);

} // namespace mv::fighter
