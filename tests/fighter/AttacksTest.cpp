/*
 * Plays attacks on a real fighter step by step and checks what the match would see: when strikes
 * are reported, when the attack ends, and which effects, props and pictures appear. A test starts
 * an attack through the fixture, advances it with step, and then reads the fighter's fields or
 * lets follow collect the attack signals. Velocity and facing are set by hand, since no match runs
 * here.
 */
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "gallery/Cast.h"

namespace mv {
namespace {

// Begins each test with a default fighter at resolution 1. The resolution is set before the
// fighter is built, because positions such as the shock wave's 165 are compared as plain numbers.
class FighterAttacks : public testing::Test {
protected:
    FighterAttacks() {
        gallery::setResolution(1);
        become({});
    }

    // The new fighter is built into the layer before the old one is destroyed, so both exist for a
    // moment.
    void become(const gallery::Character& who) { m_fighter = gallery::makeFighter(m_layer, who); }

    /// Starts an attack as the match does.
    void start(int code, int state = ACT_ATTACK) {
        // The reset comes before the fields below, so that it cannot undo them.
        m_fighter->reset_Animation();
        m_fighter->m_iPrevState = ACT_WAIT;
        m_fighter->m_iState = state;
        // Both fields get the code, so the same call serves ACT_ATTACK and ACT_DASH_ATTACK.
        m_fighter->m_iAttack = m_fighter->m_iDashAttack = code;
    }

    void step(int steps = 1) {
        for (int i = 0; i < steps; ++i) m_fighter->Play_Animation();
    }

    // Steps count from 1, so a zero in firstStrike means no strike and a zero in over means no end
    // was seen. PrintTo lets a failed comparison show the three numbers in the order of the table
    // below.
    struct Report {
        int firstStrike = 0;
        int strikes = 0;
        int over = 0;
        bool operator==(const Report&) const = default;
        friend void PrintTo(const Report& r, std::ostream* out) {
            *out << r.firstStrike << " " << r.strikes << " " << r.over;
        }
    };

    /// The steps on which the match would hear of a strike or a release, up to the first word of an end.
    Report follow() {
        // Asks for the attack point exactly once per step, because reading an ordinary end also
        // sends the fighter's frame back to 0. The limit stops an attack that reports no end after
        // 299 steps.
        Report report;
        for (int steps = 1; steps < 300 && report.over == 0; ++steps) {
            step();
            const int point = m_fighter->get_AttackPoint();
            if (point == ATTACK_OVER || point == ATTACK_DROP_KICK_OVER) report.over = steps;
            if (point != ATTACK_STRIKE && point != ATTACK_RELEASE) continue;
            // The old count is tested before it goes up, so only the first strike sets
            // firstStrike.
            if (report.strikes++ == 0) report.firstStrike = steps;
        }
        return report;
    }

    Node m_layer;
    std::unique_ptr<myHero> m_fighter;
};

TEST_F(FighterAttacks, StrikeAndEndWhenTheMatchCountsOnIt) {
    // Each expected triple is first strike, number of strikes, end. {1, 21, 22} means a strike on
    // each of steps 1 to 21 and the end on step 22, while {10, 6, 22} leaves pauses before and
    // after. ATK_CATCH_JJIK has {0, 0, 22}: it ends without striking. The same code can differ
    // between the two states, as ATK_HEADING does with 22 and 220.
    const struct {
        int state;
        std::vector<int> codes;
        Report expected;
    } cases[] = {
        {ACT_ATTACK,
         {0, 1054, ATK_LEFT_JAP, ATK_LEFT_STRGT, ATK_LEFT_HOOK, ATK_LEFT_DANG, ATK_LEFT_JJIK, ATK_LEFT_SLAP,
          ATK_LEFT_FKICK, ATK_RIGHT_STRGT, ATK_RIGHT_LUPPER, ATK_RIGHT_HOOK, ATK_RIGHT_JJIK, ATK_RIGHT_LKICK, ATK_CLAP,
          ATK_CATCH_HEAD},
         {10, 6, 22}},
        {ACT_ATTACK, {ATK_LEFT_UPPER, ATK_LEFT_KNUCKLE, ATK_RIGHT_UPPER}, {10, 6, 24}},
        {ACT_ATTACK, {ATK_RIGHT_DANG, ATK_LEFT_HKICK}, {10, 5, 22}},
        {ACT_ATTACK, {ATK_RIGHT_SLAP, ATK_RIGHT_CATCH_PUNCH}, {6, 2, 22}},
        {ACT_ATTACK, {ATK_LEFT_THROW, ATK_RIGHT_THROW, ATK_THROW_ROSIN, ATK_THROW_LIGHTNING_BALL}, {12, 10, 22}},
        {ACT_ATTACK, {ATK_CATCH_JJIK}, {0, 0, 22}},
        {ACT_ATTACK, {ATK_JJIK}, {6, 4, 14}},
        {ACT_ATTACK, {ATK_THROW}, {20, 9, 29}},
        {ACT_ATTACK, {ATK_RIGHT_MKICK}, {6, 6, 22}},
        {ACT_ATTACK, {ATK_RIGHT_SWING}, {12, 5, 22}},
        {ACT_ATTACK, {ATK_HEADING}, {20, 2, 22}},
        {ACT_ATTACK, {ATK_LEFT_ORYUKEN}, {10, 18, 37}},
        {ACT_ATTACK, {ATK_LEFT_TACKLE}, {1, 21, 22}},
        {ACT_ATTACK, {ATK_BUNG_BUNG_PUNCH, ATK_SPIN_PUNCH}, {6, 24, 30}},
        {ACT_ATTACK, {ATK_EARTHQUAKE}, {34, 166, 200}},
        {ACT_ATTACK, {ATK_RIGHT_SINJANG}, {14, 29, 43}},
        {ACT_ATTACK, {ATK_CRAZY_PUNCH}, {10, 36, 46}},
        {ACT_ATTACK, {ATK_RIGHT_BAT_SPIN}, {1, 15, 16}},
        {ACT_ATTACK, {ATK_BAT_SPIN}, {6, 6, 12}},
        {ACT_ATTACK, {ATK_GUN}, {1, 7, 14}},
        {ACT_ATTACK, {ATK_POWER_SWING}, {10, 4, 26}},
        {ACT_ATTACK, {ATK_BIG_BAT}, {12, 25, 37}},
        {ACT_ATTACK, {ATK_POWER_UP}, {10, 12, 44}},
        {ACT_ATTACK, {ATK_LEFT_FLY_KICK}, {14, 186, 200}},
        {ACT_ATTACK, {ATK_LEFT_SLIDE}, {2, 200, 202}},
        {ACT_ATTACK, {ATK_RIGHT_SUMKICK}, {7, 8, 21}},
        {ACT_ATTACK, {ATK_LEFT_PARKICK}, {4, 16, 42}},
        {ACT_ATTACK, {ATK_HEADING_DASH}, {8, 15, 28}},
        {ACT_ATTACK, {ATK_SPIN_DASH}, {14, 12, 26}},
        {ACT_DASH_ATTACK, {ATK_LEFT_JAP, ATK_RIGHT_STRGT, ATK_RIGHT_LUPPER, ATK_CLAP, ATK_LEFT_FKICK}, {10, 190, 200}},
        {ACT_DASH_ATTACK, {ATK_RIGHT_SLAP}, {6, 5, 200}},
        {ACT_DASH_ATTACK, {ATK_RIGHT_SWING}, {12, 188, 200}},
        {ACT_DASH_ATTACK, {ATK_LEFT_SLIDE}, {2, 198, 200}},
        {ACT_DASH_ATTACK, {ATK_HEADING}, {20, 200, 220}},
        {ACT_DASH_ATTACK, {ATK_HEADING_DASH}, {1, 12, 16}},
        {ACT_DASH_ATTACK, {ATK_BUNG_BUNG_PUNCH}, {1, 24, 25}},
        {ACT_DASH_ATTACK, {ATK_DROP_KICK}, {13, 18, 31}},
        {ACT_DASH_ATTACK, {ATK_DIVING}, {12, 18, 42}},
    };
    // One fighter plays the whole table in turn, so a case also fails if something left by the one
    // before it survives start.
    for (const auto& [state, codes, expected] : cases) {
        for (const int code : codes) {
            start(code, state);
            EXPECT_EQ(follow(), expected) << "code " << code << " in state " << state;
        }
    }
}

TEST_F(FighterAttacks, TheRampageCountsItsPassesForTheTutorial) {
    start(ATK_CRAZY_PUNCH);
    step(22);
    EXPECT_EQ(m_fighter->m_iCrazyPunchCnt, 1);
    EXPECT_EQ(m_fighter->m_iFinished, 0);
    EXPECT_EQ(m_fighter->m_pEffect[0]->position(), (Point{60, 80}));
    // Plays the rest of the attack from step 22 on. The report is dropped, as its steps would
    // count from here and not from the start. The count read at the end, 6, comes after this
    // attack and a second full one.
    follow();
    start(ATK_CRAZY_PUNCH);
    follow();
    EXPECT_EQ(m_fighter->m_iCrazyPunchCnt, 6);
}

TEST_F(FighterAttacks, TheShockWaveWaitsForTheLanding) {
    start(ATK_EARTHQUAKE);
    // Any movement has to hold the wave back. Standing still, the attack first strikes on step 34,
    // so after 50 steps the wave is still hidden only because of this velocity.
    m_fighter->m_ptVelocity = {0, -3};
    step(50);
    EXPECT_FALSE(m_fighter->m_pEffect[0]->isVisible());
    m_fighter->m_ptVelocity = {};
    step(2);
    EXPECT_TRUE(m_fighter->m_pEffect[0]->isVisible());
    EXPECT_EQ(m_fighter->m_pEffect[0]->y(), 165);
}

TEST_F(FighterAttacks, TheBatSpinTurnsTheFighterAboutWhicheverWayHeFaces) {
    for (const float facing : {1.f, -1.f}) {
        m_fighter->m_fFacing = facing;
        start(ATK_BAT_SPIN);
        std::string turned;
        for (int i = 0; i < 17; ++i) {
            step();
            // Multiplying by the facing makes the mark relative: x means turned against the side
            // he faces, whichever that is. Both rounds must therefore give the same string, with
            // the first turn on step 9. The loop does not ask for the attack point, so it runs on
            // past step 12, where the table has this attack end.
            turned += m_fighter->m_pRoot->scaleX() * facing < 0 ? 'x' : '.';
        }
        EXPECT_EQ(turned, "........x.xx.x.xx");
    }
}

TEST_F(FighterAttacks, ASkillBringsItsBatButACleanerKeepsHerTool) {
    m_fighter->getObject(OBJ_BALL);
    start(ATK_POWER_SWING);
    step();
    EXPECT_EQ(m_fighter->m_iHeldObject, OBJ_HEAVY_BAT);
    follow();
    // The ball is not handed back: after the skill the fighter's hands are empty.
    EXPECT_FALSE(m_fighter->m_bHolding);

    become({TYPE_CLEANING, 2});
    const int tool = m_fighter->m_iHeldObject;
    start(ATK_POWER_SWING);
    // Step 26 is where the table has this attack end, so the tool is checked after the complete
    // swing.
    step(26);
    EXPECT_EQ(m_fighter->m_iHeldObject, tool);
    EXPECT_TRUE(m_fighter->m_pWeapon->isVisible());
    EXPECT_EQ(m_fighter->m_iEffectCount, 1);
}

TEST_F(FighterAttacks, EachCleanerSwingsInHerOwnClothes) {
    // The clothes depend on the id: the first cleaner uses pictures 1 and 2, the second 3 and 4.
    // The front is checked on step 1 and the back on step 11.
    for (const auto& [id, front, back] : {std::tuple{1, "-1.png", "-2.png"}, {2, "-3.png", "-4.png"}}) {
        become({TYPE_CLEANING, id});
        start(ATK_POWER_SWING);
        step();
        EXPECT_TRUE(m_fighter->m_pBody->frameName().ends_with(front)) << m_fighter->m_pBody->frameName();
        step(10);
        EXPECT_TRUE(m_fighter->m_pBody->frameName().ends_with(back)) << m_fighter->m_pBody->frameName();
    }
}

TEST_F(FighterAttacks, APitcherPunchesWithHisMittClosed) {
    become({TYPE_TEAM_2, CHAR_ROSTER_09});
    start(ATK_LEFT_JAP);
    // Step 10 is the first strike of this attack in the table, so the hand is checked at the
    // moment of the punch.
    step(10);
    EXPECT_EQ(m_fighter->m_pLeftHand->frameName(), "lhands5-1-9.png");
}

// After 14 steps the butcher's reel is finished with the body at -30, while the default fighter is
// still at -10. Being hit costs neither of them the bat, but the first step of flight takes it
// from the default fighter.
TEST_F(FighterAttacks, OnlyFansWithAPropReelToTheEndAndKeepItInFlight) {
    for (const bool butcher : {false, true}) {
        become(butcher ? gallery::Character{TYPE_BUTCHER, 1} : gallery::Character{});
        m_fighter->getObject(OBJ_BAT);
        m_fighter->m_iState = ACT_HITTED;
        step(14);
        EXPECT_EQ(m_fighter->m_fAngle[rig::SLOT_BODY], butcher ? -30 : -10);
        EXPECT_EQ(m_fighter->m_iFinished, butcher ? 1 : 0);
        EXPECT_TRUE(m_fighter->m_bHolding);

        m_fighter->m_iState = ACT_FLY;
        step();
        EXPECT_EQ(m_fighter->m_bHolding, butcher);
    }
}

TEST_F(FighterAttacks, TheDodgeIsChosenByItsDirection) {
    // The facing is -1, so a velocity of {-1, 0} goes the way he faces and gives -30, while {1, 0}
    // goes against it and gives -10. Standing still and moving along y have poses of their own.
    const std::pair<Point, float> leftHandAngles[] = {{{0, 0}, 0}, {{0, 1}, -60}, {{-1, 0}, -30}, {{1, 0}, -10}};
    m_fighter->m_fFacing = -1;
    for (const auto& [velocity, angle] : leftHandAngles) {
        start(0, ACT_ESCAPE);
        m_fighter->m_ptVelocity = velocity;
        step(15);
        EXPECT_EQ(m_fighter->m_fAngle[rig::SLOT_LHAND], angle);
    }
}

} // namespace
} // namespace mv
