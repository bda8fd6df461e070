/*
 * Turns the number of a pledged thing into its picture, name and scale, with equipment reduced to
 * a zero-based piece number that yields both its picture and its facility.
 */
#include "notices/Collateral.h"

#include "state/Characters.h"
#include "state/Loans.h"
#include "state/Names.h"

namespace mv::notices {

namespace {

constexpr int kPiecesPerFacility = 3;

/// An index that names nothing counts as the last piece, as it does for the bank.
int validIndex(int index) {
    return Mortgage_Type(index) - TRAIN_SPEED_1;
}

} // namespace

Name equipmentPicture(int index) {
    const int piece = validIndex(index);
    // Piece 7 is the second of the third facility: 7 / 3 + 1 = 3 and 7 % 3 + 1 = 2 give
    // mm-train-3-2.png.
    return Name("mm-train-{}-{}.png", piece / kPiecesPerFacility + 1, piece % kPiecesPerFacility + 1);
}

std::string_view facilityName(int index) {
    constexpr std::string_view kNames[] = {"SPEED", "POWER", "HELTH", "DODGE", "COMBO", "TOTAL"};
    // Six names of three pieces each cover pieces 0 to 17; a higher one would read past the table.
    return kNames[validIndex(index) / kPiecesPerFacility];
}

CollateralLook collateralLook(int item, int team) {
    if (item == LOAN_CREDIT) return {.name = "CREDIT"};
    if (item == LOAN_TROPHY) return {"tu-tophy.png", "CHAMPOIN", 0.1f};
    if (item == LOAN_CUP) return {"tu-cup.png", "WINNER", 0.1f};
    if (isCharacter(item)) return {What_HeadName(item, team), std::string(Get_Player_String_Name(team, item))};
    return {std::string(std::string_view(equipmentPicture(item))), std::string(facilityName(item))};
}

} // namespace mv::notices
