/*
 * Plays matches from set-up to the following screen, in all the kinds listed below, and checks
 * what has to hold for a match as a whole: that it ends, that a seed repeats it, that the window
 * has no influence, and who wins. Other tests stop at a certain point, such as the set-up, the
 * intro or the decision, and look at the state there. Those that change rosters, strategies or
 * results do so by hand after enter or start, because these exist only once the match is built.
 */
#include <set>
#include <sstream>

#include "MatchTest.h"
#include "match/Tally.h"
#include "rig/World.h"
#include "state/SaveFormat.h"
#include "ui/Metrics.h"

namespace mv::match {
namespace {

/// A team level for each of three window sizes, from the coarsest pictures to the finest.
const std::pair<int, PixelSize> kSettings[] = {{1, {240, 160}}, {5, {960, 640}}, {10, {2560, 1440}}};

// Takes the kind of match as its parameter, so that each kind is reported as a test of its own.
class EveryKind : public testing::TestWithParam<int> {};

TEST_P(EveryKind, ReachesAResultAndLeaves) {
    for (const auto& [level, size] : kSettings) {
        SCOPED_TRACE(level);
        // The seed is the kind plus the level, so the three runs of a kind differ from each other
        // but can be repeated.
        Ballpark park(GetParam(), level, {.size = size, .seed = GetParam() + level});
        park.start();
        // Without this, a match with an empty side could be decided at once and would still pass.
        ASSERT_FALSE(park.brawl().m_pRoster1.empty() || park.brawl().m_pRoster2.empty());
        park.match().m_fSpeed = 4;
        park.playOut();
        // The winners show off for about 180 frames before the screen changes, so 220 leaves a
        // little room.
        park.untilScreen("BridgeScene", 220);
        EXPECT_EQ(game().NextScene, GetParam() == MATCH_R2B2 ? SCENE_MAIN_MENU : SCENE_RESULT);
    }
}

INSTANTIATE_TEST_SUITE_P(Match, EveryKind,
                         testing::Values(MATCH_LEAGUE, MATCH_BAT_DAY, MATCH_HERO_BATTLE, MATCH_MERCENARY_BATTLE,
                                         MATCH_WEAPON_DAY, MATCH_BALL_DAY, MATCH_MACHINEGUN_DAY, MATCH_SPARE_EVENT,
                                         MATCH_1VS5, MATCH_1VS10, MATCH_1VS20, MATCH_HERO_AND_MERCENARY,
                                         MATCH_MERCENARY_AND_HERO, MATCH_ROYAL_RUMBLE, MATCH_SKILL_DAY, MATCH_R2B2));

// Runs through the strategies by their numbers, which have to stay consecutive between the first
// and the last one named here.
TEST(WholeMatch, AWatchedOneEndsTheDayWhateverTheStrategy) {
    for (int strategy = sys_All_In; strategy <= sys_1st_fan_last_all; ++strategy) {
        SCOPED_TRACE(strategy);
        // The remainder picks one of the three settings in turn, which spreads the levels and
        // window sizes over the strategies without trying all combinations.
        const auto& [level, size] = kSettings[strategy % 3];
        Ballpark park(MATCH_LEAGUE, level, {.size = size, .seed = strategy});
        park.watchInstead();
        const int day = game().CurrentDay;
        // Only enter, not start: the strategies must be in place before the intro is played, and
        // they replace those drawn at the set-up.
        park.enter();
        park.bench(SIDE_LEFT).m_iStrategy = park.bench(SIDE_RIGHT).m_iStrategy = static_cast<Strategy>(strategy);
        park.match().m_fSpeed = 4;
        park.playOut();
        park.untilScreen("BridgeScene", 220);
        // A watched match closes the day by itself and clears the watching, so the next match is
        // not watched by mistake.
        EXPECT_EQ(game().CurrentDay, day + 1);
        EXPECT_EQ(game().watchSig, 0);
    }
}

TEST(WholeMatch, TheSameSeedAndTouchesGiveTheSameMatch) {
    // Returns a copy of the record, because the park that holds the game ends with the call.
    const auto play = [](int seed) {
        Ballpark park(MATCH_WEAPON_DAY, 4, {.seed = seed});
        park.start();
        park.run("wait 200; tap \"mg-left_1.png\"; tap 350 100; wait 90; tap 150 60");
        park.playOut();
        park.untilScreen("BridgeScene", 220);
        return game();
    };
    const GameData first = play(7);
    EXPECT_TRUE(play(7) == first);
    // Another seed has to give another record. Otherwise the equality above might only mean that
    // the comparison notices nothing.
    EXPECT_FALSE(play(8) == first);
}

/// The saved record after a match with one seed and the same touches: on a control, and on places of the field
/// given in units, so that they fall on the same spots of the stadium whatever the window shows of it and however
/// large.
std::vector<std::string> replayedRecord(int kind, PixelSize window) {
    Ballpark park(kind, 4, {.size = window, .seed = 7});
    park.start();
    // Presses and releases with one frame after each, so a tap takes exactly two frames in any
    // window and the match steps stay in line between the runs.
    const auto tap = [&](Point inWindow) {
        director().input().press(0, inWindow);
        park.wait(1);
        director().input().release(0, inWindow);
        park.wait(1);
    };
    park.wait(200);
    tap(drive::locate("mg-left_1.png"));
    // The spot is converted when it is tapped, since the layer's scale and position depend on the
    // window.
    tap(park.layer().convertToWorld(worldUnits(600, 150)));
    park.wait(90);
    tap(park.layer().convertToWorld(worldUnits(300, 100)));
    park.playOut();
    park.untilScreen("BridgeScene", 220);
    std::vector<std::string> saved;
    // The file's name goes in front of its contents, so that two files with equal contents still
    // differ.
    for (const SaveFile& file : saveFiles()) saved.push_back(file.name + file.encode(game()));
    return saved;
}

// A window of another shape shows more or less of the stadium's decorations, and a finer one shows the same match
// with more points to a unit: neither changes anything in the match.
TEST(WholeMatch, TheWindowsShapeAndSizeMakeNoDifference) {
    // Thrown weapons, fans and skills, hazards, and a crowd of everybody.
    for (const int kind : {MATCH_WEAPON_DAY, MATCH_LEAGUE, MATCH_SKILL_DAY, MATCH_BALL_DAY, MATCH_ROYAL_RUMBLE}) {
        const std::vector<std::string> threeByTwo = replayedRecord(kind, {960, 640});
        for (const PixelSize window : {PixelSize{1280, 720}, PixelSize{1920, 1080}}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " at " << window.width << "x" << window.height);
            const std::vector<std::string> other = replayedRecord(kind, window);
            // The files are compared by index below, so their numbers must agree first.
            ASSERT_EQ(threeByTwo.size(), other.size());
            for (size_t file = 0; file < threeByTwo.size(); ++file) {
                std::istringstream left(threeByTwo[file]), right(other[file]);
                // Compared line by line so that a failure shows the first line that differs and
                // not two whole files.
                for (std::string one, theirs; std::getline(left, one) && std::getline(right, theirs);) {
                    ASSERT_EQ(one, theirs);
                }
            }
        }
    }
}

// Even seeds make my team the stronger one and odd seeds the other, at level 8 against 3, so an
// advantage of one side as such cannot explain the results.
TEST(WholeMatch, AMuchStrongerSquadWins) {
    for (int seed = 1; seed <= 6; ++seed) {
        const bool mineIsStronger = seed % 2 == 0;
        Ballpark park(MATCH_LEAGUE, 3, {.seed = seed});
        // Has to happen before the start, when the squads are built from the record.
        growTeam(game(), mineIsStronger ? kMyTeam : kTheirTeam, 8);
        park.start();
        park.match().m_fSpeed = 4;
        EXPECT_EQ(park.playOut(), mineIsStronger ? RESULT_WON : RESULT_LOST) << seed;
    }
}

// Tries seeds until each cast script has come up once, and checks the state right after the
// set-up, at the hand-over and one frame later.
TEST(WholeMatch, EveryIntroBooksItsCastAndHandsOver) {
    std::set<int> seen;
    for (int seed = 1; seed < 60 && seen.size() < castScripts().size(); ++seed) {
        Ballpark park(MATCH_LEAGUE, 8, {.seed = seed});
        park.enter();
        const IntroScript& script = park.layer().intro().script();
        // insert reports false for a group already seen, and the seed is skipped. This keeps the
        // test short, since most of the time goes into playing the intro.
        if (!seen.insert(script.group).second) continue;

        size_t booked = 0;
        // Right after the set-up only the members of the cast have a game booked, one each, so the
        // sum over all fighters equals the size of the cast.
        for (const auto& fighter : park.brawl().m_pFighters) booked += fighter->m_Player.total_game_cnt;
        EXPECT_EQ(booked, script.cast.size());
        park.until("the brawl", 700, [&] { return park.match().m_iLive; });
        // The brawl begins on the step after the script's last one, neither sooner nor with a gap.
        EXPECT_EQ(park.match().m_iStep, script.lastTick + 1);
        EXPECT_EQ(park.layer().position(), Point{});
        park.wait(1);
        for (const auto& fighter : park.brawl().m_pFighters) {
            EXPECT_EQ(fighter->m_iEventGroup, EVENT_NONE);
            if (fighter->m_iEventRole != ROLE_BATTER) continue;
            // He throws his bat down in every scene, but lets go of it for good only when he spins round.
            const bool armed = script.group != EVENT_JUD_BAT_CAT;
            EXPECT_EQ(fighter->m_bHolding && fighter->m_iHeldObject == OBJ_BAT, armed) << script.group;
            EXPECT_EQ(fighter->m_pWeapon->isVisible(), armed) << script.group;
        }
    }
    // Fails if the 59 seeds ran out before all scripts were seen, in which case some intro went
    // unchecked.
    EXPECT_EQ(seen.size(), castScripts().size());
}

// Records the range of each random draw during the set-up and compares the order. One draw more,
// less or elsewhere shifts all later ones, and a seed would then give a different match.
TEST(WholeMatch, ASetUpDrawsTheStrategiesThenEveryPlayersPlaceThenTheJudges) {
    std::vector<int> ranges;
    Ballpark park(MATCH_LEAGUE, 1);
    // Listening starts after the constructor, whose own draws do not belong to the set-up, and
    // ends right after enter, so that later draws do not reach the list.
    watchDraws([&](int range) { ranges.push_back(range); });
    park.enter();
    watchDraws(nullptr);

    // Converts field units to the whole number used as a range, cutting off the fraction.
    const auto within = [](float units) { return static_cast<int>(units * kWorldUnit); };
    const int bench = within(130);
    // At level 1 a team sends its hero, who may open his combos with a jab, and one player more. Everybody's fire
    // bottle has a flame of its own skew.
    const std::vector<int> firstTwenty{
        9,     9,                      // side 2's strategy, then side 1's
        20000, 2, 2,     bench, bench, // my hero: the jab, the flame, his height on the bench
        2,     2, bench, bench,        // my other player
        20000, 2, 2,     bench, bench, // their hero
        2,     2, bench, bench,        // their other player
    };
    // 20 draws for strategies and players, 40 for the fans and 8 for the head judge make 68, the
    // highest end used below.
    ASSERT_GT(ranges.size(), 68u);
    EXPECT_EQ(std::vector(ranges.begin(), ranges.begin() + 20), firstTwenty);
    // Twenty fans with only their flames, and then the head judge: his flame, his place about the middle and the first
    // leg of his stroll.
    EXPECT_EQ(std::vector(ranges.begin() + 20, ranges.begin() + 60), std::vector(40, 2));
    const std::vector<int> headJudge{2, 2, within(250), within(250), bench, bench, within(200), 1000};
    EXPECT_EQ(std::vector(ranges.begin() + 60, ranges.begin() + 68), headJudge);

    for (const auto* roster : {&park.brawl().m_pRoster1, &park.brawl().m_pRoster2}) {
        for (const myHero* player : *roster) {
            // Players with a part in the intro are placed by it and are left out. The others wait
            // outside at the left, at most 130 units above or below a height of 180.
            if (player->m_iEventRole != ROLE_NONE) continue;
            EXPECT_EQ(player->m_pRoot->x(), -500);
            EXPECT_NEAR(player->m_pRoot->y(), 180 * kWorldUnit, 130 * kWorldUnit);
        }
    }
}

TEST(WholeMatch, OnSideBOnlyTheJudgesActAndMyWaveComesSecond) {
    Ballpark park;
    game().MySide = 2;
    park.enter();
    EXPECT_EQ(park.layer().intro().script().group, EVENT_JUD);
    EXPECT_EQ(park.bench(SIDE_LEFT).m_iCallTime, 629);
    EXPECT_EQ(park.bench(SIDE_RIGHT).m_iCallTime, 314);
}

// Empties the right roster and asks for the result, then empties mine as well and asks again, for
// an ordinary, a bribed and a watched match.
TEST(WholeMatch, TheHeadJudgeMustFallUnlessBribedOrWatched) {
    const auto withoutOpponents = [](int bribe, bool watched) {
        Ballpark park;
        game().JudgeBuySig = bribe;
        if (watched) park.watchInstead();
        park.enter();
        for (myHero* player : park.brawl().m_pRoster2) player->m_iPresence = PRESENCE_GONE;
        // Kept in a variable, because my roster is emptied before the second question.
        const MatchResult result = Clear_Check_Ctrl(park.brawl());
        for (myHero* player : park.brawl().m_pRoster1) player->m_iPresence = PRESENCE_GONE;
        return std::pair{result, Clear_Check_Ctrl(park.brawl())};
    };
    // With the judge standing the match stays open, and it is lost once my side is empty too. In
    // the other two cases it is a win even with both rosters empty, so the win is looked at before
    // the loss.
    EXPECT_EQ(withoutOpponents(0, false), std::pair(RESULT_OPEN, RESULT_LOST));
    EXPECT_EQ(withoutOpponents(2, false), std::pair(RESULT_WON, RESULT_WON));
    EXPECT_EQ(withoutOpponents(0, true), std::pair(RESULT_WON, RESULT_WON));
}

// Decides a match by removing one side and follows the sounds, the poses and the screen frame by
// frame, once as a win and once as a loss.
TEST(WholeMatch, TheWinnersShowOffForThreeSecondsToCheersOrBoosThenTheTransitOpensAtOnce) {
    struct Case {
        bool won;
        const char* effect;
        const char* music;
    };
    for (const auto& [won, effect, music] :
         {Case{true, "victory.mp3", "bgm-win.mp3"}, Case{false, "lossboo.mp3", "bgm-maingame.mp3"}}) {
        SCOPED_TRACE(won);
        Ballpark park;
        park.start();
        for (const auto& fighter : park.brawl().m_pFighters) {
            // For a win all who are not on the left are removed, the judges included, and for a
            // loss only those on the left.
            if ((fighter->m_iSide == SIDE_LEFT) != won) fighter->m_iPresence = PRESENCE_GONE;
        }
        // Both sounds may have been heard before, so they are counted now and only the increase is
        // checked.
        const int slams = park.timesPlayed("title-bomb.mp3");
        const int swings = park.timesPlayed("bat-swing.mp3");
        park.wait(1);
        ASSERT_EQ(park.brawl().m_iResult, won ? RESULT_WON : RESULT_LOST);
        EXPECT_EQ(park.timesPlayed(effect), 1);
        EXPECT_EQ(park.audio().music, music);

        // With the frame above this makes 179, one short of three seconds, and the match must
        // still be on the screen. The change then has to come within 3 more frames.
        park.wait(178);
        EXPECT_EQ(park.screen(), "MainGameLayer");
        const auto showsOff = [&](bool mine) {
            return std::ranges::count_if(park.brawl().m_pFighters, [&](const auto& fighter) {
                return (fighter->m_iSide == SIDE_LEFT) == mine && fighter->m_iState == ACT_IDLE_EVENT;
            });
        };
        EXPECT_GT(showsOff(won), 0);
        // Nobody on the losing side may show off. The test would otherwise pass if everybody did.
        EXPECT_EQ(showsOff(!won), 0);
        EXPECT_EQ(park.timesPlayed("title-bomb.mp3"), slams);
        park.untilScreen("BridgeScene", 3);
        EXPECT_EQ(park.timesPlayed("title-bomb.mp3"), slams + 1);
        EXPECT_EQ(park.timesPlayed("bat-swing.mp3"), swings + 1);
    }
}

// Measures my opponents' hero with various bets and injuries, as a share of his strength in a
// watched match without either.
TEST(Squads, ABetWeakensASideOnlyInAWatchedMatchAndInjuriesAlways) {
    const auto strength = [](bool watched, int bets, int odds, int injuryDays = 0) {
        Ballpark park;
        if (watched) park.watchInstead();
        game().betSig = BET_RIGHT;
        game().betCnt = bets;
        game().betOdd = odds;
        game().TeamPlayer[kTheirTeam][0].arm_wounded = injuryDays;
        park.enter();
        // A point serves as a pair: x is the power and y the greatest health.
        return Point{park.brawl().m_pRoster2[0]->m_fPower, park.brawl().m_pRoster2[0]->m_fMaxHp};
    };
    const Point plain = strength(true, 0, 0);
    const auto expectShares = [&](Point actual, float power, float health) {
        EXPECT_NEAR(actual.x / plain.x, power, 1e-4);
        EXPECT_NEAR(actual.y / plain.y, health, 1e-4);
    };
    // Four bets cost the side a tenth of its power, and odds above 200 a tenth of its health as
    // well, which 201 and 200 tell apart. With five bets nothing is lost, even at odds of 300.
    expectShares(strength(true, 4, 201), 0.9f, 0.9f);
    expectShares(strength(true, 4, 200), 0.9f, 1);
    expectShares(strength(true, 5, 300), 1, 1);
    expectShares(strength(false, 4, 300), 1.15f, 1.15f); // only what its level gives my opponent
    // Three days of an injured arm leave two thirds of the power and do not touch the health.
    expectShares(strength(true, 0, 0, 3), 2.0f / 3, 1);
}

// Asks twice for an answer to the same superior numbers, first with the match decided and then
// with it open again.
TEST(Reinforcements, NobodyComesOnceTheMatchIsDecided) {
    Ballpark park;
    park.start();
    park.bench(SIDE_RIGHT).m_iStrategy = sys_All_In;
    // All my players are sent in so that the other side is outnumbered and, with its strategy set
    // above, has a reason to answer.
    park.match().reinforcements.call_Player(SIDE_LEFT, Reinforcements::kEverybody);
    const std::pair before{countSentIn(park.brawl().m_pRoster2), countSentIn(park.brawl().m_pFans2)};

    park.brawl().m_iResult = RESULT_WON;
    park.match().reinforcements.answerOutnumbering();
    EXPECT_EQ(std::pair(countSentIn(park.brawl().m_pRoster2), countSentIn(park.brawl().m_pFans2)), before);

    // Only the result is changed back. That the same call now brings the whole squad and three
    // fans shows that the decided match alone had held them back.
    park.brawl().m_iResult = RESULT_OPEN;
    park.match().reinforcements.answerOutnumbering();
    EXPECT_EQ(countSentIn(park.brawl().m_pRoster2), MAX_SLOT_CNT(5));
    EXPECT_EQ(countSentIn(park.brawl().m_pFans2), 3);
}

} // namespace
} // namespace mv::match
