/*
 * Sets up an empty field for the brawl tests and drives it step by step. begin() builds a new
 * scene and a new Brawl, to which the fixture itself listens; the helpers then put fighters and
 * objects on it with fixed values. step() runs the passes of the brawl in a set order, and
 * stepUntil() repeats it until a condition holds. A test may call begin() again for each case,
 * after which references to the former fighters and objects must not be used.
 */
#pragma once

#include <functional>

#include "match/brawl/Brawl.h"
#include "match/brawl/Movement.h"
#include "rig/World.h"
#include "state/Characters.h"
#include "state/Levels.h"
#include "ui/ScreenTest.h"

namespace mv::match {

/// A bare field without scene or controls, on which a test puts whom it needs. Places are in units.
class BrawlTest : public ScreenTest, public BrawlListener {
protected:
    BrawlTest() { begin(); }

    /// Clears the field.
    void begin(int seed = 1) {
        // The same seed each time makes every case start from the same random sequence, whatever
        // ran before it.
        gameRandom().seed(seed);
        auto scene = std::make_unique<Scene>("brawl");
        // Taken before the scene is handed over; the layer stays valid because only the pointer to
        // the scene moves.
        m_layer = &scene->add<World>(0);
        director().replaceScene(std::move(scene));
        play(1);
        m_brawl = std::make_unique<Brawl>(*m_layer, *this);
        m_brawl->m_Team1.lv = m_brawl->m_Team2.lv = 1;
        m_heard.clear();
    }

    Brawl& brawl() { return *m_brawl; }

    void shake_Ground() override { m_bShaken = true; }
    void reset_Ground() override { m_bShaken = false; }
    /// Whether the ground is out of place.
    bool m_bShaken = false;

    myHero& addPlayer(int side, int id, Point place, int level = 1) {
        myHero& player = add(side, teamType(side), id, id, place);
        player.m_Player.lv = player.m_Player.combo.lv = level;
        (side == SIDE_LEFT ? brawl().m_pRoster1 : brawl().m_pRoster2).push_back(&player);
        return player;
    }

    myHero& addFan(int side, int kind, Point place) {
        // A fan gets look 1 and his kind as the role, and joins no roster.
        myHero& fan = add(side, characterType(kind, 0), 1, kind, place);
        brawl().armFan(fan);
        return fan;
    }

    /// Look 1 is the umpire, 2 a side judge.
    myHero& addJudge(int look, Point place) { return add(SIDE_JUDGES, TYPE_JUDGE, look, CLASS_JUDGE, place); }

    /// Somebody of the other side who stands there and takes it.
    myHero& addDummy(Point place) {
        myHero& dummy = addPlayer(SIDE_RIGHT, CHAR_ROSTER_03, place);
        // Enough health to outlast the blows of a test, while any hit still shows as less than the
        // maximum.
        dummy.m_fHp = dummy.m_fMaxHp = 100000;
        pin(dummy);
        return dummy;
    }

    static void pin(myHero& fighter) { fighter.m_iStopTimer = 1000000; }

    /// Lays an object of the weapon pool on the ground.
    myObjClass& lay(int kind, Point place, int index = 5) {
        // An object already lying in this slot is replaced, so two at once need different indices.
        myObjClass& object = brawl().m_pObjects[index];
        object.set_Me(kind);
        object.drop_Me(place * kWorldUnit, place.y * kWorldUnit, {}, 0);
        while (object.m_iState != OBJ_RESTING) object.move_Me();
        return object;
    }

    void step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            play(1);
            brawl().Char_Status_Ctrl();
            brawl().Char_Collision_Ctrl();
            brawl().Obj_Ctrl();
            brawl().Char_Move_Ctrl();
            if (m_drops) brawl().Obj_Throw_Ctrl();
        }
    }

    /// Steps until the condition holds; false when it has not within the limit.
    bool stepUntil(const std::function<bool()>& condition, int limit) {
        // The condition is checked before each step, so one that already holds costs none. It is
        // asked once more at the end and should therefore change nothing.
        for (int i = 0; i < limit && !condition(); ++i) step();
        return condition();
    }

    bool collectSkillItem(int skill) override {
        if (m_hasFreeSlot) m_collected.push_back(skill);
        return m_hasFreeSlot;
    }

    bool m_drops = false;
    bool m_hasFreeSlot = true;
    std::vector<int> m_collected;

private:
    myHero& add(int side, int type, int id, int role, Point place) {
        myHero& fighter = brawl().addFighter(side);
        fighter.m_iRosterSide = side;
        fighter.set_HeroInit(*m_layer, type, id, 1, teamType(side));
        fighter.m_iRole = role;
        // Fans and judges have no player data of their own and borrow those of the team hero.
        fighter.m_Player = Get_Fst_PlayerStrt(isCharacter(role) ? role : CHAR_TEAM_HERO);
        fighter.m_iPresence = PRESENCE_ON_FIELD;
        fighter.m_iState = ACT_WAIT;
        fighter.m_fFacing = side == SIDE_LEFT ? 1 : -1;
        fighter.m_fBaseSpeed = 2.5f * kWorldUnit;
        fighter.m_fPower = 6;
        fighter.m_fHp = fighter.m_fMaxHp = 90;
        // Tests count on these 140 units, for instance to tell a foe in reach from one beyond it.
        fighter.m_ptAttackRange = worldUnits(140, 15);
        fighter.m_ptFollowRange = worldUnits(480, 320);
        brawl().measure(fighter);

        // The root is placed first, as the shadow is then set from it.
        fighter.m_pRoot->setPosition(place * kWorldUnit);
        setWalking(fighter);
        shadowToRoot(fighter);
        present(brawl().field, fighter);
        return fighter;
    }

    struct World : Node, WorldLayer {};

    // Owned by the scene, not by the fixture.
    Node* m_layer = nullptr;
    std::unique_ptr<Brawl> m_brawl;
};

} // namespace mv::match
