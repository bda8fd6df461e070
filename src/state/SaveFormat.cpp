/*
 * Turns the game record into a fixed list of JSON files and back. The tables and the field
 * functions pair each key with the address of an int in a record; laidOut runs them once on a
 * scratch record and keeps only keys and offsets, which then serve for any record. encode and
 * decode both walk that list, so a field added to a table is written and read without further
 * code. The list of files is built on the first call of saveFiles and lives until the program
 * ends.
 */
#include "state/SaveFormat.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <json/writer.h>

#include "engine/Json.h"
#include "state/SaveChecks.h"

namespace mv {

namespace {

/// Marks the first file as that of a saved game.
constexpr int kSaveCheck = 58;

// Players 0 to 12 of a team go into its first file, the rest into its second. With another value,
// players would be looked for in a file that does not hold them in existing saves, and would read
// as 0.
constexpr int kPlayersInFirstTeamFile = 13;

// A key and a pointer to member, so that one table serves every record of its type.
template <typename Record>
struct Member {
    std::string_view name;
    int Record::*field;
};

// The strings are the keys in files already written, so their spelling has to stay, odd or not: a
// renamed key is missing from an old file and reads as 0.
constexpr Member<GameData> kCareerMembers[]{
    {"MyTeam", &GameData::MyTeam},
    {"MyBest", &GameData::MyBest},
    {"CurrentSeason", &GameData::CurrentSeason},
    {"CurrentSeasonType", &GameData::CurrentSeasonType},
    {"CurrentWeek", &GameData::CurrentWeek},
    {"CurrentDay", &GameData::CurrentDay},
    {"JudgeBuySig", &GameData::JudgeBuySig},
    {"seasonStartSig", &GameData::seasonStartSig},
    {"MyHeal", &GameData::MyHeal},
    {"FacilityLv", &GameData::FacilityLv},
    {"FacilityTime", &GameData::FacilityTime},
    {"StrghtWin", &GameData::StrghtWin},
    {"TrainCnt", &GameData::TrainCnt},
    {"Recuirt_Time", &GameData::Recuirt_Time},
    {"miniBest", &GameData::miniBest},
    {"WhichPostSeason", &GameData::WhichPostSeason},
    {"xp2x", &GameData::xp2x},
    {"xp2x_time", &GameData::xp2x_time},
    {"loseCnt", &GameData::loseCnt},
};

constexpr Member<GameData> kBankMembers[]{
    {"betSig", &GameData::betSig},           {"betMoney", &GameData::betMoney},
    {"betOdd", &GameData::betOdd},           {"betCnt", &GameData::betCnt},
    {"interestSig", &GameData::interestSig}, {"payoffSig", &GameData::payoffSig},
    {"fundpayment", &GameData::fundpayment}, {"salarySig", &GameData::salarySig},
    {"accountSig", &GameData::accountSig},
};

constexpr Member<teamStrt_> kTeamMembers[]{
    {"lv", &teamStrt_::lv},           {"Xp", &teamStrt_::Xp},           {"Time", &teamStrt_::Time},
    {"XpAdd", &teamStrt_::XpAdd},     {"WinCnt", &teamStrt_::WinCnt},   {"GameCnt", &teamStrt_::GameCnt},
    {"LoseCnt", &teamStrt_::LoseCnt}, {"DrawCnt", &teamStrt_::DrawCnt},
};

constexpr Member<vsStrt_> kDayMembers[]{
    {"Game1A", &vsStrt_::Game1A},   {"Game1B", &vsStrt_::Game1B},   {"Game1AR", &vsStrt_::Game1AR},
    {"Game1BR", &vsStrt_::Game1BR}, {"Game2A", &vsStrt_::Game2A},   {"Game2B", &vsStrt_::Game2B},
    {"Game2AR", &vsStrt_::Game2AR}, {"Game2BR", &vsStrt_::Game2BR},
};

constexpr Member<loanStrt_> kLoanMembers[]{
    {"offday", &loanStrt_::offday},     {"price", &loanStrt_::price},
    {"loantype", &loanStrt_::loantype}, {"interestday", &loanStrt_::interestday},
    {"interest", &loanStrt_::interest}, {"collateral", &loanStrt_::collateral},
};

constexpr Member<fundStrt_> kFundMembers[]{
    {"leftday", &fundStrt_::leftday},
    {"current_money", &fundStrt_::current_money},
    {"origin_money", &fundStrt_::origin_money},
};

/// Of a market offer or an entry of my collection only these and the stat levels are kept.
constexpr Member<PlayerStrt_> kSummaryMembers[]{
    {"name", &PlayerStrt_::name},
    {"lv", &PlayerStrt_::lv},
    {"total_game_cnt", &PlayerStrt_::total_game_cnt},
};

// Kept just for the players of the teams, on top of the summary.
constexpr Member<PlayerStrt_> kDetailMembers[]{
    {"lv_xp", &PlayerStrt_::lv_xp},
    {"lv_xp_add", &PlayerStrt_::lv_xp_add},
    {"condition", &PlayerStrt_::condition},
    {"arm_wounded", &PlayerStrt_::arm_wounded},
    {"leg_wounded", &PlayerStrt_::leg_wounded},
    {"back_wounded", &PlayerStrt_::back_wounded},
    {"season_out", &PlayerStrt_::season_out},
    {"BankPawn", &PlayerStrt_::BankPawn},
};

constexpr std::pair<std::string_view, StatCode> kStatNames[]{
    {"speed", STAT_SPEED}, {"pwr", STAT_POWER}, {"dodge", STAT_DODGE}, {"def", STAT_DEFENCE}, {"combo", STAT_COMBO},
};

constexpr std::pair<std::string_view, PlayerStrt_::History PlayerStrt_::*> kHistories[]{
    {"game_cnt", &PlayerStrt_::game_cnt}, {"hit_cnt", &PlayerStrt_::hit_cnt},     {"kill_cnt", &PlayerStrt_::kill_cnt},
    {"rhit_cnt", &PlayerStrt_::rhit_cnt}, {"rkill_cnt", &PlayerStrt_::rkill_cnt},
};

// An intermediate form: it owns its key, and its pointer leads into the one record that the list
// was made from. laidOut turns the pointer into an offset.
struct NamedField {
    std::string key;
    int* value;
};
using Fields = std::vector<NamedField>;

/// Each member under its name, between the prefix and the suffix.
template <typename Record, size_t Count>
void addMembers(Fields& fields, Record& record, const Member<Record> (&members)[Count], std::string_view prefix = "",
                std::string_view suffix = "") {
    for (const auto& [name, field] : members)
        fields.push_back({fmt::format("{}{}{}", prefix, name, suffix), &(record.*field)});
}

/// Each cell under the prefix and its index.
void addCells(Fields& fields, std::span<int> cells, std::string_view prefix, size_t firstIndex = 0) {
    // A later first index skips cells but does not renumber them: starting at 1, the first key
    // ends in 1 and cell 0 is not saved.
    for (size_t i = firstIndex; i < cells.size(); ++i) fields.push_back({fmt::format("{}{}", prefix, i), &cells[i]});
}

// The index comes last in these keys. For prefix "My_Players-" and index 3 they include
// "My_Players-name-3" and "My_Players-speed_lv-3".
void addPlayerSummary(Fields& fields, PlayerStrt_& player, std::string_view prefix, int index) {
    addMembers(fields, player, kSummaryMembers, prefix, fmt::format("-{}", index));
    for (const auto& [name, stat] : kStatNames) {
        fields.push_back({fmt::format("{}{}_lv-{}", prefix, name, index), &player.stat(stat).lv});
    }
}

Fields moneyFields(GameData& data) {
    return {{"MyGold", &data.MyGold}, {"MyJewel", &data.MyJewel}, {"requestedJewels", &data.requestedJewels}};
}

Fields careerFields(GameData& data) {
    Fields fields;
    addMembers(fields, data, kCareerMembers);
    for (const int team : kTeams) {
        addCells(fields, data.TeamHavePlayer[team], fmt::format("TeamHavePlayer{}-", team));
        addCells(fields, data.TeamSequenceArray[team], fmt::format("TeamSequenceArray{}-", team));
        addCells(fields, data.TeamHaveMercen[team], fmt::format("TeamHaveMercen{}-", team));
    }
    // Places in these two rankings count from 1, so cell 0 is left out of the file.
    addCells(fields, data.RegularRankingArray, "RegularRankingArray", 1);
    addCells(fields, data.StartRankingArray, "StartRankingArray", 1);
    addCells(fields, data.PostRankingArray, "PostRankingArray");
    addCells(fields, data.Trophy_Array, "Trophy_Array");
    addCells(fields, data.Cup_Array, "Cup_Array");
    return fields;
}

Fields teamAndMarketFields(GameData& data) {
    Fields fields{{"Market_Refresh", &data.Market_Refresh}};
    // The team number follows the member name directly, as in "TeamDataTeamlv2" for team 2.
    for (const int team : kTeams)
        addMembers(fields, data.TeamData[team], kTeamMembers, "TeamDataTeam", fmt::to_string(team));
    for (int i = 0; i < std::ssize(data.Market_Sell_Player); ++i) {
        addPlayerSummary(fields, data.Market_Sell_Player[i], "Market_Sell_Player-", i);
    }
    addCells(fields, data.Market_Sell_Weapon, "Market_Sell_Weapon-");
    for (int i = 0; i < kCharacterCount; ++i) addPlayerSummary(fields, data.My_Players[i], "My_Players-", i);
    return fields;
}

Fields bankFields(GameData& data) {
    Fields fields;
    addMembers(fields, data, kBankMembers);
    for (size_t i = 0; i < data.Loan_Array.size(); ++i) {
        addMembers(fields, data.Loan_Array[i], kLoanMembers, fmt::format("Loan_Array{}-", i));
    }
    for (size_t i = 0; i < data.my_Fund.size(); ++i) {
        addMembers(fields, data.my_Fund[i], kFundMembers, fmt::format("my_Fund{}-", i));
        for (int day = 0; day < kFundDays; ++day) {
            FundDay& report = data.my_Fund[i].report[day];
            // Three numbers end up in each key: "my_Fund0-report2-invest_money1" is cell 1 of day
            // 2 of fund 0.
            const std::string prefix = fmt::format("my_Fund{}-report{}-", i, day);
            addCells(fields, report.invest_money, prefix + "invest_money");
            addCells(fields, report.invest_team, prefix + "invest_team");
            addCells(fields, report.get_money, prefix + "get_money");
        }
    }
    addCells(fields, data.facility_Array, "facility_Array");
    return fields;
}

// The keys name the player's index but not the team, which only the file name tells. Histories put
// the index before the name, the other members after it: "TEAMPLAYER-4-game_cnt-0", but
// "TEAMPLAYER-speed_xp-4".
void addPlayer(Fields& fields, PlayerStrt_& player, int index) {
    constexpr std::string_view kPrefix = "TEAMPLAYER-";
    addPlayerSummary(fields, player, kPrefix, index);
    addMembers(fields, player, kDetailMembers, kPrefix, fmt::format("-{}", index));
    for (const auto& [name, stat] : kStatNames) {
        StatProgress& progress = player.stat(stat);
        fields.push_back({fmt::format("{}{}_xp-{}", kPrefix, name, index), &progress.xp});
        fields.push_back({fmt::format("{}{}_time-{}", kPrefix, name, index), &progress.time});
        fields.push_back({fmt::format("{}{}_xp_add-{}", kPrefix, name, index), &progress.xp_add});
    }
    for (const auto& [name, history] : kHistories) {
        addCells(fields, player.*history, fmt::format("{}{}-{}-", kPrefix, index, name));
    }
}

/// The keys are the same for every record, and formatting them would be most of the work of a load: each file works
/// them out once, with where in a record each value lies.
std::function<std::vector<SavedField>(GameData&)> laidOut(const std::function<Fields(GameData&)>& list) {
    struct Place {
        std::string key;
        std::ptrdiff_t offset;
    };
    // A scratch record, needed only to measure offsets; its values are not read, and it is freed
    // on return.
    const auto reference = std::make_unique<GameData>();
    const auto* start = reinterpret_cast<const std::byte*>(reference.get());
    // Shared, so that copies of the returned function use one list. The keys handed out in
    // SavedField are views into it and stay valid as long as some copy of the function lives.
    auto places = std::make_shared<std::vector<Place>>();
    for (NamedField& field : list(*reference)) {
        const std::ptrdiff_t offset = reinterpret_cast<const std::byte*>(field.value) - start;
        // An offset holds for other records only if the value lies inside GameData itself. A field
        // in separately allocated memory, such as an element of a vector, is caught here, while
        // the list of files is being built.
        if (offset < 0 || offset >= std::ptrdiff_t{sizeof(GameData)})
            throw std::logic_error("a saved field lies elsewhere");
        places->push_back({std::move(field.key), offset});
    }
    return [places](GameData& data) {
        std::vector<SavedField> fields;
        fields.reserve(places->size());
        auto* start = reinterpret_cast<std::byte*>(&data);
        for (const Place& place : *places) fields.push_back({place.key, reinterpret_cast<int*>(start + place.offset)});
        return fields;
    };
}

// One file for a whole schedule table. Week and day are positions in the table, both from 0, so a
// key reads "TrainGameInfoArrayGame1A2-3" for week 2, day 3.
template <typename Table>
SaveFile scheduleFile(std::string name, int step, Table GameData::*table, std::string_view prefix) {
    const auto list = [=](GameData& data) {
        Fields fields;
        for (size_t week = 0; week < (data.*table).size(); ++week) {
            for (int day = 0; day < kDaysPerWeek; ++day) {
                addMembers(fields, (data.*table)[week][day], kDayMembers, prefix, fmt::format("{}-{}", week, day));
            }
        }
        return fields;
    };
    return {std::move(name), step, 0, laidOut(list),
            [=](const GameData& data) { return isScheduleSound(data.*table); }};
}

// Half 1 takes the indices from 0 up to kPlayersInFirstTeamFile, half 2 those from there up to
// kPlayerRecords. Keys carry the index within the whole team, so the second file starts at 13, not
// 0.
SaveFile teamFile(int step, int team, int half) {
    const int first = half == 1 ? 0 : kPlayersInFirstTeamFile;
    const int end = half == 1 ? kPlayersInFirstTeamFile : kPlayerRecords;
    const auto list = [=](GameData& data) {
        Fields fields;
        for (int index = first; index < end; ++index) addPlayer(fields, data.TeamPlayer[team][index], index);
        return fields;
    };
    const auto isSound = [=](const GameData& data) {
        // Judges just the players of this file. A load checks each file right after decoding it,
        // when the other half may not have been read yet.
        return arePlayersSound(std::span(data.TeamPlayer[team]).subspan(first, end - first));
    };
    return {fmt::format("Team{}-{}.DAT", team, half), step, team, laidOut(list), isSound};
}

std::vector<SaveFile> listSaveFiles() {
    std::vector<SaveFile> files{
        {kMoneyFile, 0, 0, laidOut(moneyFields), [](const GameData&) { return true; }},
        {kFirstFile, 0, 0, laidOut(careerFields), isCareerSound},
        {"MV2.DAT", 1, 0, laidOut(teamAndMarketFields), areTeamsAndMarketSound},
        scheduleFile("MV3.DAT", 2, &GameData::TrainGameInfoArray, "TrainGameInfoArray"),
        scheduleFile("MV5.DAT", 3, &GameData::RegularPostGameInfoArray, "RegularPostGameInfoArray"),
        {"MV7.DAT", 4, 0, laidOut(bankFields), isBankSound},
    };
    for (const int team : kTeams) {
        // Worked out before the inner loop, so that both halves of a team share a step. The bank
        // has step 4, so the first team gets 5, the next 6. The last step must stay below
        // kSaveSteps, since SaveJob and LoadJob stop there and would pass over later files.
        const int step = files.back().step + 1;
        for (const int half : {1, 2}) files.push_back(teamFile(step, team, half));
    }
    return files;
}

bool isInteger(const Json::Value& value) {
    // isInt alone also accepts a real number with a whole value, such as 2.0, hence the test of
    // the type. It refuses numbers outside the range of int, so asInt cannot throw in decode.
    return value.type() != Json::realValue && value.isInt();
}

} // namespace

std::string SaveFile::encode(GameData& data) const {
    Json::Value document(Json::objectValue);
    // decode has no field for this member and ignores its value, though like all others it must be
    // an integer.
    if (name == kFirstFile) document["SaveCheck"] = kSaveCheck;
    for (const SavedField& field : fields(data)) document[std::string(field.key)] = *field.value;

    Json::StreamWriterBuilder style;
    style["indentation"] = "   ";
    return Json::writeString(style, document) + '\n';
}

bool SaveFile::decode(std::string_view text, GameData& data) const {
    const std::optional<Json::Value> document = parseJsonObject(text);
    // Every member is checked before the first value is stored, so a refused text leaves the
    // record as it was. Members with unknown keys are no reason to refuse.
    if (!document || !std::all_of(document->begin(), document->end(), isInteger)) return false;
    for (const SavedField& field : fields(data)) {
        // Missing members are set to 0 rather than skipped, so nothing from before the load
        // survives in a saved field. The text "{}" thus clears all fields of the file.
        const Json::Value* value = document->find(field.key.data(), field.key.data() + field.key.size());
        *field.value = value ? value->asInt() : 0;
    }
    return true;
}

std::span<const SaveFile> saveFiles() {
    // Built once, on first use. An exception from laidOut would surface here, and the next call
    // would try again.
    static const std::vector<SaveFile> files = listSaveFiles();
    return files;
}

} // namespace mv
