/*
 * Checks the game rules by calling them on hand-made records or on a fresh League, whose GameData
 * they read and change in place. A typical case sets a few fields, runs one rule with the league's
 * own Random and looks for the result in the same GameData. My team is 3 unless the case gives
 * League another number, and that decides whether a rule treats a team as mine or the computer's.
 * Where chance takes part, several cases test bounds or repeat the draw.
 */
#include <set>

#include <gmock/gmock.h>

#include "League.h"
#include "state/Characters.h"
#include "state/EventRosters.h"
#include "state/FieldLookup.h"
#include "state/Growth.h"
#include "state/Levels.h"
#include "state/Lineups.h"
#include "state/Looks.h"
#include "state/Market.h"
#include "state/Names.h"
#include "state/Stats.h"

namespace mv {
namespace {

using testing::ElementsAre;

TEST(Stats, FollowBuildPositionAndCharacter) {
    const Physique beanpole{HEIGHT_TALL, BUILD_SKINNY, 3, VARIANT_2, CLASS_ROSTER, CHAR_ROSTER_05};
    EXPECT_FLOAT_EQ(Get_My_Speed(beanpole, 1, 1), 1.605f);
    EXPECT_FLOAT_EQ(Get_My_Power(beanpole, 0, 0), 2.8f);
    // The expected sums spell out the order of the steps. The robot's value is doubled last, (63 +
    // 0.25) * 1.12 * 2 = 141.68, while the hero below gets a flat 10 after its factor, 47.5 * 1.2
    // + 10 = 67. Adding the 10 before the factor would give 69.
    EXPECT_FLOAT_EQ(Get_My_Def(physiqueOf(CHAR_ROBOT, 1), 2, 1), (60 * 1.05f + 0.25f) * 1.12f * 2);
    EXPECT_FLOAT_EQ(Get_My_Def(physiqueOf(CHAR_TEAM_HERO, 4), 1, 1), (45 * 1.05f + 0.25f) * 1.2f + 10);
    EXPECT_FLOAT_EQ(Get_My_Power(physiqueOf(CHAR_TEAM_HERO, 3), 1, 1), (3.6f * 0.95f + 0.005f) * 1.12f + 2.5f);
    EXPECT_FLOAT_EQ(Get_My_Dodge(physiqueOf(CHAR_MERCENARY_1, 1), 8), 41);
    EXPECT_FLOAT_EQ(Get_My_Dodge(physiqueOf(CHAR_MERCENARY_1, 1), 10), 99);
}

TEST(Levels, EarnedAndBoughtExperienceDifferAtTheEdges) {
    // Level 1 costs 18 and level 2 costs 36, so a gain of 60 pays for both and leaves 6 at level
    // 3. Earned experience rises on the exact cost and loses its surplus at level 10. Bought
    // experience must exceed the cost: at level 9, 360 stays put and 365 rises with 5 left. At
    // level 10 it is kept.
    const struct {
        LevelRule rule;
        int level, gain, newLevel, newXp;
    } cases[]{
        {LevelRule::Earned, 1, 18, 2, 0},    {LevelRule::Earned, 1, 60, 3, 6},   {LevelRule::Earned, 9, 5000, 10, 0},
        {LevelRule::Bought, 9, 360, 9, 360}, {LevelRule::Bought, 9, 365, 10, 5}, {LevelRule::Bought, 10, 900, 10, 900},
    };
    for (const auto& c : cases) {
        int level = c.level;
        int xp = 0;
        EXPECT_EQ(gainXp(level, xp, c.gain, MAX_XP_SPEED, c.rule), c.newLevel - c.level);
        EXPECT_THAT((std::array{level, xp}), ElementsAre(c.newLevel, c.newXp)) << c.gain;
    }
}

TEST(Levels, AComputerTeamThatLeapsTwoLevelsHiresBothMercenaries) {
    League league(1);
    // Team 3 belongs to the computer here, since mine is 1. XpAdd pays for two levels in one call,
    // and the one passed over must still bring its mercenary, with a player record as well as an
    // entry in TeamHaveMercen.
    league.data.TeamData[3] = {.lv = 4, .XpAdd = 135 + 180};
    levelUpTeam(league.data, league.random, 3);
    EXPECT_THAT(league.data.TeamHaveMercen[3], ElementsAre(CHAR_MERCENARY_1, CHAR_MERCENARY_2));
    EXPECT_NE(league.data.findPlayer(3, CHAR_MERCENARY_2), nullptr);
}

TEST(Looks, RowsAreLaidOverTheBase) {
    // The two filled fields show what a row leaves alone. The cleaning row lets the 77 through but
    // replaces the tire, while the two team rows keep the tire and put their own values over the
    // 77.
    const CharStrt_ base{.head2_pose = 77, .prop = OBJ_TIRE};
    EXPECT_EQ(checkType(CHAR_TEAM_HERO, TYPE_TEAM_5, base),
              (CharStrt_{4, 3, 2, 1, 1, 1, 1, 1, 1, 1, 6, 3, 0, 2, 3, 3, 1, -1, -1, 0, OBJ_TIRE}));
    EXPECT_EQ(checkType(CHAR_ROSTER_20, TYPE_TEAM_7, base),
              (CharStrt_{6, 3, 2, 1, 1, 1, 1, 10, 1, 1, 2, 2, 1, -1, -1, -1, -1, 2, 1, 0, OBJ_TIRE}));
    EXPECT_EQ(checkType(2, TYPE_CLEANING, base),
              (CharStrt_{5, 1, 4, 3, 1, 1, 1, 1, 1, 1, 2, 1, 1, -1, -1, -1, -1, -1, 77, 0, OBJ_PROP_CLEANING_2}));
    EXPECT_EQ(checkType(CHAR_MERCENARY_1, TYPE_TEAM_1, base), base);
    EXPECT_EQ(checkType(3, TYPE_CLEANING, base), base);
    EXPECT_EQ(What_HeadName(CHAR_ROSTER_10, 3), "UI_head7-4-1.png");
    EXPECT_EQ(What_HeadName(CHAR_MERCENARY_8, 5), "UI_head13-31-1.png");
    EXPECT_EQ(What_HeadName(CHAR_TEAM_HERO, 1), "UI_head5-6-1.png");
    EXPECT_EQ(What_HeadName(CHAR_MERCENARY_6, 0), "UI_head13-32-1.png");
}

TEST(Names, AreDistinctAndCanBeSpelledOnANamePlate) {
    std::vector<std::string> names;
    for (int id = CHAR_ROSTER_00; id <= CHAR_TEAM_HERO; ++id) {
        // A mercenary has the same name in each team, as the last check confirms for teams 3 and
        // 7. Asking for it more than once would put duplicates in the list and fail the comparison
        // with the set.
        for (int team = 1; team <= (isMercenary(id) ? 1 : kTeamCount); ++team)
            names.emplace_back(Get_Player_String_Name(team, id));
    }
    for (int fan = FAN_ORANGE; fan <= FAN_MODEL; ++fan) names.emplace_back(Get_Player_String_Name(1, fan));
    for (const int fan : {FAN_CLEANING, FAN_MODEL}) names.emplace_back(Get_Player_String_Name(kFirstLookName, fan));

    EXPECT_THAT(names, testing::Each(testing::MatchesRegex("[A-Z0-9 ]{1,11}")));
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), names.size());
    EXPECT_EQ(Trash_Talk(13).in(LANG_ENGLISH), "You lost.");
    EXPECT_EQ(Trash_Talk(13).in(LANG_KOREAN), "넌 이미 졌다.");
    for (const int code : {16, -5, 99, 107}) EXPECT_EQ(Trash_Talk(code).english, "Let me\ndestroy\nyour soul!") << code;
    EXPECT_EQ(Get_Player_String_Name(3, CHAR_MERCENARY_4), Get_Player_String_Name(7, CHAR_MERCENARY_4));
}

TEST(Roster, DismissalAndLookupsStayWithinTheTeam) {
    League league;
    GameData& data = league.data;
    data.TeamSequenceArray[3][1] = CHAR_ROSTER_19;
    // An occupied last record exposes a wrong fallback: GetPlayerInfo answers a miss with that
    // record, and a slot lookup doing the same would report a player who exists.
    data.TeamPlayer[3].back() = Get_Fst_PlayerStrt(CHAR_ROBOT);
    for (const int slot : {-1, 0, 23, 24}) EXPECT_FALSE(data.GetPlayerInfoInSequenceArray(3, slot).exists());

    // This is a copy, so the new level counts only once ReplacePlayerOrMercenInfo has written it
    // back. For my team that also reaches My_Players, where level 4 outlives the dismissal. Team
    // 4's player with the same id stays at level 1.
    PlayerStrt_ player = data.GetPlayerInfoInSequenceArray(3, 1);
    player.lv = 4;
    data.ReplacePlayerOrMercenInfo(player, 3);
    data.DismissPlayerOrMercenFromMyTeamArray(CHAR_ROSTER_19, 3);
    EXPECT_FALSE(data.Do_I_Have_This_Shit(3, CHAR_ROSTER_19));
    EXPECT_FALSE(data.Do_I_Use_This_Fat_Ass_At_SequenceArray(3, CHAR_ROSTER_19));
    EXPECT_EQ(data.findPlayer(3, CHAR_ROSTER_19), nullptr);
    EXPECT_EQ(data.My_Players[19].lv, 4);
    EXPECT_EQ(data.GetPlayerInfo(4, CHAR_ROSTER_19).lv, 1);
}

TEST(Roster, LookupsAndDismissalOfWhatATeamLacksChangeNothing) {
    League league;
    GameData& data = league.data;
    // A miss returns the team's last record. While that one is free, exists() is false, but once
    // it is taken the caller gets somebody else, here the robot. findPlayer marks a miss with
    // nullptr instead.
    EXPECT_FALSE(data.GetPlayerInfo(3, CHAR_ROSTER_05).exists()) << "the copy of the free last record";
    data.TeamPlayer[3].back() = Get_Fst_PlayerStrt(CHAR_ROBOT);
    EXPECT_EQ(data.GetPlayerInfo(3, CHAR_ROSTER_05).name, CHAR_ROBOT);

    // A record and a line-up place without an owned slot survive a dismissal.
    data.TeamPlayer[3][10] = Get_Fst_PlayerStrt(CHAR_ROSTER_05);
    data.TeamSequenceArray[3][21] = CHAR_ROSTER_05;
    // Taken after both stray entries are planted, so that equality covers them too.
    const GameData before = data;
    data.DismissPlayerOrMercenFromMyTeamArray(CHAR_ROSTER_05, 3);
    EXPECT_TRUE(data == before);
    EXPECT_FALSE(data.Do_I_Use_This_Fat_Ass_At_SequenceArray(3, CHAR_ROSTER_05)) << "places 20 to 22 are not used";

    // My_Players follows my team alone: writing team 4's hero leaves it untouched, and writing the
    // same record to team 3 changes it.
    PlayerStrt_ hero = data.GetPlayerInfo(4, CHAR_TEAM_HERO);
    hero.lv = 9;
    data.ReplacePlayerOrMercenInfo(hero, 4);
    EXPECT_EQ(data.findPlayer(4, CHAR_TEAM_HERO)->lv, 9);
    EXPECT_TRUE(data.My_Players == before.My_Players);
    hero.name = CHAR_TEAM_HERO;
    data.ReplacePlayerOrMercenInfo(hero, 3);
    EXPECT_EQ(data.My_Players[CHAR_TEAM_HERO - CHAR_ROSTER_00].lv, 9);
}

TEST(Roster, TheHistoryKeepsTheLastGames) {
    PlayerStrt_ player = Get_Fst_PlayerStrt(CHAR_ROSTER_00);
    // Eight games go into seven places, so the first, with 1 hit, drops out and 2 to 8 remain. The
    // last hit_cnt and game_cnt are running totals that still include it: the sum of 1 to 8 is 36.
    for (int hits = 1; hits <= 8; ++hits) player.recordGame(player.openHistorySlot(), hits, 0);
    EXPECT_THAT(player.rhit_cnt, ElementsAre(2, 3, 4, 5, 6, 7, 8));
    EXPECT_EQ(player.hit_cnt.back(), 36);
    EXPECT_EQ(player.game_cnt.back(), 8);
}

TEST(Lineups, YoungTeamsBenchTheirHeroAndNobodyPicksTheUnfit) {
    League league(1);
    for (int team = 2; team <= kTeamCount; ++team) {
        league.data.TeamData[team].lv = 3;
        league.data.findPlayer(team, CHAR_ROSTER_00)->season_out = 1;
        // The line-up is drawn by chance, so a single draw without a forbidden pick would prove
        // little.
        for (int round = 0; round < 30; ++round) {
            Save_Enemy_Sequence(league.data, league.random, team);
            EXPECT_FALSE(league.data.Do_I_Use_This_Fat_Ass_At_SequenceArray(team, CHAR_TEAM_HERO)) << team;
            EXPECT_FALSE(league.data.Do_I_Use_This_Fat_Ass_At_SequenceArray(team, CHAR_ROSTER_00)) << team;
        }
    }
}

TEST(Lineups, TeamsPickByTheirOwnTaste) {
    League league(1);
    league.data.findPlayer(3, CHAR_ROSTER_06)->speed.lv = 10;
    league.data.findPlayer(5, CHAR_ROSTER_06)->pwr.lv = 10;
    for (const int team : {3, 5}) {
        Save_Enemy_Sequence(league.data, league.random, team);
        EXPECT_TRUE(league.data.Do_I_Use_This_Fat_Ass_At_SequenceArray(team, CHAR_ROSTER_06));
    }
}

TEST(EventRosters, NeverSetMyOwnPeopleAgainstMe) {
    League league;
    GameData& data = league.data;
    const auto count = [](const EventRoster& roster, int value, int eventStrt_::*field) {
        return std::ranges::count(roster, value, field);
    };

    Reset_Event_Values(data, league.random);
    Set_Enemy_Royal(data, league.random);
    EXPECT_EQ(count(data.MyEvent_Array, 3, &eventStrt_::team) + count(data.EnemyEvent_Array, 3, &eventStrt_::team), 1);
    EXPECT_EQ(data.MyEvent_Array[0].team, 3);

    Reset_Event_Values(data, league.random);
    data.MyEvent_Array[0] = {.name = CHAR_MERCENARY_3, .team = 2, .lv = 7};
    data.MyEvent_Array[1].team = 5;
    Set_Enemy_HeroEvent(data, league.random);
    // My roster now names teams 2 and 5, whose heroes are left out: 8 - 2 = 6. Mercenaries are
    // left out by name, so the one on my side reduces nine to 8.
    EXPECT_EQ(count(data.EnemyEvent_Array, CHAR_TEAM_HERO, &eventStrt_::name), 6);
    Set_Enemy_MercenEvent(data, league.random);
    EXPECT_EQ(count(data.EnemyEvent_Array, kMercenaryTeam, &eventStrt_::team), 8);
    EXPECT_EQ(count(data.EnemyEvent_Array, CHAR_MERCENARY_3, &eventStrt_::name), 0);

    Set_Enemy_1vs(data, league.random, 6);
    EXPECT_EQ(count(data.EnemyEvent_Array, CHAR_TEAM_HERO, &eventStrt_::name), 1);
    EXPECT_EQ(data.TeamSequenceArray[6][19], data.EnemyEvent_Array[19].name);
}

TEST(EventRosters, OpponentsAreDrawnFromMyTeamsLevelAndStopAtTen) {
    for (const int level : {1, 5, 9, 10}) {
        League league;
        GameData& data = league.data;
        data.myTeamData().lv = level;
        Reset_Event_Values(data, league.random);
        EXPECT_THAT(data.MyEvent_Array, testing::Each(eventStrt_{CHAR_NONE, -1, 1, 100, 1, 1, 1, 1, 1}));
        for (const eventStrt_& entry : data.EnemyEvent_Array) {
            // At level 1 the opponents are 1 to 3, with stats from 0 to 2. At level 9 the upper
            // bound would be 11, and the minimum holds it at 10.
            EXPECT_THAT(entry.lv, testing::AllOf(testing::Ge(level), testing::Le(std::min(level + 2, kMaxLevel))));
            EXPECT_EQ(entry.condition, MAX_CONDITION(entry.lv));
            for (const int stat : {entry.speed_lv, entry.pwr_lv, entry.dodge_lv, entry.def_lv, entry.combo_lv})
                EXPECT_THAT(stat, testing::AllOf(testing::Ge(0), testing::Le(std::min(level + 1, kMaxLevel))));
        }
    }
}

TEST(EventRosters, TheTeamThatTakesMeOnAloneBringsItsHeroAndMercenariesOnce) {
    League league;
    GameData& data = league.data;
    data.TeamHaveMercen[6] = {CHAR_MERCENARY_2, CHAR_ROBOT};
    Set_Enemy_1vs(data, league.random, 6);
    std::set<int> names;
    for (const eventStrt_& entry : data.EnemyEvent_Array) {
        names.insert(entry.name);
        EXPECT_EQ(entry.team, 6);
    }
    // The set drops duplicates, so 20 names for 20 places mean that nobody stands in the roster
    // twice.
    EXPECT_EQ(names.size(), 20u);
    EXPECT_THAT(names, testing::IsSupersetOf({int{CHAR_TEAM_HERO}, int{CHAR_MERCENARY_2}, int{CHAR_ROBOT}}));
    for (int place = 0; place < kMaxSquadSize; ++place)
        EXPECT_EQ(data.TeamSequenceArray[6][place], data.EnemyEvent_Array[place].name);

    // Heroes against mercenaries: the last mercenary is as strong as team 1's hero.
    data.findPlayer(1, CHAR_TEAM_HERO)->combo.lv = 7;
    Set_Enemy_HeroMercen(data, league.random);
    const auto last = std::ranges::find(data.EnemyEvent_Array, int{CHAR_MERCENARY_9}, &eventStrt_::name);
    // Stops the test here, because the next line reads through the iterator and must not do so at
    // end().
    ASSERT_NE(last, data.EnemyEvent_Array.end());
    EXPECT_THAT((std::array{last->team, last->combo_lv}), ElementsAre(kMercenaryTeam, 7));
}

TEST(Market, OffersGrowWithMyTeamAndTheRobotComesLast) {
    League league;
    GameData& data = league.data;
    Refresh_Market(data, league.random);
    EXPECT_EQ(data.Market_Sell_Player[2], Get_Fst_PlayerStrt(CHAR_ROSTER_06));

    data.CurrentSeason = 2;
    for (const auto [teamLevel, bestId, lowest, highest] :
         {std::array<int, 4>{4, CHAR_MERCENARY_5, 1, 4}, {9, CHAR_MERCENARY_8, 5, 8}, {10, CHAR_ROBOT, 6, 9}}) {
        data.myTeamData().lv = teamLevel;
        std::set<int> leaders;
        std::set<int> levels;
        // Many rounds are needed for rare offers and both ends of the level range to turn up. The
        // sets are sorted, so begin and rbegin give the lowest and highest seen, and a single
        // offer beyond the range would move an end and fail.
        for (int round = 0; round < 2000; ++round) {
            Rare_Refresh_Market(data, league.random);
            leaders.insert(data.Market_Sell_Player[0].name);
            levels.insert(data.Market_Sell_Player[4].lv);
        }
        EXPECT_THAT((std::array{*leaders.rbegin(), *levels.begin(), *levels.rbegin()}),
                    ElementsAre(bestId, lowest, highest));
    }
}

TEST(FieldLookup, FindsMembersCellsAndPlayers) {
    League league;
    GameData& data = league.data;
    EXPECT_EQ(findField(data, "tutorialStage"), &data.tutorialStage);
    // Dashes join the array, the member and the place, though Loan_Array has its index directly
    // behind the name. TEAMPLAYER means my team, 3 here, unless a prefix such as "5:" picks
    // another. The result points into data itself.
    EXPECT_EQ(findField(data, "Loan_Array2-price"), &data.Loan_Array[2].price);
    EXPECT_EQ(findField(data, "TEAMPLAYER-lv-14"), &data.TeamPlayer[3][14].lv);
    EXPECT_EQ(findField(data, "5:TEAMPLAYER-def_xp-0"), &data.TeamPlayer[5][0].def.xp);
    EXPECT_EQ(findField(data, "MyGoat"), nullptr);
}

} // namespace
} // namespace mv
