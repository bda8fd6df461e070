#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "state/GameData.h"

namespace mv {

inline constexpr char kMoneyFile[] = "MVM.DAT";
inline constexpr char kFirstFile[] = "MV1.DAT";

/// One member of a save file and where it lives in the record. The key lasts as long as the program.
struct SavedField {
    std::string_view key;
    int* value;
};

/// A save file: one JSON object whose members are all integers. Writer and reader walk the same list of fields.
struct SaveFile {
    std::string name;
    int step;     ///< of a save or a load
    int team = 0; ///< whose players it holds, if any
    std::function<std::vector<SavedField>(GameData&)> fields;
    /// Whether every value of the file that serves as an index or a divisor is in its range.
    std::function<bool(const GameData&)> isSound;

    std::string encode(GameData& data) const;
    /// False for a text that is not an object of integers. A missing member reads as 0.
    bool decode(std::string_view text, GameData& data) const;
};

/// In the order of their steps.
std::span<const SaveFile> saveFiles();

} // namespace mv
