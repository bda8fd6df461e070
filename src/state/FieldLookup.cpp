/*
 * Finds an integer of GameData by name, first in a table of members and then among the keys of the
 * save files. The result is a pointer, so a tool can write through it as well as read.
 */
#include "state/FieldLookup.h"

#include <utility>

#include "state/SaveFormat.h"

namespace mv {

namespace {

// Pointers to members fit whichever record is passed in. A member that has no save key can be
// found only if it is listed here.
constexpr std::pair<std::string_view, int GameData::*> kUnsavedMembers[]{
    {"textLanguage", &GameData::textLanguage},
    {"TodaySpecial", &GameData::TodaySpecial},
    {"R2B2Sig", &GameData::R2B2Sig},
    {"MarketNew", &GameData::MarketNew},
    {"NextScene", &GameData::NextScene},
    {"PrevScene", &GameData::PrevScene},
    {"tutorialStage", &GameData::tutorialStage},
    {"loadedSig", &GameData::loadedSig},
    {"TrainPlayerId", &GameData::TrainPlayerId},
    {"miniScore", &GameData::miniScore},
    {"betTag", &GameData::betTag},
    {"LoanTab", &GameData::LoanTab},
    {"GameKind", &GameData::GameKind},
    {"GameNo", &GameData::GameNo},
    {"MySide", &GameData::MySide},
    {"CurrentEnemy", &GameData::CurrentEnemy},
    {"watchSig", &GameData::watchSig},
    {"WatchTeam", &GameData::WatchTeam},
    {"postGameSig", &GameData::postGameSig},
    {"brawlSig", &GameData::brawlSig},
    {"pauseSig", &GameData::pauseSig},
    {"eventSkill", &GameData::eventSkill},
    {"enemy_lv", &GameData::enemy_lv},
    {"GameResult", &GameData::GameResult},
    {"ResultStar", &GameData::ResultStar},
    {"MyScore", &GameData::MyScore},
    {"MyExtraGold", &GameData::MyExtraGold},
    {"MyExtraJewel", &GameData::MyExtraJewel},
    {"MyExtraScore", &GameData::MyExtraScore},
};

} // namespace

int* findField(GameData& data, std::string_view name) {
    for (const auto& [memberName, member] : kUnsavedMembers) {
        if (memberName == name) return &(data.*member);
    }

    int team = data.MyTeam;
    // "3:TEAMPLAYER-lv-0" sets team 3 and leaves "TEAMPLAYER-lv-0". The table above has already
    // been compared with the prefix on, so "3:miniScore" matches nothing there.
    if (name.size() > 2 && name[1] == ':') {
        team = name[0] - '0';
        name.remove_prefix(2);
    }
    for (const SaveFile& file : saveFiles()) {
        // Files marked 0 belong to no single team and are searched whichever team was asked for.
        if (file.team != 0 && file.team != team) continue;
        for (const SavedField& field : file.fields(data)) {
            if (field.key == name) return field.value;
        }
    }
    return nullptr;
}

} // namespace mv
