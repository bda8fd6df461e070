/*
 * Runs the player's loans from pledge to settlement, kept in the slots of Loan_Array. Save_Loan
 * fills a free slot and marks the collateral; Check_Loan_Stuff raises a flag when interest or a
 * payoff is due. do_Interest charges the running loans, and do_Loan finds the matured ones, whose
 * slot is meant for Calc_Loan. Settling frees the slot, except that an unpaid credit loan goes on
 * in daily instalments.
 */
#include "state/Loans.h"

#include <algorithm>

#include "state/Prices.h"
#include "state/Wallet.h"

namespace mv {

namespace {

int totalDailyInterest(const GameData& data) {
    int64_t total = 0;
    for (const loanStrt_& loan : data.Loan_Array) {
        if (loan.isRunning()) total += loan.interest;
    }
    return clampMoney(total);
}

void markPledged(GameData& data, const loanStrt_& loan, bool pledged) {
    if (loan.loantype == LOAN_EQUIPMENT) {
        data.facility_Array[loan.collateral % kEquipmentCount] = pledged ? EQUIPMENT_PLEDGED : EQUIPMENT_FREE;
    } else if (loan.loantype == LOAN_PLAYER) {
        if (PlayerStrt_* player = data.findPlayer(data.MyTeam, loan.collateral)) player->BankPawn = pledged;
    }
}

// Closes the gap so that later titles move up: taking 3 out of {1, 3, 4, -1} gives {1, 4, -1, -1}.
// The last place must be written by hand, as the shift leaves its old value there. An absent
// season changes nothing.
void removeTitle(TitleList& titles, int season) {
    const auto title = std::ranges::find(titles, season);
    if (title == titles.end()) return;
    std::shift_left(title, titles.end(), 1);
    titles.back() = -1;
}

/// Takes the collateral away. It fetches what the bank would lend on it today.
int seize(GameData& data, const loanStrt_& loan) {
    switch (loan.loantype) {
        case LOAN_TROPHY:
            removeTitle(data.Trophy_Array, loan.collateral);
            return loan_Trophy_Price(loan.collateral, BRACKET_CHAMPION).price;
        case LOAN_CUP:
            removeTitle(data.Cup_Array, loan.collateral);
            return loan_Trophy_Price(loan.collateral, BRACKET_LOSER).price;
        case LOAN_EQUIPMENT:
            data.facility_Array[loan.collateral % kEquipmentCount] = EQUIPMENT_SEIZED;
            return loan_Mortgage_Price(Mortgage_Type(loan.collateral)).price;
        default: {
            const PlayerStrt_* player = data.findPlayer(data.MyTeam, loan.collateral);
            // The price is read before the dismissal, because the player must still be on the team
            // to be priced. One who is no longer there fetches 0.
            const int value = player ? loan_Player_Price(*player).price : 0;
            data.DismissPlayerOrMercenFromMyTeamArray(loan.collateral, data.MyTeam);
            return value;
        }
    }
}

} // namespace

bool Loan_Enable(const GameData& data) {
    return std::ranges::any_of(data.Loan_Array, &loanStrt_::isFree);
}

bool Loan_Collateral_Check(const GameData& data, int collateral, int kind) {
    // The kind must match too, since the same number can be a season, an equipment index or a
    // character id.
    return std::ranges::any_of(
        data.Loan_Array, [&](const loanStrt_& loan) { return loan.collateral == collateral && loan.loantype == kind; });
}

bool Save_Loan(GameData& data, int days, int collateral, int principal, int dailyInterest, int kind) {
    const auto slot = std::ranges::find_if(data.Loan_Array, &loanStrt_::isFree);
    if (slot == data.Loan_Array.end()) return false;
    *slot = {.offday = days,
             .collateral = collateral,
             .price = principal,
             .interest = dailyInterest,
             .interestday = 1,
             .loantype = kind};
    markPledged(data, *slot, true);
    return true;
}

int Mortgage_Type(int index) {
    // An index outside the range counts as the last piece of equipment.
    return TRAIN_SPEED_1 + (index >= 0 && index < kEquipmentCount ? index : kEquipmentCount - 1);
}

void Check_Loan_Stuff(GameData& data) {
    // The flags are only raised here; do_Interest and do_Loan take them down.
    if (std::ranges::any_of(data.Loan_Array, &loanStrt_::isRunning)) data.interestSig = 1;
    if (std::ranges::any_of(data.Loan_Array, &loanStrt_::isMatured)) data.payoffSig = 1;
}

void do_Interest(GameData& data) {
    const int before = totalDailyInterest(data);
    for (loanStrt_& loan : data.Loan_Array) {
        if (!loan.isRunning() || payDebt(data, loan.interest)) continue;
        data.MyGold = 0;
        // An unpaid day adds its full interest to the principal before the interest itself goes
        // up: 1000 owed at 5 a day becomes 1005 at 6.
        loan.price = clampMoney(int64_t{loan.price} + loan.interest);
        // A tenth more, but at least one gold.
        loan.interest = clampMoney(loan.interest < 10 ? loan.interest + 1 : scaled(loan.interest, 1.1f));
    }
    const int after = totalDailyInterest(data);
    // Down at once, even when a warning waits: the hub opened before it is answered would charge the day again.
    data.interestSig = 0;
    if (after > before) data.overdueWarning = OverdueInterest{before, after};
}

std::optional<int> do_Loan(GameData& data) {
    const auto loan = std::ranges::find_if(data.Loan_Array, &loanStrt_::isMatured);
    if (loan != data.Loan_Array.end()) return static_cast<int>(loan - data.Loan_Array.begin());
    data.payoffSig = 0;
    return std::nullopt;
}

int loanItem(const loanStrt_& loan) {
    return loan.loantype == LOAN_PLAYER || loan.loantype == LOAN_EQUIPMENT ? loan.collateral : loan.loantype;
}

Settlement Calc_Loan(GameData& data, int slot) {
    loanStrt_& loan = data.Loan_Array[slot];
    Settlement settlement{.item = loanItem(loan), .amount = loan.price};

    if (payDebt(data, loan.price)) {
        // The mark comes off before the slot is wiped, as it is found through the loan's type and
        // collateral.
        markPledged(data, loan, false);
        loan = {};
    } else if (loan.loantype == LOAN_CREDIT) {
        // Nothing to seize: the principal moves into the daily payment, and one gold of it keeps the loan alive.
        loan.interest = clampMoney(int64_t{loan.interest} + loan.price / kInstalmentDays);
        // With 3000 owed at 50 a day, the new instalment is 50 + 3000 / 30 = 150. The division
        // drops the remainder, so a principal below 30 adds nothing.
        loan.offday = kInstalmentDays;
        loan.price = 1;
        settlement.outcome = Settlement::Instalments;
        settlement.amount = loan.interest;
    } else {
        settlement.outcome = Settlement::Auctioned;
        settlement.amount = seize(data, loan);
        // The difference is passed with its sign: 500 fetched against 800 owed gives -300.
        creditGold(data, int64_t{settlement.amount} - loan.price);
        loan = {};
    }
    return settlement;
}

} // namespace mv
