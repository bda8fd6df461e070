#pragma once

#include <optional>

#include "state/GameData.h"

namespace mv {

/// Whether another loan can be taken.
bool Loan_Enable(const GameData& data);
/// Whether this collateral is pledged already.
bool Loan_Collateral_Check(const GameData& data, int collateral, int kind);
/// Enters a loan and pledges its collateral; paying it out is the caller's. False, with no change, when no slot is
/// free.
bool Save_Loan(GameData& data, int days, int collateral, int principal, int dailyInterest, int kind);

/// The TrainingCode of an equipment index.
int Mortgage_Type(int index);

/// At the end of a day, before its tick: raises `interestSig` and `payoffSig`.
void Check_Loan_Stuff(GameData& data);

/// Charges the day's interest and clears `interestSig`. What cannot be paid swells the loan and leaves an
/// `overdueWarning`.
void do_Interest(GameData& data);

/// The slot of the first matured loan. When there is none left, `payoffSig` is cleared.
std::optional<int> do_Loan(GameData& data);

/// What a warning shows for the loan: a character id, an equipment index, or the LoanKind itself.
int loanItem(const loanStrt_& loan);

inline constexpr int kInstalmentDays = 30;

struct Settlement {
    enum Outcome { Repaid, Instalments, Auctioned };

    Outcome outcome = Repaid;
    int item = 0;   ///< see loanItem
    int amount = 0; ///< the principal repaid, the daily instalment, or what the collateral fetched
};

/// Settles a matured loan with gold and jewels, or else with its collateral.
Settlement Calc_Loan(GameData& data, int slot);

} // namespace mv
