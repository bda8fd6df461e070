/*
 * Prepares a complete game in which a match is about to begin, so that a test can change the
 * record and then play. The constructor starts a new game, raises the teams to one level with
 * growTeam and fills in the opponents that the special kinds of match need. After that enter opens
 * the match screen, or start opens it and plays on until the controls work. The accessors lead
 * from the match layer to the match, the brawl and the benches, and can be used only from then on.
 */
#pragma once

#include <gtest/gtest.h>

#include "drive/Session.h"
#include "drive/Sight.h"
#include "match/MainGameLayer.h"
#include "state/EventRosters.h"
#include "state/Levels.h"

namespace mv::match {

inline constexpr int kMyTeam = 3;
inline constexpr int kTheirTeam = 5;
inline constexpr int kWatchedTeam = 7;

/// Gives a team its hero and all its roster players, and sets it and them to one level.
inline void growTeam(GameData& data, int team, int level) {
    data.TeamData[team].lv = level;
    for (int place = 0; place < kRosterSize; ++place) {
        // Place 0 is the hero and the roster codes begin at place 1, so place 3 gets
        // CHAR_ROSTER_00 + 2.
        PlayerStrt_ player = Get_Fst_PlayerStrt(place == 0 ? CHAR_TEAM_HERO : CHAR_ROSTER_00 + place - 1);
        player.lv = level;
        player.condition = MAX_CONDITION(level);
        for (const StatCode stat : kStats) player.stat(stat).lv = level;
        // The record is copied here, so changes to the level, condition and skills must come
        // before this line.
        data.TeamPlayer[team][place] = player;
        data.TeamHavePlayer[team][place] = data.TeamSequenceArray[team][place] = player.name;
    }
}

/// The real game with a match about to start: change the record, then `start` or `open`.
class Ballpark : public drive::Session {
public:
    explicit Ballpark(int kind = MATCH_LEAGUE, int level = 5, drive::Options options = {})
        : Session(std::move(options)) {
        // Has to come first: the teams and match settings below are written into the record that
        // this call sets up.
        newGame(kMyTeam);
        GameData& data = game();
        for (const int team : kTeams) growTeam(data, team, level);
        // The kind must be stored before fillEventRosters, which reads it back to choose the
        // opponents.
        data.GameKind = kind;
        data.GameNo = data.MySide = 1;
        data.CurrentEnemy = kTheirTeam;
        fillEventRosters(data, level);
    }

    // Turns the match into one between others. Call it before enter, as the match is built from
    // the record.
    void watchInstead() {
        game().watchSig = 1;
        game().WatchTeam = kWatchedTeam;
    }

    void enter() {
        open("MainGameLayer");
        m_layer = &find<MainGameLayer>();
    }

    /// Plays up to the first frame in which the controls work.
    void start() {
        enter();
        until("the brawl", 700, [&] { return match().m_iLive; });
        wait(4);
    }

    MatchResult playOut() {
        constexpr int kHalfAnHour = 30 * 60 * 60;
        // The limit is half an hour of match time at 60 steps a second, 108,000 steps, divided by
        // the speed: at speed 4 that is 27,000 frames. Set the speed before calling this.
        until("a result", kHalfAnHour / match().m_fSpeed, [&] { return brawl().m_iResult != RESULT_OPEN; });
        return static_cast<MatchResult>(brawl().m_iResult);
    }

    MainGameLayer& layer() const { return *m_layer; }
    Match& match() const { return m_layer->match(); }
    Brawl& brawl() const { return match().brawl; }
    Reinforcements::Bench& bench(Side side) const { return match().reinforcements.bench(side); }

private:
    static void fillEventRosters(GameData& data, int level) {
        const int kind = data.GameKind;
        Random& random = gameRandom();
        // The reset comes before the calls that fill in opponents, so that it cannot undo what
        // they write.
        Reset_Event_Values(data, random);
        if (kind == MATCH_ROYAL_RUMBLE) Set_Enemy_Royal(data, random);
        if (isOneOf(kind, MATCH_1VS5, MATCH_1VS10, MATCH_1VS20)) Set_Enemy_1vs(data, random, kTheirTeam);

        // In these two kinds my own fighter is a mercenary, so both his code and his team differ
        // from the usual hero of kMyTeam.
        const bool hired = isOneOf(kind, MATCH_MERCENARY_BATTLE, MATCH_MERCENARY_AND_HERO);
        data.MyEvent_Array[0] = {hired ? CHAR_MERCENARY_2 : CHAR_TEAM_HERO,
                                 hired ? kMercenaryTeam : kMyTeam,
                                 level,
                                 50,
                                 level,
                                 level,
                                 level,
                                 level,
                                 level};
        if (kind == MATCH_HERO_BATTLE) Set_Enemy_HeroEvent(data, random);
        if (kind == MATCH_HERO_AND_MERCENARY) Set_Enemy_HeroMercen(data, random);
        if (kind == MATCH_MERCENARY_BATTLE) Set_Enemy_MercenEvent(data, random);
        if (kind == MATCH_MERCENARY_AND_HERO) Set_Enemy_MercenHero(data, random);
    }

    // Null until enter has run. The accessors use it without a check.
    MainGameLayer* m_layer = nullptr;
};

// Counts a presence of zero or more as sent in. The tests rely on waiting and withdrawn players
// lying below zero.
inline int countSentIn(const std::vector<myHero*>& fighters) {
    return static_cast<int>(std::ranges::count_if(fighters, [](const myHero* f) { return f->m_iPresence >= 0; }));
}

} // namespace mv::match
