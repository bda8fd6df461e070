/*
 * Lists what the bank still lends on, with one builder for each tab, and books the loan that is
 * picked. Each builder passes over what is already pledged, asks for a price and wraps it in a
 * Pledge. takeLoan uses the terms in that entry as they stand, so a list has to be built again
 * once the data changes.
 */
#include "economy/Borrowing.h"

#include <algorithm>

#include "state/Loans.h"
#include "state/Prices.h"
#include "state/Wallet.h"

namespace mv::economy {

namespace {

constexpr size_t kMostTitlesListed = 10;
constexpr int kPiecesPerFacility = 3;

LoanTerms termsOf(const loanStrt_& offer) {
    return {.days = offer.offday, .amount = offer.price, .rate = offer.interest};
}

std::vector<Pledge> playerPledges(const GameData& data) {
    std::vector<Pledge> pledges;
    for (const PlayerStrt_& player : data.TeamPlayer[data.MyTeam]) {
        if (player.name == CHAR_NONE || player.name == CHAR_TEAM_HERO || player.BankPawn > 0) continue;
        pledges.push_back(
            {.kind = LOAN_PLAYER, .collateral = player.name, .terms = termsOf(loan_Player_Price(player))});
    }
    return pledges;
}

/// A title is recorded by its season, because its place in the cabinet moves with every new one.
std::vector<Pledge> titlePledges(const GameData& data) {
    std::vector<Pledge> pledges;
    for (int slot = 0; slot < std::ssize(data.Trophy_Array) && pledges.size() < kMostTitlesListed; ++slot) {
        // Both cabinets are read at the same slot, and a trophy goes before a cup: with -1 in
        // Trophy_Array and 7 in Cup_Array, slot 4 is offered as the cup of season 7, number 5.
        const bool isTrophy = data.Trophy_Array[slot] >= 0;
        const int season = isTrophy ? data.Trophy_Array[slot] : data.Cup_Array[slot];
        const int kind = isTrophy ? LOAN_TROPHY : LOAN_CUP;
        if (season < 0 || Loan_Collateral_Check(data, season, kind)) continue;
        const loanStrt_ offer = loan_Trophy_Price(data.CurrentSeason, isTrophy ? BRACKET_CHAMPION : BRACKET_LOSER);
        pledges.push_back({.kind = kind, .collateral = season, .number = slot + 1, .terms = termsOf(offer)});
    }
    return pledges;
}

std::vector<Pledge> equipmentPledges(const GameData& data) {
    std::vector<Pledge> pledges;
    for (int index = 0; index < kEquipmentCount; ++index) {
        // Each level opens one more piece in every three: at level 2 the indexes 0, 1, 3 and 4
        // pass, while 2 and 5 do not.
        if (index % kPiecesPerFacility >= data.FacilityLv || data.facility_Array[index] != EQUIPMENT_FREE) continue;
        const loanStrt_ offer = loan_Mortgage_Price(Mortgage_Type(index));
        pledges.push_back({.kind = LOAN_EQUIPMENT, .collateral = index, .terms = termsOf(offer)});
    }
    return pledges;
}

std::vector<Pledge> creditPledges(const GameData& data) {
    if (Loan_Collateral_Check(data, data.CurrentSeason, LOAN_CREDIT)) return {};
    const auto count = [](const TitleList& titles) {
        return static_cast<int>(std::ranges::count_if(titles, [](int season) { return season >= 0; }));
    };
    const loanStrt_ offer = loan_Credit_Price(data.myTeamData(), count(data.Trophy_Array) + count(data.Cup_Array));
    return {{.kind = LOAN_CREDIT, .collateral = data.CurrentSeason, .terms = termsOf(offer)}};
}

} // namespace

int LoanTerms::received() const {
    // Widened first, because 30,000,000 times 95 is more than an int holds. Dividing last loses
    // only the final fraction: 1,010 gives 959.
    return static_cast<int>(int64_t{amount} * (100 - kBankFeePercent) / 100);
}

int LoanTerms::totalInterest() const {
    // Reckoned on the full amount, though the fee is held back from the payout.
    return scaled(amount, rate / 100.0f);
}

int LoanTerms::dailyInterest() const {
    // The remainder is dropped: 100 over 30 days makes 3 a day, so 90 in all.
    return days > 0 ? totalInterest() / days : 0;
}

std::vector<Pledge> pledgesOn(const GameData& data, LoanTab tab) {
    switch (tab) {
        case LOAN_TAB_PLAYERS: return playerPledges(data);
        case LOAN_TAB_TITLES: return titlePledges(data);
        case LOAN_TAB_EQUIPMENT: return equipmentPledges(data);
        case LOAN_TAB_CREDIT: break;
    }
    return creditPledges(data);
}

bool takeLoan(GameData& data, const Pledge& pledge) {
    const LoanTerms& terms = pledge.terms;
    if (terms.received() > kMaxMoney - data.MyGold) return false;
    // Booked before the gold is paid, so that a refusal leaves the purse as it was.
    if (!Save_Loan(data, terms.days, pledge.collateral, terms.received(), terms.dailyInterest(), pledge.kind)) {
        return false;
    }
    creditGold(data, terms.received());
    return true;
}

} // namespace mv::economy
