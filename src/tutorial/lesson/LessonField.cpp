#include "tutorial/lesson/LessonField.h"

#include <algorithm>

#include "engine/Audio.h"
#include "engine/FrameCache.h"
#include "state/Characters.h"
#include "state/Levels.h"

namespace mv::tutorial {

namespace {

constexpr std::string_view kGroundSheet = "MyGround_1_";

/// The lowest that a fighter's feet may stand, in units over the window's bottom edge: on a short window the lowest
/// row would put its feet, and the rampage's end, below it.
constexpr float kLowestFeet = 10;
constexpr int kNoAttack = -1;

enum class Camp { Umpires, Mine, Theirs };

struct Casting {
    Camp camp;
    int id;
    float across; ///< share of the window's width
    Point offset; ///< from there at half its height, in units
};

/// By role: the umpires in the middle, mine on the left and theirs on the right, in three rows.
constexpr Casting kCast[LessonField::RoleCount] = {
    {Camp::Umpires, 1, 0.5f, {0, -30}},             //
    {Camp::Umpires, 2, 0.5f, {-80, -30}},           //
    {Camp::Umpires, 2, 0.5f, {80, -30}},            //
    {Camp::Mine, CHAR_ROSTER_03, 0, {60, -30}},     //
    {Camp::Theirs, CHAR_ROSTER_04, 1, {-60, -30}},  //
    {Camp::Theirs, CHAR_ROSTER_05, 1, {-60, -100}}, //
    {Camp::Mine, CHAR_ROSTER_06, 0, {60, -100}},    //
    {Camp::Theirs, CHAR_ROSTER_07, 1, {-60, -170}}, //
};

} // namespace

Point standingOnEdge(std::string_view frame) {
    return onWindow(0.5f, 0) + Point{0, pictureSize(frame).height / 2};
}

namespace {

/// The same on the field.
Point standingOnField(std::string_view frame) {
    return {worldWindowSize().width / 2, frames().sizeOf(frame).height * worldPictureScale() / 2};
}

Point onField(float across, Point offset) {
    const Point place = Point{worldWindowSize().width * across, worldWindowSize().height / 2} + offset * kWorldUnit;
    return {place.x, std::max(place.y, kLowestFeet * kWorldUnit)};
}

int typeOf(Camp camp, int myTeam) {
    if (camp == Camp::Umpires) return TYPE_JUDGE;
    if (camp == Camp::Mine) return teamType(myTeam);
    return myTeam < 5 ? TYPE_TEAM_5 : TYPE_TEAM_1;
}

} // namespace

LessonField::LessonField(int myTeam)
    : m_itemBox(addSprite(*this, "item-box1-1.png", {.at = standingOnField("item-box1-1.png")})),
      m_bat(addSprite(*this, "weapon13-2-1.png",
                      {.at = m_itemBox.position() + Point{0, m_itemBox.boundingBox().height}})) {
    setAnchor(0, 0);
    setScale(worldToWindow());
    loadSheet(kGroundSheet);
    addSprite(*this, "ground_1_0.png", {.at = worldWindowSize().centre(), .z = -1});

    for (int role = 0; role < RoleCount; ++role) {
        const Casting& casting = kCast[role];
        const int type = typeOf(casting.camp, myTeam);
        myHero& hero = m_pHero[role];
        if (casting.camp == Camp::Umpires) hero.m_Player = Get_Fst_PlayerStrt(CLASS_JUDGE);
        // Mine on the first side in cream gloves, the others on the second in red, as in the match.
        if (casting.camp != Camp::Umpires) hero.m_iSide = casting.camp == Camp::Mine ? 1 : 2;
        hero.set_HeroInit(*this, type, casting.id, 1, type);
        hero.m_pBatchNode->setPosition(onField(casting.across, casting.offset));
        if (casting.camp == Camp::Mine) hero.m_fFacing = 1;
        for (Sprite* gauge : {hero.m_pHpFrame, hero.m_pHpBar, hero.m_pHpIcon}) gauge->hide();
        wait(static_cast<Role>(role));
        select(static_cast<Role>(role), false);
    }
    animate();
}

Point LessonField::feetOf(Role role) const {
    return placeOf(*m_pHero[role].m_pBatchNode);
}

Point LessonField::middleOf(Role role) const {
    return convertToWorld(m_pHero[role].m_pBatchNode->position() + Point{0, m_pHero[role].m_pBody->height()});
}

Point LessonField::strikePoint() const {
    return convertToWorld(onField(0.5f, {150, -170}));
}

void LessonField::animate() {
    for (myHero& hero : m_pHero) {
        hero.m_pBatchNode->setZ(static_cast<int>(2 * worldWindowSize().height - hero.m_pBatchNode->y()));
        hero.Play_Animation();
    }
}

void LessonField::select(Role role, bool on) {
    m_pHero[role].SelectCharacter(on);
    m_pHero[role].m_pNameBox->hide();
}

myHero& LessonField::begin(Role role, int state) {
    myHero& hero = m_pHero[role];
    hero.reset_Animation();
    hero.m_iState = state;
    return hero;
}

void LessonField::wait(Role role) {
    begin(role, ACT_WAIT).m_iAttack = kNoAttack;
}

void LessonField::runTo(Role role, Point goal, float seconds, std::function<void()> onArrival) {
    myHero& hero = begin(role, MOVE_RUN);
    hero.m_ptMoveDelta.x = 1; // or the run cycle would give way to waiting
    hero.m_pBatchNode->run(
        act::sequence({act::moveTo(seconds, convertToLocal(goal)), act::call(std::move(onArrival))}));
}

void LessonField::pickUpBat(Role role) {
    wait(role);
    m_pHero[role].getObject(OBJ_BAT, 1, 1);
    m_bat.hide();
}

void LessonField::dashAttack(Role role) {
    audio().playEffect("bat-swing.mp3");
    begin(role, ACT_DASH_ATTACK);
}

void LessonField::swingBat(Role role) {
    audio().playEffect("bat-swing.mp3");
    begin(role, ACT_ATTACK).m_iAttack = ATK_RIGHT_SWING;
}

void LessonField::specialAttack(Role role, int attack) {
    begin(role, ACT_SPECIAL_ATTACK).m_iSpecialAttack = attack;
}

void LessonField::flyOff(Role role) {
    m_pHero[role].m_iState = ACT_FLY;
    audio().playEffect("hit1.mp3");
    audio().playEffect("die.mp3");
    m_pHero[role].m_pBatchNode->run(act::moveBy(0.5f, worldUnits(400, 400)));
}

} // namespace mv::tutorial
