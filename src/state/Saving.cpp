#include "state/Saving.h"

#include <algorithm>

#include "engine/Log.h"
#include "state/SaveFormat.h"

namespace mv {

namespace {

/// Refuses what could not be loaded again: better an old save than a useless one.
bool stageFile(SaveFolder& folder, int ticket, const SaveFile& file, GameData& data) {
    if (!file.isSound(data)) {
        logError("Not saving: a value of {} is out of range", file.name);
        return false;
    }
    if (folder.stage(ticket, file.name, file.encode(data))) return true;
    logError("Cannot write {} in {}", file.name, folder.path().string());
    return false;
}

void copySavedFields(GameData& from, GameData& to) {
    for (const SaveFile& file : saveFiles()) {
        const std::vector<SavedField> sources = file.fields(from);
        const std::vector<SavedField> targets = file.fields(to);
        for (size_t i = 0; i < sources.size(); ++i) *targets[i].value = *sources[i].value;
    }
}

} // namespace

SaveJob::SaveJob(SaveFolder& folder, const GameData& data, std::vector<std::string> only)
    : m_folder(folder), m_snapshot(std::make_unique<GameData>(data)) {
    // A few files on their own must not join those of another game.
    if (folder.hasSave() && !folder.isBehind()) m_only = std::move(only);
    m_ticket = folder.begin();
    if (!m_ticket) logError("Cannot save in {}", folder.path().string());
}

void SaveJob::step() {
    if (m_step == kSaveSteps) return;
    for (const SaveFile& file : saveFiles()) {
        const bool wanted = file.step == m_step && (m_only.empty() || std::ranges::count(m_only, file.name) > 0);
        if (wanted && m_ticket && !stageFile(m_folder, *m_ticket, file, *m_snapshot)) giveUp();
    }
    ++m_step;
}

bool SaveJob::finish() {
    while (m_step < kSaveSteps) step();
    if (m_published || !m_ticket) return m_published;

    m_published = m_folder.publish(*m_ticket);
    if (!m_published) {
        logError("Cannot complete the save in {}", m_folder.path().string());
        giveUp();
    } else if (m_only.empty()) {
        m_folder.markCurrentVersion();
    }
    return m_published;
}

void SaveJob::giveUp() {
    m_folder.abandon(*m_ticket);
    m_ticket.reset();
}

bool loadFile(const SaveFolder& folder, const SaveFile& file, GameData& data) {
    const bool excused = !folder.isCurrentVersion() && !folder.exists(file.name);
    const std::optional<std::string> text = excused ? "{}" : folder.read(file.name);
    return text && file.decode(*text, data) && file.isSound(data);
}

LoadJob::LoadJob(SaveFolder& folder) : m_folder(folder), m_loaded(std::make_unique<GameData>()) {}

void LoadJob::step() {
    if (m_step == kSaveSteps) return;
    for (const SaveFile& file : saveFiles()) {
        if (file.step != m_step || !m_damagedFile.empty() || loadFile(m_folder, file, *m_loaded)) continue;
        m_damagedFile = file.name;
        logError("The saved game is damaged: {}", (m_folder.path() / file.name).string());
    }
    ++m_step;
}

bool LoadJob::finish(GameData& data) {
    while (m_step < kSaveSteps) step();
    if (!m_damagedFile.empty()) return false;

    copySavedFields(*m_loaded, data);
    data.loadedSig = 1;
    data.TodaySpecial = 0;
    data.overdueWarning.reset();
    // A bet in a save is settled already, paid or lost: the save on the way into a watched game holds none. Left
    // standing, it would lead to its payout screen once more.
    data.betSig = data.betMoney = data.betOdd = 0;

    if (!m_folder.isCurrentVersion()) {
        data.loseCnt = 0;
        // Every file, as from now on none may be missing. If it fails, the next load tries again.
        static_cast<void>(saveGame(m_folder, data));
    }
    return true;
}

bool saveGame(SaveFolder& folder, const GameData& data) {
    return SaveJob(folder, data).finish();
}

bool saveFile_Money(SaveFolder& folder, const GameData& data) {
    return SaveJob(folder, data, {kMoneyFile}).finish();
}

bool saveFile_1(SaveFolder& folder, const GameData& data) {
    return SaveJob(folder, data, {kMoneyFile, kFirstFile}).finish();
}

} // namespace mv
