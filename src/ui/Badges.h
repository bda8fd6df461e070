#pragma once

#include <string_view>

#include "engine/Geometry.h"
#include "engine/Name.h"
#include "state/Characters.h"
#include "state/Text.h"

// How screens show what a character is. Portraits and position badges by id come from state/Characters.h.

namespace mv {

inline constexpr Color kSkillBoxBlue{0, 164, 255};

struct TendencyBadge {
    std::string_view icon;
    Text label;
    Color color;
};

const TendencyBadge& tendencyBadge(int tendency);

/// The badge of a field position, from a figure's own position and SpriteVariant.
Name fieldPositionBadge(int position, int variant);

Name skillIcon(int skill);
Text skillName(int skill);
/// The icon of the skill that a hero or a mercenary brings. The robot's is an empty box; other players have none.
Name characterSkillIcon(int id, int team);

Name teamLogo(int team);
/// The team's name, as a picture.
Name teamNamePicture(int team);

} // namespace mv
