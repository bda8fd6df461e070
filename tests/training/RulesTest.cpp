/*
 * Tests the training rules on plain data, without any screen. The fixture makes a new game for
 * team 3 with a fresh hero as the trainee; the tests then ask checkSession or checkStart for
 * admission, book a start, or run a score through Calc_Result and Save_Data. All of them work on
 * the same m_data, so a test that loops carries its changes from one round to the next.
 */
#include <gtest/gtest.h>

#include "state/Levels.h"
#include "state/NewGame.h"
#include "state/Wallet.h"
#include "training/Admission.h"
#include "training/Grading.h"

namespace mv::training {
namespace {

class TrainingRules : public testing::Test {
protected:
    TrainingRules() {
        Set_Fst_Data(m_data, m_random, 3);
        m_data.tutorialStage = TUTORIAL_OFF;
        m_data.TrainCnt = 4;
        m_data.TrainPlayerId = CHAR_TEAM_HERO;
        // The trainee starts from a fresh record, so the experience sums below begin at a known
        // point.
        player() = Get_Fst_PlayerStrt(CHAR_TEAM_HERO);
    }

    PlayerStrt_& player() { return *m_data.findPlayer(m_data.MyTeam, CHAR_TEAM_HERO); }

    // Plays out a finished training. The score has to be in miniScore before Calc_Result reads it,
    // and only Save_Data books the reward, so calling Calc_Result alone leaves the player unpaid.
    Reward train(int code, int score) {
        m_data.miniScore = score;
        const Reward reward = Calc_Result(m_data, m_random, sessionOf(code));
        Save_Data(m_data, m_random, sessionOf(code), reward);
        return reward;
    }

    GameData m_data;
    // The fixed seed makes each run draw the same numbers.
    Random m_random{7};
};

TEST_F(TrainingRules, TheFirstObstacleDecides) {
    struct Case {
        int code, facilityLevel, equipment, trainings, gold, stage;
        Refusal expected;
    };
    // The rows fix which refusal wins when several apply. With neither trainings nor gold the
    // answer is NoTrainingsLeft, and seized equipment comes before both. The price of 900 is met
    // by exactly 900 and missed by 899. In the tutorial TRAIN_POWER_1 passes with nothing in hand,
    // but TRAIN_POWER_2 is locked even for the rich.
    const Case cases[] = {
        {TRAIN_SPEED_1, 1, EQUIPMENT_FREE, 1, 0, TUTORIAL_OFF, Refusal::None},
        {TRAIN_POWER_1, 1, EQUIPMENT_PLEDGED, 1, 900, TUTORIAL_OFF, Refusal::None},
        {TRAIN_POWER_1, 1, EQUIPMENT_FREE, 1, 899, TUTORIAL_OFF, Refusal::TooLittleGold},
        {TRAIN_POWER_1, 1, EQUIPMENT_FREE, 0, 0, TUTORIAL_OFF, Refusal::NoTrainingsLeft},
        {TRAIN_POWER_1, 1, EQUIPMENT_SEIZED, 0, 0, TUTORIAL_OFF, Refusal::SoldOut},
        {TRAIN_POWER_2, 1, EQUIPMENT_SEIZED, 0, 0, TUTORIAL_OFF, Refusal::UpgradeOffered},
        {TRAIN_POWER_3, 1, EQUIPMENT_FREE, 1, 9000, TUTORIAL_OFF, Refusal::Locked},
        {TRAIN_POWER_1, 1, EQUIPMENT_FREE, 0, 0, TUTORIAL_TRAINING, Refusal::None},
        {TRAIN_POWER_2, 1, EQUIPMENT_FREE, 1, 9000, TUTORIAL_TRAINING, Refusal::Locked},
    };
    for (const Case& c : cases) {
        m_data.FacilityLv = c.facilityLevel;
        // The equipment array is indexed by the distance of the code from TRAIN_SPEED_1.
        m_data.facility_Array[c.code - TRAIN_SPEED_1] = c.equipment;
        m_data.TrainCnt = c.trainings;
        m_data.MyGold = c.gold;
        m_data.tutorialStage = c.stage;
        EXPECT_EQ(checkSession(m_data, sessionOf(c.code)), c.expected) << "case " << &c - cases;
    }
}

TEST_F(TrainingRules, TheTutorialCountsATrainingButChargesNothing) {
    m_data.tutorialStage = TUTORIAL_TRAINING;
    m_data.TrainCnt = 1;
    // The second round starts with no trainings left. It must still be admitted, and booking it
    // must leave the count at 0 rather than take it to -1.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(checkStart(m_data, player()), Refusal::None);
        bookStart(m_data, sessionOf(TRAIN_POWER_1));
        EXPECT_EQ(m_data.TrainCnt, 0);
    }
    EXPECT_EQ(m_data.MyGold, kStartingGold);
}

TEST(Grading, AScoreOnAThresholdMeetsIt) {
    // The two sessions grade in opposite directions. For TRAIN_POWER_1 more is better, so 50 earns
    // grade 3 and 49 only 2; for TRAIN_SPEED_1 less is better, so 20 earns 3 and 21 only 2.
    const int cases[][3] = {{TRAIN_POWER_1, 50, 3}, {TRAIN_POWER_1, 49, 2}, {TRAIN_POWER_1, 5, 1},
                            {TRAIN_POWER_1, 4, 0},  {TRAIN_SPEED_1, 20, 3}, {TRAIN_SPEED_1, 21, 2},
                            {TRAIN_SPEED_1, 29, 1}, {TRAIN_SPEED_1, 30, 0}};
    for (const auto [code, score, grade] : cases) EXPECT_EQ(gradeOf(sessionOf(code), score), grade) << score;
}

TEST_F(TrainingRules, TheBoosterMultipliesExperienceOnly) {
    for (const int booster : {1, 3}) {
        m_data.xp2x = booster;
        m_data.miniScore = 8;
        const Reward reward = Calc_Result(m_data, m_random, sessionOf(TRAIN_HEALTH_3));
        // With a booster of 3 the stat gets 351 and the player 12, while the gold stays at 900.
        EXPECT_EQ(reward.statXp, 117 * booster);
        EXPECT_EQ(reward.playerXp, 4 * booster);
        EXPECT_EQ(reward.gold, 900);
        // The points have a random part, so only their range of ten values is fixed.
        EXPECT_GE(reward.points, 3039);
        EXPECT_LE(reward.points, 3048);
    }
}

TEST_F(TrainingRules, RewardsReachThePlayerAndTheCollection) {
    // The stat stands 14 short of its next level and the purse 1 short of its limit, so one
    // training tests both the level-up and the cap on gold.
    player().def.xp = MAX_XP_DEFFN(1) - 14;
    m_data.MyGold = kMaxMoney - 1;
    train(TRAIN_HEALTH_1, 5);
    EXPECT_EQ(player().def.lv, 2);
    EXPECT_EQ(player().def.xp, 0);
    EXPECT_EQ(player().lv_xp, 2);
    EXPECT_EQ(m_data.MyGold, kMaxMoney);
    // The collection keeps its own record of the player, which must match the trained one in full.
    EXPECT_EQ(m_data.My_Players.back(), player());
}

TEST_F(TrainingRules, TheTotalFacilityBooksItsExperienceOnceAndNotAtTheTop) {
    player().lv = 8;
    train(TRAIN_TOTAL_1, 5);
    EXPECT_EQ(player().lv_xp, 17);

    player().lv = kMaxLevel;
    player().lv_xp = 0;
    const Reward reward = train(TRAIN_TOTAL_1, 20);
    // One sum covers three zeros: no experience in the reward for player or stat, and none booked.
    // The gold is still paid.
    EXPECT_EQ(reward.playerXp + reward.statXp + player().lv_xp, 0);
    EXPECT_EQ(reward.gold, 720);
}

TEST_F(TrainingRules, AFailureEarnsNothingButTiresAndLetsTheRivalsTrain) {
    // A training costs 5 condition. Starting from 6 leaves 1 and the player stays in; starting
    // from 5 leaves 0 and puts him out for the season.
    for (const int condition : {6, 5}) {
        player().condition = condition;
        // Taken by value before the training, to compare with the rivals' records after it.
        const auto rivals = m_data.TeamPlayer[1];
        train(TRAIN_HEALTH_1, 0);
        EXPECT_EQ(player().condition, condition - 5);
        EXPECT_EQ(player().season_out, condition == 5);
        EXPECT_NE(m_data.TeamPlayer[1], rivals);
    }
    EXPECT_EQ(player().def.xp + player().lv_xp, 0);
    EXPECT_EQ(m_data.MyGold, kStartingGold);
}

} // namespace
} // namespace mv::training
