/*
 * Turns the ids of skills, characters, teams, positions and tendencies into the picture names and
 * labels that show them. Skills and mercenaries are looked up in tables ordered like their id
 * constants, so a change to those constants must be matched in the tables. The other picture names
 * are formatted straight from the numbers.
 */
#include "ui/Badges.h"

#include <array>

namespace mv {

namespace {

constexpr TendencyBadge kNormal{"ui-tendency_2.png", {"평범", "NORMAL"}, {255, 0, 255}};
constexpr TendencyBadge kDefensive{"ui-tendency_3.png", {"방어적", "DEFENSIVE"}, {0, 255, 255}};
constexpr TendencyBadge kAggressive{"ui-tendency_1.png", {"공격적", "AGGRESSIVE"}, {255, 10, 0}};

/// From SKILL_DRAGON_PUNCH on.
constexpr std::array<Text, SKILL_DEADLY_ARMPIT_SMELL> kSkillNames{{
    {"용주먹", "DRAGON PUNCH"},
    {"우다다주먹", "RAMPAGE PUNCH"},
    {"뒷재간발차기", "BACKFLIP KICK"},
    {"빨라질래", "SPEED UP"},
    {"힘쌔질래", "POWER UP"},
    {"단단해질래", "SHEILD"},
    {"번개공", "LIGHTNING BALL"},
    {"강철어깨", "IRON TACKLE"},
    {"크고거대한그것", "MAGIC STICK"},
    {"여래신장", "BUDDHA HAND"},
    {"흔들흔들", "FATTY JUMP"},
    {"박씨돌려차기", "61 SPIN KICK"},
    {"음속휘둘기", "MACH SWING"},
    {"쥐불놀이", "RAT TAIL SWING"},
    {"방망이회오리", "BAT SPINNING"},
    {"뜨거운그것", "HOTTY BALL"},
    {"눈에쏘기", "EYE ITCH"},
    {"따발총", "MACHINE BALL GUN"},
    {"좋은암내", "DEADLY ARMPIT SMELL"},
}};

/// From CHAR_MERCENARY_1 on.
constexpr std::array kMercenarySkills{
    SKILL_SPEED_UP,   SKILL_BACKFLIP_KICK, SKILL_MAGIC_STICK,    SKILL_DEADLY_ARMPIT_SMELL, SKILL_MACHINE_BALL_GUN,
    SKILL_MACH_SWING, SKILL_DRAGON_PUNCH,  SKILL_LIGHTNING_BALL, SKILL_RAMPAGE_PUNCH,
};

} // namespace

// Any value that is neither normal nor defensive counts as aggressive.
const TendencyBadge& tendencyBadge(int tendency) {
    if (tendency == TENDENCY_NORMAL) return kNormal;
    return tendency == TENDENCY_DEFENSIVE ? kDefensive : kAggressive;
}

Name fieldPositionBadge(int position, int variant) {
    return Name("Position13_{}_{}.png", variant == VARIANT_1 ? 1 : 2, position);
}

Name skillIcon(int skill) {
    return Name("item-skill13-{}.png", skill);
}

Text skillName(int skill) {
    // Keeps the index inside the table: SKILL_DRAGON_PUNCH gives entry 0, and an id outside the
    // range gets an empty text.
    if (skill < SKILL_DRAGON_PUNCH || skill > SKILL_DEADLY_ARMPIT_SMELL) return {};
    return kSkillNames[skill - SKILL_DRAGON_PUNCH];
}

Name characterSkillIcon(int id, int team) {
    if (id == CHAR_TEAM_HERO) return skillIcon(heroSkill(team));
    if (id == CHAR_ROBOT) return Name("skill_box.png");
    // The table holds nine skills, so isMercenary may accept only the nine ids from
    // CHAR_MERCENARY_1 on. Anyone else gets an empty name, which callers must take as having no
    // icon.
    return isMercenary(id) ? skillIcon(kMercenarySkills[id - CHAR_MERCENARY_1]) : Name();
}

// The picture goes by the team's type, so teams of one type share a logo.
Name teamLogo(int team) {
    return Name("ui-Logo_{}.png", teamType(team));
}

Name teamNamePicture(int team) {
    return Name("ui-teamname_{}.png", teamType(team));
}

} // namespace mv
