#pragma once

#include <vector>

#include "state/GameData.h"

namespace mv::economy {

/// The values of `GameData::LoanTab`.
enum LoanTab { LOAN_TAB_PLAYERS = 1, LOAN_TAB_TITLES, LOAN_TAB_EQUIPMENT, LOAN_TAB_CREDIT };

inline constexpr int kBankFeePercent = 5;

/// What the bank lends on one thing.
struct LoanTerms {
    int days = 0;
    int amount = 0;
    int rate = 0; ///< per cent, over the whole term

    /// The amount less the bank's fee: what is paid out, and what is owed.
    int received() const;
    int totalInterest() const;
    int dailyInterest() const;
};

/// Something to borrow on.
struct Pledge {
    int kind = 0;       ///< a LoanKind
    int collateral = 0; ///< as the loan book records it
    int number = 0;     ///< a title's place in its cabinet, from 1
    LoanTerms terms{};
};

/// What is still free to pledge. The credit tab has one entry, or none while this season's credit loan runs.
std::vector<Pledge> pledgesOn(const GameData& data, LoanTab tab);

/// Books the loan and pays it out. False, with no change, when the gold would not fit or the loan book is full.
bool takeLoan(GameData& data, const Pledge& pledge);

} // namespace mv::economy
