/*
 * Checks the figures and rules behind the team's popups: readouts, form graphs, paid training, the
 * collection and the titles. The cases declared with plain TEST start no session and work on a
 * PlayerStrt_ or a readout of their own. Those built on TeamTest start a session first, then
 * change the shared game() state that collectionOf and the trophy screen read. Expected values are
 * either written out or come from a second route, such as a puppet set up for the same character.
 */
#include "puppet/aniHero.h"
#include "state/Characters.h"
#include "team/Collection.h"
#include "team/Form.h"
#include "team/PaidTraining.h"
#include "team/Readout.h"
#include "team/TeamTest.h"

namespace mv::team {
namespace {

// Two routes must agree for each pair of team and character: the puppet that set_HeroInit fills,
// and the readout made from a fresh record. The puppet's own build goes into Get_My_Power and
// Get_My_Def, so a change to either side alone shows up here.
TEST_F(TeamTest, TheReadoutDescribesThePuppetOfEveryCharacter) {
    for (const int team : kTeams) {
        for (int id = CHAR_ROSTER_00; id <= CHAR_TEAM_HERO; ++id) {
            SCOPED_TRACE(fmt::format("team {}, character {}", team, id));
            Node layer;
            aniHero hero;
            hero.set_HeroInit(layer, id, 1, team, 0, team);
            const Physique look{hero.m_iHeight, hero.m_iWeight, hero.m_iPosition, hero.m_iVariant, hero.m_iClass, id};
            const Readout readout = readOut(Get_Fst_PlayerStrt(id), team);
            EXPECT_EQ(readout.tendency, hero.m_iTendency);
            if (id == CHAR_TEAM_HERO) continue; // his stats are his team's position's, below
            EXPECT_EQ(readout.power.value, Get_My_Power(look, 1, 1));
            EXPECT_EQ(readout.health.value, Get_My_Def(look, 1, 1));
        }
    }
}

// A hero fights at his own team's position, so his card must show that position's figures, not the first team's.
TEST(Readout, EachTeamsHeroShowsTheFiguresOfHisOwnPosition) {
    struct Row {
        int team;
        std::string_view health, power, speed;
    };
    constexpr Row kHeroes[] = {
        {1, "58.62", "4.43", "1.16"}, {2, "63.30", "4.24", "1.14"}, {3, "35.58", "6.34", "1.84"},
        {4, "67.00", "4.63", "1.44"}, {5, "71.58", "3.97", "1.06"}, {6, "54.30", "4.26", "1.22"},
        {7, "69.60", "3.89", "1.06"}, {8, "41.88", "4.52", "1.75"},
    };
    // Figures are compared as the text a player reads, so a change too small to alter the second
    // decimal passes.
    for (const Row& row : kHeroes) {
        SCOPED_TRACE(fmt::format("team {}", row.team));
        const Readout readout = readOut(Get_Fst_PlayerStrt(CHAR_TEAM_HERO), row.team);
        EXPECT_EQ(healthText(readout.health.value), row.health);
        EXPECT_EQ(fmt::format("{:.2f}", readout.power.value), row.power);
        EXPECT_EQ(fmt::format("{:.2f}", readout.speed.value), row.speed);
    }
}

TEST(Readout, AnInjuryCutsItsOwnStatAndStrengthSparesDodgeAndCombo) {
    const PlayerStrt_ fit = Get_Fst_PlayerStrt(CHAR_ROSTER_04);
    const Readout whole = readOut(fit, 1);
    // Each injury is paired with the single stat it may cut, and is set on a fresh copy so that
    // injuries never add up.
    for (const auto& [injury, cutStat] : {std::pair{&PlayerStrt_::arm_wounded, STAT_POWER},
                                          {&PlayerStrt_::leg_wounded, STAT_SPEED},
                                          {&PlayerStrt_::back_wounded, STAT_DEFENCE}}) {
        PlayerStrt_ hurt = fit;
        hurt.*injury = 1;
        const Readout readout = readOut(hurt, 1, rivalStrength(10));
        for (const int stat : kStats) {
            // A rival strength of 10 multiplies by 1.4, but not dodge or combo. With an arm wound,
            // power becomes 1.4 * 2/3 of the healthy value, while speed stays at 1.4 times its
            // own.
            const float strength = stat == STAT_DODGE || stat == STAT_COMBO ? 1 : 1.4f;
            EXPECT_FLOAT_EQ(readout.stat(stat).value,
                            whole.stat(stat).value * strength * (stat == cutStat ? 2.f / 3 : 1));
            EXPECT_EQ(readout.stat(stat).warns, stat == cutStat);
        }
    }
}

TEST(Readout, WarnsUnderAFifthOfTheConditionAndEverywhereWhenOut) {
    PlayerStrt_ player = Get_Fst_PlayerStrt(CHAR_ROSTER_04);
    // The limit itself does not warn: a condition of exactly a fifth of the maximum is still fine,
    // and one point less is not.
    player.condition = MAX_CONDITION(player.lv) / 5;
    EXPECT_FALSE(readOut(player, 1).condition.warns);
    --player.condition;
    EXPECT_TRUE(readOut(player, 1).condition.warns);

    player.season_out = 1;
    for (const int stat : kStats) EXPECT_TRUE(readOut(player, 1).stat(stat).warns);
}

TEST(Form, TheCeilingRisesOnlyWhenAGameBreaksThroughIt) {
    PlayerStrt_ player = Get_Fst_PlayerStrt(CHAR_ROSTER_04);
    // Without a recorded game the average is 0, so an empty history must not lead to a division by
    // zero.
    EXPECT_EQ(formOf(player, GraphKind::Hits).careerAverage(), 0);

    player.recordGame(player.openHistorySlot(), 60, 2);
    player.recordGame(player.openHistorySlot(), 70, 11);
    const Form hits = formOf(player, GraphKind::Hits);
    // The two games scored 60 and 70 hits, so the ceiling of 75 was not broken and the average is
    // 130 / 2 = 65. The kills went from 2 to 11, and their ceiling ends at 14.
    EXPECT_EQ(hits.ceiling, 75);
    EXPECT_EQ(hits.careerAverage(), 65);
    // Only two games were recorded, so the last place in the graph is still empty.
    EXPECT_FALSE(hits.games.back());
    EXPECT_EQ(formOf(player, GraphKind::Kills).ceiling, 14);
}

TEST(PaidTraining, ChanceFindsTheOneStatThatCanStillRise) {
    for (const int open : kStats) {
        PlayerStrt_ player = Get_Fst_PlayerStrt(CHAR_ROSTER_04);
        // One stat is a level short of the top and the others are full, so every draw has a single
        // legal answer. Twenty draws make a lucky hit unlikely to hide a wrong choice.
        for (const int stat : kStats) player.stat(stat).lv = stat == open ? kMaxLevel - 1 : kMaxLevel;
        for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(drawTrainingStat(player, gameRandom()), open);
    }
}

TEST_F(TeamTest, TheCollectionKeepsDismissedPlayersAndGrowsWithTheTeam) {
    // Builds the collection anew at each call, so it sees changes made to the game in between.
    const auto revealed = [] { return std::ranges::count(collectionOf(game()), true, &CollectionEntry::revealed); };
    EXPECT_EQ(collectionOf(game()).size(), 46u);
    game().ReplacePlayerOrMercenInfo(hire(CHAR_ROSTER_07), kMyTeam);
    // Counted while the hired player is still in the team. The later sums start from this number,
    // so they fail if dismissing him hides his entry.
    const auto owned = revealed();
    game().DismissPlayerOrMercenFromMyTeamArray(CHAR_ROSTER_07, kMyTeam);

    for (const auto& [level, fans] : {std::pair{1, 0}, {2, 1}, {7, 7}, {8, 11}, {9, 12}, {10, 13}}) {
        game().myTeamData().lv = level;
        EXPECT_EQ(revealed(), owned + fans) << "level " << level;
    }
}

TEST_F(TeamTest, TitlesAreNumberedByTheirPlaceInTheList) {
    // The stored values differ from the slots on purpose. A 5 in the first slot must read S1, not
    // S5, and the single cup must give no second winner.
    game().Trophy_Array[0] = 5;
    game().Trophy_Array[1] = 2;
    game().Cup_Array[0] = 4;
    session.run(R"(open TrophyScene; expect "S1. CHAMPOIN"; expect "S2. CHAMPOIN"; expect "S1. WINNER"
                   expect no "S5."; expect no "S2. WINNER")");
}

} // namespace
} // namespace mv::team
