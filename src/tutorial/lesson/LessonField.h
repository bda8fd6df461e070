#pragma once

#include <array>
#include <functional>

#include "fighter/myHero.h"
#include "rig/World.h"
#include "ui/Widgets.h"

namespace mv::tutorial {

/// The middle of a picture that stands on the middle of the window's bottom edge.
Point standingOnEdge(std::string_view frame);

/// The lesson's stage: the ground, eight fighters who do only what they are told, and the things that they pick up.
/// It is a world, as the match's field is; the places that it takes and gives are in the window's points.
class LessonField : public Node, public WorldLayer {
public:
    enum Role { HeadUmpire, LeftUmpire, RightUmpire, PlayerB, Opponent1, Opponent2, PlayerA, Opponent3, RoleCount };

    explicit LessonField(int myTeam);

    const myHero& operator[](Role role) const { return m_pHero[role]; }
    /// Where he stands, and the middle of his figure.
    Point feetOf(Role role) const;
    Point middleOf(Role role) const;

    Sprite& itemBox() const { return m_itemBox; }
    Sprite& bat() const { return m_bat; }
    /// Where something that lies on the field is.
    Point placeOf(const Node& thing) const { return convertToWorld(thing.position()); }
    /// Where the skill's rampage begins.
    Point strikePoint() const;

    /// One frame of everybody's animation. Who stands lower is drawn in front.
    void animate();

    /// With the ring, but without the name plate.
    void select(Role role, bool on);
    void face(Role role, float facing) { m_pHero[role].m_fFacing = facing; }
    void wait(Role role);
    void runTo(Role role, Point goal, float seconds, std::function<void()> onArrival);
    void pickUpBat(Role role);

    void dashAttack(Role role);
    void swingBat(Role role);
    void specialAttack(Role role, int attack);
    /// Off the screen, for good.
    void flyOff(Role role);

private:
    myHero& begin(Role role, int state);

    std::array<myHero, RoleCount> m_pHero;
    Sprite& m_itemBox;
    Sprite& m_bat;
};

} // namespace mv::tutorial
