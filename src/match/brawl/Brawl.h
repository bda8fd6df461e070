#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "fighter/myHero.h"
#include "match/brawl/Field.h"
#include "match/brawl/Hazards.h"
#include "match/brawl/Kinds.h"
#include "match/brawl/myObjClass.h"

namespace mv::match {

/// What the fight has to tell the scene and the controls, and the one thing that it asks of them.
class BrawlListener {
public:
    virtual ~BrawlListener() = default;

    /// Called in every step of a quake; `reset_Ground` follows the last.
    virtual void shake_Ground() {}
    virtual void reset_Ground() {}

    /// One of my fighters has reached a skill item. False when no slot is free: the item then stays where it is.
    virtual bool collectSkillItem(int /*skill*/) { return false; }
};

enum MatchResult : int { RESULT_OPEN, RESULT_WON, RESULT_LOST };

/// `Brawl::m_iSelected` when it is no index.
enum Selection : int { SELECTED_ALL = -2, SELECTED_NONE = -1 };

/// The fight itself: everybody and everything on the field, and what happens to them in a logic step.
///
/// The scene fills in the facts, builds the squads, sends them in, calls the steps and decides when it is over.
/// The behaviour is in free functions over a Brawl, by topic, in the files beside this one.
class Brawl {
public:
    /// Builds the pools of objects, flames and lightning on `layer`. The layer and the listener must outlive its use.
    Brawl(Node& layer, BrawlListener& listener);
    Brawl(const Brawl&) = delete;
    Brawl& operator=(const Brawl&) = delete;

    // --- Setting up

    /// A new fighter of that side at the end of `m_pFighters`, without skill or buff. It is still to be given its
    /// figure (`set_HeroInit`) and its place in a roster or crowd.
    myHero& addFighter(int side);

    /// Works out reach and knock-back from the fighter's body, role and `m_ptAttackRange`.
    void measure(myHero& fighter) const;

    /// Gives the loser his side's trash can and the demonstrator his fire bottle, with the reach that goes with it.
    /// Does nothing for other fans.
    void armFan(myHero& fan);

    // --- One logic step, in this order. The reinforcements come before the last.

    /// Lets every fighter act on its state, counts its timers down and refreshes the selection rings.
    void Char_Status_Ctrl();
    /// Lands the blows of everybody who attacks.
    void Char_Collision_Ctrl();
    /// Moves the objects, lets them be picked up or hit somebody, and lets fire and lightning do their harm.
    void Obj_Ctrl();
    /// Moves every fighter and plays a frame of its animation.
    void Char_Move_Ctrl();
    /// Drops the weapons and item boxes that are due. The first call starts their countdowns.
    void Obj_Throw_Ctrl();

    // --- Orders by touch; points are in the layer's coordinates

    /// Selects the fighter of mine under the point, and gives it; null when there is none or all are selected.
    const myHero* Choose_Player_for_Ctrl(Point touch);
    /// Sends the selection after the opponent or item box under the point, and gives where that stands.
    std::optional<Point> Choose_Object_to_Attack(Point touch);
    /// Sends the selection to a spot. Who is near it tries a blow first.
    void excute_Player_fallback(Point spot);

    // --- Orders by button

    void Change_Player_for_Ctrl();
    void Select_All_Player_for_Ctrl();

    /// Gives a skill to the fighter at that index of `m_pFighters`; SKILL_NONE stands for the basic skill of its
    /// level. False when it cannot take one now.
    bool use_basic_skill(int index, int skill);
    /// Gives the skill of an item to the selected fighter, or to the next of mine who can take it.
    bool use_SpecialAttack(int skill);
    /// Whether the fighter at that index of `m_pFighters` exists and is on the field.
    bool check_Skill_use_ok(int index) const;

    /// Whether `drop_myWeapon` would find a free object.
    bool check_enableWeapon() const;
    /// Throws a weapon of that ObjectKind to the selected fighter, or to any of mine.
    bool drop_myWeapon(int kind);

    // --- Facts, which the scene sets before it builds the squads

    int m_iKind = MATCH_LEAGUE; ///< a MatchCode
    bool m_bWatched = false;
    teamStrt_ m_Team1;
    teamStrt_ m_Team2;
    Field field;

    /// A regular's stake weighs on the side that he backs, in a watched match only.
    bool isBetSide(int side) const;
    /// Whether that side takes the player's orders.
    bool isMine(int side) const { return side == SIDE_LEFT && !m_bWatched; }
    /// Whether that side is the one team against mine, which grows bolder with its players' levels.
    bool isMyOpponent(int side) const { return side == SIDE_RIGHT && !m_bWatched && m_iKind != MATCH_ROYAL_RUMBLE; }

    // --- The state of the fight

    int m_iResult = RESULT_OPEN;     ///< set by the scene; the winners then show off
    int m_iSelected = SELECTED_NONE; ///< an index into `m_pRoster1`, or a Selection
    int m_iCamIndex = 0;             ///< into `m_pFighters`: whom the camera follows; a selection moves it
    int m_iMatchGold = 0;
    int m_iMatchScore = 0;

    std::vector<std::unique_ptr<myHero>> m_pFighters; ///< everybody, in the order in which they act
    std::vector<myHero*> m_pRoster1;
    std::vector<myHero*> m_pRoster2;
    std::vector<myHero*> m_pFans1;
    std::vector<myHero*> m_pFans2;

    /// Two fire bottles, twenty weapons (of which the first two start as the losers' trash cans), three boxes.
    std::vector<myObjClass> m_pObjects;
    std::vector<myObjClass> m_pShotObjects;
    Hazards hazards;

    BrawlListener& listener;

private:
    void Set_Stuff(Node& layer);

    /// The first of `m_pRoster1` to pass a test, going round from the selected fighter or else from a random one.
    template <typename Test>
    myHero* firstOfMine(Test passes) const {
        const int count = static_cast<int>(m_pRoster1.size());
        const int start = m_iSelected >= 0 ? m_iSelected : random(count);
        for (int i = 0; i < count; ++i) {
            if (myHero* fighter = m_pRoster1[(start + i) % count]; passes(*fighter)) return fighter;
        }
        return nullptr;
    }

    std::optional<int> m_iBottleTime; ///< steps until the next weapon is thrown in
    int m_iBoxTime = 0;               ///< steps until the next item box
};

} // namespace mv::match
