// Whole fights.

#include <map>

#include "match/BrawlTest.h"
#include "match/brawl/Crowd.h"

namespace mv::match {
namespace {

class BrawlMeleeTest : public BrawlTest {
protected:
    /// Between them the sides have every character, and each has every fan.
    void fillField(int level) {
        brawl().m_iKind = MATCH_WEAPON_DAY;
        game().CurrentSeason = 6;
        m_drops = true;
        // Sides are numbered 1 and 2, so even characters go to the first and odd ones to the
        // second.
        for (int id = CHAR_ROSTER_00; id <= CHAR_TEAM_HERO; ++id) addPlayer(1 + id % 2, id, anywhere(), level);
        for (int side : {SIDE_LEFT, SIDE_RIGHT}) {
            for (int kind = FAN_ORANGE; kind <= FAN_MODEL; ++kind) {
                myHero& fan = addFan(side, kind, anywhere());
                if (isCheerFan(fan)) beginCheering(brawl(), fan);
            }
        }
    }

    // Between 100 and 899 across and between 50 and 329 in depth. The places come from the game's
    // random numbers, so they follow the seed given to `begin`.
    static Point anywhere() { return {100 + Field::randomBelow(800), 50 + Field::randomBelow(280)}; }

    bool isWipedOut(int side) {
        return std::ranges::none_of(
            brawl().m_pFighters, [&](const auto& fighter) { return fighter->m_iSide == side && isOnField(*fighter); });
    }

    bool isOver() { return isWipedOut(SIDE_LEFT) || isWipedOut(SIDE_RIGHT); }

    /// Fights to the end, and fails when somebody leaves the field or hangs in one attack or reaction.
    void fightItOut() {
        constexpr int kLongestSpell = 900;
        std::vector<int> busyFor(brawl().m_pFighters.size());
        for (int steps = 0; !isOver(); ++steps) {
            ASSERT_LT(steps, 60000) << "no end in sight";
            step();
            for (size_t i = 0; i < busyFor.size(); ++i) {
                const myHero& fighter = *brawl().m_pFighters[i];
                if (!isOnField(fighter) || isCheerFan(fighter)) continue;
                // Being struck counts as progress, since a fighter under steady blows may react
                // for a long time without hanging. On the first look there is no entry yet and the
                // map supplies 0, so a healthy fighter starts out as free.
                const bool isFree =
                    isAtLeisure(fighter) || fighter.m_fHp != m_lastHp[&fighter] || fighter.m_iClass == CLASS_FAN;
                // Counts steps in a row: one free step sets it back to 0, and 900 busy ones fail
                // the test.
                busyFor[i] = isFree ? 0 : busyFor[i] + 1;
                m_lastHp[&fighter] = fighter.m_fHp;
                ASSERT_LT(busyFor[i], kLongestSpell)
                    << fighter.m_iRole << " hangs in " << fighter.m_iState << ", attack " << fighter.m_iAttack;
                ASSERT_TRUE(brawl().field.inset(0, 0).contains(groundPoint(fighter))) << fighter.m_iRole;
            }
        }
    }

    std::map<const myHero*, float> m_lastHp;
};

TEST_F(BrawlMeleeTest, EverybodyAtOnceReachesAResult) {
    const struct {
        float factor, uiScale;
        int level;
    } kCases[] = {{0.5f, 1, 1}, {1, 1, 5}, {2, 1, 10}, {4, 2, 8}};
    for (const auto& [factor, scale, level] : kCases) {
        SCOPED_TRACE(testing::Message() << "factor " << factor);
        setWindow(Size{480, 320} * factor, factor, scale);
        // The level serves as the seed as well, so each case fights a different but repeatable
        // fight.
        begin(level);
        brawl().m_bWatched = level > 5;
        fillField(level);
        fightItOut();
    }
}

TEST_F(BrawlMeleeTest, TheSameSeedGivesTheSameFight) {
    const auto fight = [this](int seed) {
        begin(seed);
        fillField(10);
        step(1200);
        std::vector<float> outcome;
        for (const auto& fighter : brawl().m_pFighters) {
            // Hit points and position of everybody, in the order of adding. A single extra random
            // draw early on would spread into these numbers within 1200 steps.
            outcome.insert(outcome.end(), {fighter->m_fHp, fighter->m_pRoot->x(), fighter->m_pRoot->y()});
        }
        return outcome;
    };
    const auto first = fight(7);
    EXPECT_EQ(fight(7), first);
    // Guards against a fight that ignores its seed, which would pass the line above.
    EXPECT_NE(fight(8), first);
}

TEST_F(BrawlMeleeTest, AMuchStrongerSquadUsuallyWins) {
    int wins = 0;
    for (int seed = 0; seed < 10; ++seed) {
        begin(seed);
        // Even seeds favour side 1 and odd ones side 2, so an advantage built into one side cannot
        // pass for strength.
        const int strongSide = 1 + seed % 2;
        for (int side : {SIDE_LEFT, SIDE_RIGHT}) {
            for (int id = CHAR_ROSTER_00; id < CHAR_ROSTER_05; ++id) {
                addPlayer(side, id, anywhere(), 3).m_fPower *= side == strongSide ? 2 : 1;
            }
        }
        fightItOut();
        // The fight ends when one side is gone, so a strong side that is still standing has won.
        // One upset in ten is allowed.
        wins += isWipedOut(strongSide) ? 0 : 1;
    }
    EXPECT_GE(wins, 9);
}

} // namespace
} // namespace mv::match
