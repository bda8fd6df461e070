/*
 * Decides from the game record whether a session may be chosen and started, books its cost and
 * raises the facility level. The two checks change nothing and return the first obstacle found;
 * bookStart does not repeat them, so they come first.
 */
#include "training/Admission.h"

#include "state/Prices.h"
#include "state/Wallet.h"

namespace mv::training {

namespace {

constexpr int kJewelsPerFacilityLevel = 200;

} // namespace

bool inTutorial(const GameData& data) {
    return data.tutorialStage >= TUTORIAL_WELCOME;
}

bool isLocked(const GameData& data, const Session& session) {
    return session.level() > data.FacilityLv;
}

bool isSoldOut(const GameData& data, const Session& session) {
    return data.facility_Array[session.index()] == EQUIPMENT_SEIZED;
}

Refusal checkSession(const GameData& data, const Session& session) {
    if (isLocked(data, session)) {
        // At FacilityLv 1, a level 2 session offers the upgrade and level 3 is plainly locked; a
        // tutorialStage of 0 or more withholds the offer.
        const bool isNext = session.level() == data.FacilityLv + 1;
        return isNext && data.tutorialStage < 0 ? Refusal::UpgradeOffered : Refusal::Locked;
    }
    if (isSoldOut(data, session)) return Refusal::SoldOut;
    if (data.TrainCnt < 1 && data.tutorialStage != TUTORIAL_TRAINING) return Refusal::NoTrainingsLeft;

    const int price = MiniGame_Price(session.code);
    return price > 0 && data.MyGold < price && !inTutorial(data) ? Refusal::TooLittleGold : Refusal::None;
}

Refusal checkStart(const GameData& data, const PlayerStrt_& player) {
    if (data.TrainCnt < 1 && !inTutorial(data)) return Refusal::NoTrainingsLeft;
    return player.season_out > 0 ? Refusal::PlayerIsOut : Refusal::None;
}

void bookStart(GameData& data, const Session& session) {
    // The tutorial may start with none left, and the count must not go negative.
    if (data.TrainCnt > 0) --data.TrainCnt;
    if (!inTutorial(data)) spendGold(data, MiniGame_Price(session.code));
    data.GameResult = -1;
    data.miniScore = 0;
}

int upgradePrice(const GameData& data) {
    return data.FacilityLv * kJewelsPerFacilityLevel;
}

bool upgradeFacility(GameData& data) {
    // Priced by the level being left: 200 jewels at level 1, 400 at level 2.
    if (!spendJewels(data, upgradePrice(data))) return false;
    data.FacilityTime = 0;
    ++data.FacilityLv;
    return true;
}

} // namespace mv::training
