/*
 * Moves one pooled object through its life: given a kind, thrown or dropped, bouncing, lying,
 * carried and worn out. set_Me comes before throw_Me or drop_Me, because power, rebound and sound
 * follow from the kind. move_Me is the step: it flies, fades and flickers the object as m_iState
 * demands, and comeToRest makes it available by setting m_bPicked. At the end destroy_Me returns
 * the object to the pool, except that a box turns into a skill item in the same slot.
 */
#include "match/brawl/myObjClass.h"

#include <algorithm>

#include "engine/Audio.h"
#include "match/brawl/Brawl.h"
#include "rig/World.h"
#include "state/GameData.h"

namespace mv::match {
namespace {

constexpr int kBounces = 2;
constexpr int kBulkyVictims = 10;
constexpr int kBottleFlames = 5;

/// How many of the skills can come out of a box, by my team's level.
constexpr int kSkillsByLevel[kMaxLevel] = {3, 4, 5, 7, 9, 11, 13, 15, 17, 19};

/// Takes that much opacity away. True once no more than `faint` is left.
bool fadeAway(Sprite& sprite, int rate, int faint) {
    sprite.setOpacity(std::max(sprite.opacity() - rate, 0));
    return sprite.opacity() <= faint;
}

/// The value after `value` in a cycle.
template <size_t Count>
float nextOf(const float (&cycle)[Count], float value) {
    // Looks for the exact value, which works because the scale was set from this same table. The
    // last value, or one that is not in the table, leads back to the first.
    const float* next = std::ranges::find(cycle, value);
    return next < std::end(cycle) - 1 ? next[1] : cycle[0];
}

/// The nearest angle at which something long lies within 15 degrees of flat.
float lyingAngle(float degrees) {
    // Works on the size of the angle and puts the sign back at the end: 100 is drawn to 165, 300
    // to 345, and -40 to -15.
    const float turn = std::abs(degrees);
    const float flat = turn < 90 ? 0 : turn <= 270 ? 180 : 360;
    return std::copysign(std::clamp(turn, flat - 15, flat + 15), degrees);
}

} // namespace

// Builds all the sprites once and hides them; later kinds only change frames. The flame is a child
// of the object's sprite, so it moves, turns and hides with it.
myObjClass::myObjClass(Brawl& brawl, Node& layer) : m_pBatchNode(&layer.add<Node>(0)), m_pGame(&brawl) {
    m_pBatchNode->hide();
    m_pSprite = &m_pBatchNode->add<Sprite>(0);
    m_pFlame = &m_pSprite->add<Sprite>(0, "Fire_Effect13-1.png");
    m_pFlame->setAnchor(0.5f, 0);
    m_pFlame->setRotation(-90);
    for (size_t i = 0; i < m_Pieces.size(); ++i) {
        m_Pieces[i].sprite = &rig::addHidden(*m_pBatchNode, 0, Name("item-box2-{}.png", i % 3 + 1));
    }
}

void myObjClass::set_Me(int kind) {
    const ObjectRule& rule = objectRule(kind);
    m_iKind = kind;
    m_iDurability = rule.durability;
    m_fHitValue = rule.hitValue;

    if (isSkillItem(kind)) {
        m_pSprite->setFrame(Name("item-skill13-{}.png", skillOfItem(kind)));
    } else {
        m_pSprite->setFrame(rule.frame);
    }
    const bool standsUpright = kind == OBJ_ITEM_BOX || isSkillItem(kind);
    // What stands upright is placed by its foot, everything else by its middle, so the same
    // position puts them differently against the ground.
    m_pSprite->setAnchor(0.5f, standsUpright ? 0 : 0.5f);
    m_pSprite->setOpacity(255);
    m_pSprite->setScale(worldPictureScale());
    m_pFlame->setVisible(kind == OBJ_FIRE_BOTTLE);
    // Measured on the frame just set, so this has to follow setFrame.
    m_pFlame->setPosition(m_pSprite->width() / 6, m_pSprite->height() / 2);
}

// Leaves the node visible and m_fGroundY untouched; destroy_Me relies on both when a box becomes
// an item.
void myObjClass::reset_Me() {
    m_iKind = OBJ_NONE;
    m_iState = OBJ_POOLED;
    m_iOnField = IN_POOL;
    m_iOwnerSide = 0;
    m_bPicked = false;
    m_pSprite->setRotation(0);
}

void myObjClass::unactive_Me() {
    m_pBatchNode->hide();
    reset_Me();
}

void myObjClass::appearAt(Point from, float groundY, int state) {
    m_pSprite->setPosition(from);
    m_fGroundY = groundY;
    m_iState = state;
    m_iBounce = 0;
    m_bPicked = false;
    m_pBatchNode->show();
    m_pSprite->show();
}

void myObjClass::throw_Me(Point from, float groundY, float direction, int side, const Launch& launch) {
    appearAt(from, groundY, OBJ_FLYING);
    m_iOwnerSide = side;
    // Depends on the kind, so set_Me must have run before the throw.
    m_iPower = isBulky(m_iKind) ? kBulkyVictims : 1;

    const float unit = m_pGame->field.m_fUnit;
    // The direction mirrors speed and spin but not the lift.
    m_ptVelocity = Point{(launch.speed + launch.speedStep * Field::randomBelow(10)) * direction, launch.lift} * unit;
    m_fGravity = launch.gravity * unit;
    m_fSpin = launch.spin * direction;
}

void myObjClass::bound_Me(Point from, float direction) {
    m_pSprite->setPosition(from);
    m_iState = OBJ_FALLING;
    m_bPicked = false;
    // Turns the object round only if it is still heading against `direction`, so one already on
    // its way out is not sent back. At -4, with direction 1 and a draw of 3, it leaves at 0.3 + 4
    // = 4.3.
    if (m_ptVelocity.x * direction < 0) m_ptVelocity.x = direction * 0.1f * Field::randomBelow(5) - m_ptVelocity.x;

    const Rebound& rebound = objectRule(m_iKind).rebound;
    m_fSpin *= rebound.spinFactor;
    // Without a lift of its own the object keeps its vertical speed and gravity, and only sideways
    // speed and spin change.
    if (rebound.lift == 0) return;
    const float lift = rebound.lift - rebound.lossPerBounce * static_cast<float>(m_iBounce);
    m_ptVelocity.y = (lift + rebound.liftStep * Field::randomBelow(8)) * m_pGame->field.m_fUnit;
    m_fGravity = m_pGame->field.gravity();
}

void myObjClass::drop_Me(Point from, float groundY, Point velocity, float spin) {
    appearAt(from, groundY, OBJ_FALLING);
    m_iOnField = DROPPED;
    // Taken as given, so the caller has to scale it by the field's unit.
    m_ptVelocity = velocity;
    m_fGravity = m_pGame->field.gravity();
    m_fSpin = spin;
}

void myObjClass::catch_Me() {
    m_pBatchNode->hide();
    m_iState = OBJ_CARRIED;
    m_bPicked = false;
}

void myObjClass::destroy_Me() {
    if (m_iKind != OBJ_ITEM_BOX) return unactive_Me();

    const Field& field = m_pGame->field;
    // Read before reset_Me and set_Me change the sprite.
    const Point at = position() + Point{0, 1};
    reset_Me();
    // The level is held within the table, so level 0 counts as 1. Level 1 draws from the first 3
    // skills and level 4 from the first 7.
    set_Me(OBJ_SKILL_ITEM + random(kSkillsByLevel[std::clamp(m_pGame->m_Team1.lv, 1, kMaxLevel) - 1]));
    drop_Me(at, m_fGroundY, {0, 14 * field.m_fUnit}, 0);
    set_Pieces(at);
    if (at.x > field.m_fLeftX && at.x < field.m_fRightX && at.y > 0) audio().playEffect("woodbox-break.mp3");
}

void myObjClass::move_Me() {
    if (m_iState == OBJ_FADING && fadeAway(*m_pSprite, 5, 14)) {
        m_pSprite->stopAllActions();
        destroy_Me();
    }
    if (m_iState == OBJ_FLYING || m_iState == OBJ_FALLING) fly();
    // Stands before the return below, so that splinters go on fading even when the object itself
    // is pooled or carried.
    move_Pieces();

    // What is being carried must outlast the carrying, however worn: its carrier knows it by its place in the pool.
    if (m_iState == OBJ_POOLED || m_iState == OBJ_CARRIED) return;
    // A worn object fades by 2 a step: from 255 it takes 125 steps to get down to 5, and then it
    // is gone.
    if (m_iDurability < 1 && fadeAway(*m_pSprite, 2, 5)) destroy_Me();
    if (m_iKind == OBJ_FIRE_BOTTLE) flicker();
}

void myObjClass::fly() {
    m_pSprite->moveBy(m_ptVelocity);
    m_ptVelocity.y -= m_fGravity;
    m_pSprite->setRotation(static_cast<float>(static_cast<int>(m_pSprite->rotation() + m_fSpin) % 360));
    if (m_pSprite->y() > m_fGroundY) return;
    // The first two touches bounce and the third one ends the flight.
    if (m_iBounce >= kBounces) return comeToRest();

    m_iState = OBJ_FALLING;
    // Keeps a fifth of the sideways speed and a third of the fall, turned upward: 10 and -9 become
    // 2 and 3.
    m_ptVelocity = {m_ptVelocity.x / 5, std::abs(m_ptVelocity.y / 3)};
    m_fSpin /= 2;
    m_pSprite->setY(m_fGroundY + 1);
    ++m_iBounce;
}

void myObjClass::comeToRest() {
    m_iState = OBJ_RESTING;
    m_iOnField = IN_PLAY;
    m_bPicked = true;
    m_pSprite->setY(m_fGroundY);
    chk_Rotation();
    if (m_iDurability < 1) destroy_Me();

    const bool isHeard = objectWalls(m_pGame->field).contains(position());
    // Off the field an object lands silently, but a bottle still sets its fire.
    if (isHeard) audio().playEffect(objectRule(m_iKind).landingSound);
    if (m_iKind == OBJ_FIRE_BOTTLE) {
        if (isHeard) audio().playEffect("firebottle2.mp3");
        m_pGame->hazards.set_Fire(position(), kBottleFlames);
        m_pSprite->hide();
    }
}

void myObjClass::chk_Rotation() {
    // Round things and skill items may lie at any angle.
    if (isBall(m_iKind) || isSkillItem(m_iKind)) return;
    m_pSprite->setRotation(isOneOf(m_iKind, OBJ_TIRE, OBJ_ITEM_BOX) ? 0 : lyingAngle(m_pSprite->rotation()));
}

void myObjClass::chk_Boundary() {
    // catch_Me does not change m_iOnField, so a carried object may still read IN_PLAY and has to
    // be ruled out by its state.
    if (m_iOnField != IN_PLAY || m_iState == OBJ_CARRIED) return;
    const Box walls = objectWalls(m_pGame->field);
    const float unit = m_pGame->field.m_fUnit;
    if (m_fGroundY <= walls.bottom) m_fGroundY = walls.bottom + unit;
    if (m_fGroundY >= walls.top) m_fGroundY = walls.top - unit;

    const Point at = position();
    // The object is put half a unit further in than the line that is tested, so the same touch
    // does not count again on the next step. With a unit of 2 and the wall at 100, it turns at 112
    // and is set to 113.
    if (at.x <= walls.left + 6 * unit) bound_Me({walls.left + 6.5f * unit, at.y}, 1);
    if (at.x >= walls.right - 6 * unit) bound_Me({walls.right - 6.5f * unit, at.y}, -1);
}

void myObjClass::flicker() {
    static constexpr float kWidths[] = {1, 0.9f, 0.8f, 0.91f};
    static constexpr float kHeights[] = {1, 0.9f, 0.8f};
    // Four widths against three heights, so the same shape returns only after 12 steps.
    m_pFlame->setScale(nextOf(kWidths, m_pFlame->scaleX()), nextOf(kHeights, m_pFlame->scaleY()));
}

void myObjClass::set_Pieces(Point at) {
    const Field& field = m_pGame->field;
    for (Piece& piece : m_Pieces) {
        piece.sprite->setOpacity(255);
        piece.sprite->show();
        piece.sprite->setPosition(at + Point{field.randomSpread(20), field.randomSpread(10)});
        const float sideways = 3 + Field::randomBelow(5);
        // Thrown up and to a random side; move_Pieces then lets gravity bend the path.
        piece.velocity = Point{sideways * randomSign(), 13 + 0.5f * Field::randomBelow(10)} * field.m_fUnit;
    }
}

void myObjClass::move_Pieces() {
    for (Piece& piece : m_Pieces) {
        // Visibility is what marks a splinter as live, so hiding it ends its movement.
        if (!piece.sprite->isVisible()) continue;
        piece.sprite->moveBy(piece.velocity);
        piece.velocity.y -= m_pGame->field.gravity();
        // From 255 a splinter lasts 24 steps, when 15 is left.
        if (fadeAway(*piece.sprite, 10, 20)) piece.sprite->hide();
    }
}

} // namespace mv::match
