#include "match/Squads.h"

#include <algorithm>

#include "match/Fans.h"
#include "match/MatchRules.h"
#include "match/brawl/Paths.h"
#include "match/brawl/Targets.h"
#include "rig/World.h"
#include "state/Characters.h"
#include "state/Levels.h"
#include "state/Schedule.h"
#include "state/Stats.h"

namespace mv::match {

namespace {

using ByLevel = std::array<float, kMaxLevel>;

/// The computer's players start out weaker than mine and end up stronger.
constexpr ByLevel kLevelFactor{0.85f, 0.9f, 1.0f, 1.1f, 1.15f, 1.2f, 1.25f, 1.3f, 1.35f, 1.4f};
constexpr ByLevel kJudgeFactor{0.5f, 0.7f, 1.2f, 1.3f, 1.4f, 1.5f, 1.6f, 1.7f, 1.8f, 2.0f};
constexpr ByLevel kRobotPower{2.0f, 2.1f, 2.2f, 2.3f, 2.4f, 2.5f, 2.8f, 2.9f, 3.0f, 3.0f};
constexpr ByLevel kRobotHealth{3.0f, 3.5f, 4.0f, 4.5f, 5.0f, 5.5f, 6.0f, 6.5f, 7.0f, 8.0f};

// In units.
constexpr Point kAttackRange{140, 15};
constexpr Point kRobotAttackRange{140, 18};
constexpr Point kSight{480, 320};
constexpr Point kRobotSight{900, 750};
constexpr Point kWings{-200, 180};
constexpr Point kFansFirstGoal{150, 180};
/// Players wait farther out, at no particular height.
constexpr float kBenchX = -500; ///< points
constexpr float kBenchY = 180;
constexpr float kBenchSpread = 130;
constexpr float kJudgesSpread = 250;

/// The record of either side judge; the head judge's is numbered like his class.
constexpr int kSideJudgeRecord = 1105;

constexpr float kOpponentSight = 1.2f;
constexpr float kHandicap = 0.9f;
constexpr int kShadowOpacity = 85;

float atLevel(const ByLevel& table, int level) {
    return level >= 1 && level <= kMaxLevel ? table[level - 1] : table.back();
}

float injured(float value, int daysLeft) {
    return daysLeft > 0 ? (value + value) / 3 : value;
}

Physique physiqueOf(const myHero& fighter) {
    return {fighter.m_iHeight,  fighter.m_iWeight, fighter.m_iPosition,
            fighter.m_iVariant, fighter.m_iClass,  fighter.m_iRole};
}

/// The fighter's build, with the strengths of another position and class.
Physique profiled(const myHero& fighter, int position, SpriteVariant variant, FighterClass fighterClass) {
    return {fighter.m_iHeight, fighter.m_iWeight, position, variant, fighterClass, fighter.m_iRole};
}

PlayerStrt_ recordOf(const eventStrt_& entry) {
    PlayerStrt_ player = Get_Fst_PlayerStrt(entry.name);
    player.lv = entry.lv;
    player.condition = entry.condition;
    player.speed.lv = entry.speed_lv;
    player.pwr.lv = entry.pwr_lv;
    player.dodge.lv = entry.dodge_lv;
    player.def.lv = entry.def_lv;
    player.combo.lv = entry.combo_lv;
    return player;
}

/// Starts this game's slot of the player's history from the totals so far.
void openHistory(myHero& fighter) {
    PlayerStrt_& player = fighter.m_Player;
    const int slot = fighter.m_iHistorySlot = player.openHistorySlot();
    for (auto* totals : {&player.game_cnt, &player.hit_cnt, &player.kill_cnt}) (*totals)[slot] = (*totals)[slot - 1];
    player.rhit_cnt[slot] = player.rkill_cnt[slot] = 0;
}

class SquadBuilder {
public:
    SquadBuilder(Brawl& brawl, Node& layer, const GameData& data)
        : m_brawl(brawl), m_layer(layer), m_data(data), m_rules(rulesOf(brawl.m_iKind)) {}

    void build() {
        saveSquad(SIDE_LEFT, m_rules.left);
        saveSquad(SIDE_RIGHT, m_rules.right);
        save_Fans(SIDE_LEFT, m_brawl.m_Team1.lv, m_brawl.m_pFans1);
        save_Fans(SIDE_RIGHT, m_brawl.m_Team2.lv, m_brawl.m_pFans2);
        save_Judges();
    }

private:
    /// A player on the way into the roster of a Side.
    struct Recruit {
        PlayerStrt_ record;
        int team;   ///< whose colours he wears
        int roster; ///< SIDE_LEFT or SIDE_RIGHT
        int side = roster;
        int pairingSide = roster;
    };

    void saveSquad(Side side, Squad squad) {
        switch (squad) {
            case Squad::Lineup: return save_Team(side);
            case Squad::Chosen: return save_1VS(side);
            case Squad::Heroes: return save_HeroEventTeam(side);
            case Squad::Mercenaries: return save_Mercen(side);
            case Squad::Rumble: return save_RoyalHumble(side);
            case Squad::Robot: return save_R2B2();
        }
    }

    int teamOf(Side side) const { return side == SIDE_LEFT ? leftTeam(m_data) : m_data.CurrentEnemy; }

    std::span<const eventStrt_> entriesOf(Side side) const {
        return side == SIDE_LEFT ? m_data.MyEvent_Array : m_data.EnemyEvent_Array;
    }

    void save_Team(Side side) {
        const int team = teamOf(side);
        if (!isTeam(team)) return;
        const int pairing = m_rules.right == Squad::Robot ? 1 : pairingSide(m_data, side);
        for (int place = 0; place < MAX_SLOT_CNT(m_data.TeamData[team].lv); ++place) {
            const PlayerStrt_ record = m_data.GetPlayerInfoInSequenceArray(team, place);
            if (isCharacter(record.name)) savePlayer({record, team, side, side, pairing});
        }
    }

    /// The team's record of that character; null when either does not exist.
    const PlayerStrt_* recordIn(int team, int id) const {
        return isTeam(team) && isCharacter(id) ? m_data.findPlayer(team, id) : nullptr;
    }

    void save_1VS(Side side) {
        const int places = side == SIDE_LEFT ? m_rules.leftPlaces : m_rules.rightPlaces;
        for (const eventStrt_& entry : entriesOf(side).first(places)) {
            if (const PlayerStrt_* record = recordIn(teamOf(side), entry.name)) {
                savePlayer({*record, teamOf(side), side, side, pairingSide(m_data, side)});
            }
        }
    }

    void save_HeroEventTeam(Side side) {
        for (const eventStrt_& entry : entriesOf(side)) {
            if (const PlayerStrt_* hero = recordIn(entry.team, CHAR_TEAM_HERO)) savePlayer({*hero, entry.team, side});
        }
    }

    void save_Mercen(Side side) {
        for (const eventStrt_& entry : entriesOf(side)) {
            if (!isCharacter(entry.name)) continue;
            const PlayerStrt_* own = side == SIDE_LEFT ? recordIn(m_data.MyTeam, entry.name) : nullptr;
            savePlayer({own ? *own : recordOf(entry), side == SIDE_LEFT ? m_data.MyTeam : anyRival(), side});
        }
    }

    int anyRival() const {
        int team = 0;
        do team = random(kTeamCount) + 1;
        while (team == m_data.MyTeam);
        return team;
    }

    void save_RoyalHumble(Side roster) {
        const int places = std::min(MAX_SLOT_CNT(m_brawl.m_Team1.lv) + 2, kMaxSquadSize);
        for (const eventStrt_& entry : entriesOf(roster).first(places)) {
            const bool mine = roster == SIDE_LEFT && entry.team == m_data.MyTeam;
            if (const PlayerStrt_* record = recordIn(entry.team, entry.name)) {
                savePlayer({*record, entry.team, roster, mine ? SIDE_LEFT : entry.team + 1});
            }
        }
    }

    void save_R2B2() {
        const int level = m_brawl.m_Team1.lv;
        PlayerStrt_ record = Get_Fst_PlayerStrt(CHAR_ROBOT);
        record.lv = level;
        for (const StatCode stat : kStats) record.stat(stat).lv = level;

        myHero& robot = enrol({record, m_data.MyTeam, SIDE_RIGHT});
        const Physique gait{HEIGHT_SHORT, BUILD_BASIC, 2, VARIANT_1, robot.m_iClass, CHAR_ROSTER_01};
        robot.m_ptFollowRange = kRobotSight * kWorldUnit;
        robot.m_fPower = atLevel(kRobotPower, level) * Get_My_Power(physiqueOf(robot), level, level);
        robot.m_fMaxHp = atLevel(kRobotHealth, level) * Get_My_Def(physiqueOf(robot), level, level);
        ready(robot, Get_My_Speed(gait, level, level), kRobotAttackRange, benchSpot());
        lookTowardsTheMiddle(robot);
    }

    Point benchSpot() const { return {kBenchX, kBenchY * kWorldUnit + m_brawl.field.randomSpread(kBenchSpread)}; }

    /// Where a player heads for before he is sent in.
    static void lookTowardsTheMiddle(myHero& player) {
        // The middle of a 960x640 window, whatever the window's shape.
        player.m_ptWanderTarget = worldUnits(240, 160);
        player.m_ptMoveDelta = Set_MoveSpeed(groundPoint(player), player.m_ptWanderTarget, player.m_fSpeed);
    }

    myHero& enrol(const Recruit& recruit) {
        myHero& fighter = m_brawl.addFighter(recruit.side);
        const int type = teamType(recruit.team);
        fighter.m_iRosterSide = recruit.pairingSide;
        fighter.set_HeroInit(m_layer, type, recruit.record.name, recruit.record.lv, type);
        fighter.m_iRole = recruit.record.name;
        fighter.m_Player = recruit.record;
        openHistory(fighter);
        (recruit.roster == SIDE_LEFT ? m_brawl.m_pRoster1 : m_brawl.m_pRoster2).push_back(&fighter);
        return fighter;
    }

    void savePlayer(const Recruit& recruit) {
        myHero& fighter = enrol(recruit);
        const PlayerStrt_& record = recruit.record;
        const Physique physique = physiqueOf(fighter);

        const bool againstMe = recruit.side != SIDE_LEFT && !m_brawl.m_bWatched;
        float power = againstMe ? atLevel(kLevelFactor, record.lv) : 1;
        float health = power;
        // The longer the odds of every other bet, the less the side that was backed has to give.
        if (m_brawl.isBetSide(recruit.side) && m_data.betCnt % 2 == 0) {
            if (m_data.betOdd > 120) power *= kHandicap;
            if (m_data.betOdd > 200) health *= kHandicap;
        }
        fighter.m_fPower = injured(power * Get_My_Power(physique, record.pwr.lv, record.lv), record.arm_wounded);
        fighter.m_fMaxHp = injured(health * Get_My_Def(physique, record.def.lv, record.lv), record.back_wounded);

        const bool keen = recruit.roster == SIDE_RIGHT && m_rules.right != Squad::Rumble;
        fighter.m_ptFollowRange =
            get_FollowRange(m_brawl.field, fighter.m_iRangeType, kSight * kWorldUnit * (keen ? kOpponentSight : 1));
        ready(fighter, injured(Get_My_Speed(physique, record.speed.lv, record.lv), record.leg_wounded), kAttackRange,
              benchSpot());
        lookTowardsTheMiddle(fighter);
    }

    void save_Fans(Side side, int level, std::vector<myHero*>& crowd) {
        for (const FanProfile& profile : kFans) {
            myHero& fan = m_brawl.addFighter(side);
            fan.set_HeroInit(m_layer, profile.type, profile.hasTwoLooks ? pairingSide(m_data, side) : 1, 1,
                             TYPE_ORANGE);
            fan.m_iRole = profile.kind;
            fan.m_Player = Get_Fst_PlayerStrt(CHAR_TEAM_HERO);
            fan.m_ptFollowRange = profile.sight * kWorldUnit;
            if (profile.kind == FAN_DEMO) fan.m_iRestTime = 600;
            if (profile.kind == FAN_WRESTLER) fan.m_iWrestlerTime = 300;
            if (profile.kind == FAN_CLEANING) fan.m_iHeight = HEIGHT_SHORT;

            const auto strength = [&](const FanStrength& given, auto formula) {
                if (given.position == kFixedStrength) return given.factor;
                return given.factor * formula(profiled(fan, given.position, VARIANT_2, CLASS_ROSTER), level, level);
            };
            fan.m_fPower = strength(profile.power, Get_My_Power);
            fan.m_fMaxHp = strength(profile.health, Get_My_Def);
            ready(fan, profile.speed, profile.attackRange, kWings * kWorldUnit);
            fan.m_ptWanderTarget = kFansFirstGoal * kWorldUnit;
            fan.m_ptMoveDelta = {fan.m_fBaseSpeed, 0};
            m_brawl.armFan(fan);

            // My own are limited by the fan window.
            if (side == SIDE_RIGHT && std::ssize(crowd) >= fanKindsAt(level)) fan.m_iPresence = PRESENCE_GONE;
            crowd.push_back(&fan);
        }
    }

    myHero& addJudge(int look, int position, float speed) {
        const int level = m_brawl.m_Team1.lv;
        myHero& judge = m_brawl.addFighter(SIDE_JUDGES);
        judge.m_Player = Get_Fst_PlayerStrt(look == 1 ? CLASS_JUDGE : kSideJudgeRecord);
        judge.m_Player.lv = level;
        judge.set_HeroInit(m_layer, TYPE_JUDGE, look, 1, TYPE_JUDGE);

        const float factor = m_brawl.m_bWatched ? 1 : atLevel(kJudgeFactor, level);
        const Physique physique = profiled(judge, position, VARIANT_1, CLASS_HERO);
        judge.m_fPower = factor * Get_My_Power(physique, level, level);
        judge.m_fMaxHp = factor * Get_My_Def(physique, level, level);
        const Field& field = m_brawl.field;
        const float x = field.middleX() + field.randomSpread(kJudgesSpread);
        ready(judge, speed, kAttackRange, {x, kBenchY * kWorldUnit + field.randomSpread(kBenchSpread)});
        Get_WanderPosition(field, judge);
        judge.m_iPresence = PRESENCE_ON_FIELD;
        return judge;
    }

    void save_Judges() {
        myHero& head = addJudge(1, 4, 2.2f);
        head.m_Player.combo.lv = 2;
        head.m_ptFollowRange = head.m_ptAttackRange + Point{10, 10} * kWorldUnit;
        if (!m_brawl.m_bWatched && m_data.JudgeBuySig > 0) head.m_iSide = SIDE_LEFT;

        for (int count = 0; count < 2; ++count) {
            myHero& judge = addJudge(2, 3, 3.5f);
            judge.m_fPower = 5;
            judge.m_ptMoveDelta = {};
            judge.m_iTargetPriority.fill(CLASS_JUDGE);
        }
    }

    /// What everybody gets last: full health, a reach, and a place to wait unseen.
    void ready(myHero& fighter, float speed, Point attackRange, Point spot) const {
        fighter.m_fHp = fighter.m_fMaxHp;
        fighter.m_fSpeed = fighter.m_fBaseSpeed = speed * kWorldUnit;
        fighter.m_ptAttackRange = attackRange * kWorldUnit;
        m_brawl.measure(fighter);

        fighter.m_iPresence = PRESENCE_WAITING;
        fighter.m_iState = ACT_WANDER;
        fighter.m_fFacing = 1;
        standAt(m_brawl.field, fighter, spot);
        fighter.m_ptWaypoint[0] = groundPoint(fighter);
        fighter.m_pShadow->setOpacity(kShadowOpacity);
        fighter.m_pBatchNode->hide();
        fighter.Play_Animation();
        fighter.reset_Animation();
    }

    Brawl& m_brawl;
    Node& m_layer;
    const GameData& m_data;
    const MatchRules& m_rules;
};

} // namespace

void Set_Characters(Brawl& brawl, Node& layer, const GameData& data) {
    brawl.m_iKind = data.GameKind;
    brawl.m_bWatched = data.watchSig > 0;
    brawl.m_Team1 = data.TeamData[leftTeam(data)];
    const bool facesTeam = isTeam(data.CurrentEnemy) && !isEventWithoutOpponent(data.GameKind);
    brawl.m_Team2 = facesTeam ? data.TeamData[data.CurrentEnemy] : brawl.m_Team1;
    SquadBuilder(brawl, layer, data).build();
}

void standAt(const Field& field, myHero& fighter, Point spot) {
    fighter.m_pRoot->setPosition(spot);
    fighter.m_pShadow->setPosition(spot.x + fighter.m_fLean, spot.y);
    fighter.m_pCamTarget->setPosition(spot.x, spot.y + fighter.m_pBody->height() * fighter.m_fImageScale / 2);
    fighter.m_pBatchNode->setZ(field.depth(spot.y));
    fighter.m_fLastX = spot.x;
    fighter.m_fGroundY = spot.y;
}

void bookAppearance(myHero& player, int experience, int strain) {
    PlayerStrt_& record = player.m_Player;
    ++record.game_cnt[player.m_iHistorySlot];
    ++record.total_game_cnt;
    record.lv_xp_add += experience;
    record.condition = std::max(record.condition - strain, 0);
}

} // namespace mv::match
