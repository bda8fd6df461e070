/*
 * Works out what things cost and what the bank would lend on them. Prices come from tables indexed
 * by code, through lookUp, which gives a fallback for codes outside the table. A player's price is
 * a base plus shares for the level and each stat, and the loan on a player starts from that price,
 * so a change there moves both. Loan offers are returned by value and nothing is booked here.
 */
#include "state/Prices.h"

#include "state/Characters.h"
#include "state/Levels.h"
#include "state/Wallet.h"

namespace mv {

namespace {

// By id, from CHAR_ROSTER_00.
constexpr std::array kPlayerBasePrices{
    1900, 3500, 4000, 4500,  5000,  2800,  1700,  1200,  1400,  4500,   5500, // veterans
    1700, 2200, 3000, 3500,  3000,  1100,  900,   700,   800,   3500,   4500, // juniors
    5500, 6500, 9500, 10500, 15500, 22500, 27500, 39000, 56000, 999999,       // mercenaries and the robot
};
// Used for an id that kPlayerBasePrices does not cover.
constexpr int kHeroBasePrice = 100;
constexpr int kPricePerPlayerLevel = 510;

// By StatCode.
constexpr std::array kPricePerStatLevel{95, 150, 205, 110, 20};
constexpr std::array kPaidTrainingSurcharge{100, 150, 200, 100, 50};

// From FAN_ORANGE.
constexpr std::array kFanPrices{750, 1000, 950, 400, 2500, 1100, 1500, 2300, 2200, 2000};

// From OBJ_BALL.
constexpr std::array kWeaponPrices{
    100,  500,  900, 1200,             // balls
    100,  500,  800, 1500, 2000, 3000, // bats
    1000, 1300, 300, 500,  9999,       // bottles, trash can, tyre, machine gun
};

// One row serves two uses: sessionPrice is what a training costs, the other two are the amount and
// rate of a mortgage on the piece.
struct Equipment {
    int sessionPrice;
    int loanAmount;
    int loanRate;
};

// From TRAIN_SPEED_1.
constexpr std::array<Equipment, 18> kEquipment{{
    {0, 2500, 10},
    {800, 12000, 15},
    {1200, 20500, 10}, // speed
    {900, 1600, 15},
    {1100, 13000, 15},
    {1500, 20000, 10}, // power
    {900, 1800, 15},
    {1300, 14000, 15},
    {1800, 28000, 10}, // health
    {100, 1400, 15},
    {1500, 13500, 15},
    {2500, 25000, 10}, // dodge
    {1000, 1800, 15},
    {1500, 12600, 15},
    {2000, 24800, 10}, // combo
    {2500, 8200, 20},
    {3500, 14800, 25},
    {5000, 25200, 30}, // total
}};

constexpr int kMortgageDays = 25;
constexpr int kTitleLoanDays = 15;
constexpr int kCreditLoanDays = 15;

// Fetches a row by code. The lower bound is tested first, so the index is never negative; a code
// past the last row gets the fallback as well.
template <typename Row, size_t Count>
Row lookUp(const std::array<Row, Count>& table, int firstCode, int code, Row fallback) {
    return code >= firstCode && code - firstCode < std::ssize(table) ? table[code - firstCode] : fallback;
}

// An unknown code is treated as the last row: 5000 a session, or a loan of 25200 at 30 per cent.
Equipment equipment(int trainingCode) {
    return lookUp(kEquipment, TRAIN_SPEED_1, trainingCode, kEquipment.back());
}

int paidTrainingBase(int id) {
    if (isJunior(id)) return 1800;
    if (isVeteran(id)) return 2600;
    if (id == CHAR_TEAM_HERO) return 5200;
    return id == CHAR_ROBOT ? 9999 : 4300;
}

loanStrt_ playerLoanTerms(int id) {
    if (id == CHAR_TEAM_HERO) return {.offday = 20, .interest = 9};
    if (isMercenary(id)) return {.offday = 20, .interest = 10};
    if (isVeteran(id)) return {.offday = 15, .interest = 15};
    return {.offday = 10, .interest = 18};
}

// Callers pass an amount factor below 1 and a rate factor above 1. Repeated calls multiply up.
void worsen(loanStrt_& offer, float amountFactor, float rateFactor) {
    offer.price = scaled(offer.price, amountFactor);
    offer.interest = scaled(offer.interest, rateFactor);
}

} // namespace

// The first veteran at level 1 with all stats at 1 costs 1900 + 510 + 580 = 2990.
int Player_Price(const PlayerStrt_& player) {
    int price = lookUp(kPlayerBasePrices, CHAR_ROSTER_00, player.name, kHeroBasePrice);
    price += kPricePerPlayerLevel * player.lv;
    for (const int stat : kStats) price += kPricePerStatLevel[stat - STAT_SPEED] * player.stat(stat).lv;
    return price;
}

int Fan_Price(int fanKind) {
    return lookUp(kFanPrices, FAN_ORANGE, fanKind, 1000);
}

int Weapon_Price(int objectKind) {
    return lookUp(kWeaponPrices, OBJ_BALL, objectKind, 100);
}

int MiniGame_Price(int trainingCode) {
    return equipment(trainingCode).sessionPrice;
}

// A junior's speed at level 3 costs 1800 + 100 + 300 = 2200. A stat outside the table adds no
// surcharge.
int AutoUp_Price(int id, int stat, int statLevel) {
    return paidTrainingBase(id) + lookUp(kPaidTrainingSurcharge, STAT_SPEED, stat, 0) + 100 * statLevel;
}

loanStrt_ loan_Player_Price(const PlayerStrt_& player) {
    if (!player.exists()) return {};

    loanStrt_ offer = playerLoanTerms(player.name);
    offer.price = scaled(Player_Price(player), 0.7f);
    const int fullCondition = MAX_CONDITION(player.lv);
    // Below half condition the amount is halved, however low it is, and the rate rises by a tenth.
    // From half upwards the amount follows the condition: 80 of 100 leaves 80 per cent.
    if (player.condition < fullCondition / 2) {
        worsen(offer, 0.5f, 1.1f);
    } else {
        // Condition before the division, so that a whole result stays whole.
        offer.price =
            saturate(static_cast<int64_t>(static_cast<float>(offer.price) * player.condition / fullCondition));
    }
    // isInjured does not look at season_out, so both cuts can apply: 0.8 * 0.9 leaves 72 per cent
    // of the amount, at three times the rate.
    if (player.season_out > 0) worsen(offer, 0.8f, 2);
    if (player.isInjured()) worsen(offer, 0.9f, 1.5f);
    return offer;
}

loanStrt_ loan_Mortgage_Price(int trainingCode) {
    const Equipment piece = equipment(trainingCode);
    return {.offday = kMortgageDays, .price = piece.loanAmount, .interest = piece.loanRate};
}

loanStrt_ loan_Trophy_Price(int season, int bracket) {
    // The 64-bit type makes the product below 64-bit too, so a large season is capped by saturate
    // and does not overflow first.
    const int64_t perSeason = bracket == BRACKET_CHAMPION ? 2000 : 1000;
    return {.offday = kTitleLoanDays, .price = saturate(season * perSeason), .interest = 10 * bracket};
}

loanStrt_ loan_Credit_Price(const teamStrt_& team, int titleCount) {
    if (titleCount <= 0) return {};
    // Two titles at team level 4 give half of 4800, so 2400, at 31 per cent. A higher level lowers
    // the rate, from 34 at level 1 to 25 at level 10.
    return {.offday = kCreditLoanDays, .price = scaled(600 * titleCount * team.lv, 0.5f), .interest = 35 - team.lv};
}

} // namespace mv
