#pragma once

namespace mv::rig {
class Figure;
struct Track;
} // namespace mv::rig

namespace mv::puppet {

/// The breath, walk or run for the codes ACT_WAIT, ACT_WANDER, ACT_FOLLOW, MOVE_RUN, ANI_BREATH_CARRY and
/// ANI_CARRY_RUN, and for ACT_IDLE_EVENT on the fans who do not show off. Null for a hero who is not of a team.
const rig::Track* chooseGait(const rig::Figure& figure);

/// Plays one tick of that gait.
void playGait(rig::Figure& figure);

/// One tick of the robot's head bob, which runs beside whatever else it does. The caller counts the tick.
void ani_RobotHead(rig::Figure& figure);

} // namespace mv::puppet
