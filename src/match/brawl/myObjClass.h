#pragma once

#include <array>

#include "engine/Sprite.h"
#include "match/brawl/Field.h"
#include "match/brawl/ObjectRules.h"

namespace mv::match {

class Brawl;

/// What keeps the objects in.
constexpr Box objectWalls(const Field& field) {
    return field.inset(15, 10);
}

/// The spin of something that is tossed, in degrees a step.
inline float tumble() {
    return 5 + Field::randomBelow(5);
}

/// A pooled object of the field: a weapon, a shot, the fire bottle, an item box or the skill item out of one.
/// Its sprites belong to the layer.
class myObjClass {
public:
    enum OnField : int { IN_POOL = -1, DROPPED = 0, IN_PLAY = 1 };

    myObjClass(Brawl& brawl, Node& layer);

    /// Takes the picture and the strengths of an ObjectKind.
    void set_Me(int kind);

    /// Flies off from a point, to the right for a `direction` of 1. It cannot hit its owner's side.
    void throw_Me(Point from, float groundY, float direction, int side, const Launch& launch);
    /// Glances off a wall or a fighter toward `direction`, and can no longer hurt.
    void bound_Me(Point from, float direction);
    /// Falls harmlessly. The field's edges do not hold it until it has come to rest.
    void drop_Me(Point from, float groundY, Point velocity, float spin);
    /// Goes into a fighter's hands, which draw it from then on.
    void catch_Me();
    /// A box breaks open into a skill item; anything else goes back to the pool.
    void destroy_Me();

    /// One logic step of flight, bouncing and fading.
    void move_Me();
    /// Keeps an object in play inside the walls.
    void chk_Boundary();

    Point position() const { return m_pSprite->position(); }
    Size size() const { return m_pSprite->contentSize() * m_pSprite->scale(); }
    bool isFree() const { return m_iOnField == IN_POOL; }
    bool liesAs(int kind) const { return m_iKind == kind && m_iState == OBJ_RESTING; }

    int m_iKind = OBJ_NONE;
    int m_iState = OBJ_POOLED;
    int m_iOnField = IN_POOL;
    int m_iOwnerSide = 0;
    int m_iDurability = 0;  ///< blows that it can still deal or take; below 1 it fades away
    bool m_bPicked = false; ///< it lies at rest and may be picked up
    Point m_ptVelocity;
    float m_fGravity = 0;
    float m_fSpin = 0;
    float m_fGroundY = 0; ///< the line on which it lands
    float m_fHitValue = 0;
    int m_iPower = 0; ///< how many more fighters this flight can hit

    Node* m_pBatchNode = nullptr;
    Sprite* m_pSprite = nullptr;

private:
    struct Piece {
        Sprite* sprite = nullptr;
        Point velocity;
    };

    void reset_Me();
    void unactive_Me();
    void appearAt(Point from, float groundY, int state);
    void fly();
    void comeToRest();
    void chk_Rotation();
    void flicker();
    void set_Pieces(Point at);
    void move_Pieces();

    Brawl* m_pGame;
    int m_iBounce = 0;
    Sprite* m_pFlame = nullptr;
    std::array<Piece, 5> m_Pieces{};
};

} // namespace mv::match
