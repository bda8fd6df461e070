/*
 * Replaces a set of save files as one, using staged copies and a marker file that declares them
 * complete. A save calls begin, then stage for each file, then publish or abandon; the ticket ties
 * these calls together and shuts out a save that has been overtaken. Reads go through locate, so
 * they stay right while a move into place is unfinished.
 */
#include "state/SaveFolder.h"

#include <utility>

#include "engine/Log.h"
#include "state/SaveFormat.h"

namespace mv {

namespace {

constexpr char kStagedSuffix[] = ".new";
constexpr char kMarkerFile[] = "SAVE.READY";

constexpr char kVersionFile[] = "save-version.json";
constexpr char kVersionKey[] = "UPDATE";
constexpr int kCurrentVersion = 59;

std::optional<SaveFolder> openedFolder;

} // namespace

SaveFolder::SaveFolder(std::filesystem::path path, Disk& disk)
    : m_path(std::move(path)), m_disk(disk), m_settings(m_path / kVersionFile, disk) {
    if (!settle()) logError("Cannot tidy up the last save in {}", m_path.string());
}

bool SaveFolder::hasSave() const {
    return exists(kFirstFile);
}

bool SaveFolder::exists(const std::string& name) const {
    return m_disk.exists(locate(name));
}

std::optional<std::string> SaveFolder::read(const std::string& name) const {
    return m_disk.read(locate(name));
}

std::optional<int> SaveFolder::begin() {
    // Makes every earlier ticket stale, so later calls of an older save have no effect. The folder
    // counts as behind from here until a publish succeeds.
    ++m_ticket;
    m_behind = true;
    if (!m_disk.sync(m_path) || !settle()) return std::nullopt;
    return m_ticket;
}

bool SaveFolder::stage(int ticket, const std::string& name, std::string_view contents) {
    return ticket == m_ticket && m_disk.write(staged(name), contents);
}

bool SaveFolder::publish(int ticket) {
    if (ticket != m_ticket) return false;
    // The staged files must be on the disk before the marker, and the marker before the first of them moves.
    if (!m_disk.sync(m_path) || !m_disk.write(marker(), "") || !m_disk.sync(m_path)) return false;

    ++m_ticket;
    m_behind = false;
    settle(); // whatever it cannot move now is read where it lies, and moved later
    return true;
}

void SaveFolder::abandon(int ticket) {
    if (ticket != m_ticket) return;
    ++m_ticket;
    // The marker has to be gone from the disk first, or settle would move the staged files into
    // place instead of deleting them.
    if (m_disk.remove(marker()) && m_disk.sync(m_path)) settle();
}

bool SaveFolder::isCurrentVersion() const {
    return m_settings.integer(kVersionKey) == kCurrentVersion;
}

void SaveFolder::markCurrentVersion() {
    m_settings.setInteger(kVersionKey, kCurrentVersion);
}

std::filesystem::path SaveFolder::staged(const std::string& name) const {
    return m_path / (name + kStagedSuffix);
}

std::filesystem::path SaveFolder::marker() const {
    return m_path / kMarkerFile;
}

std::filesystem::path SaveFolder::locate(const std::string& name) const {
    // Under the marker, a file with no staged copy was either moved already or left out of the
    // save, so its plain name is the right one.
    return m_disk.exists(marker()) && m_disk.exists(staged(name)) ? staged(name) : m_path / name;
}

/// Leaves neither marker nor staged files behind: with the marker they are moved into place, without it deleted.
bool SaveFolder::settle() {
    const bool complete = m_disk.exists(marker());
    for (const SaveFile& file : saveFiles()) {
        const std::filesystem::path source = staged(file.name);
        if (!m_disk.exists(source)) continue;
        if (!(complete ? m_disk.rename(source, m_path / file.name) : m_disk.remove(source))) return false;
    }
    // The moves must reach the disk before the marker goes. Otherwise a crash could lose the
    // marker but keep staged files, which the next settle would delete.
    return !complete || (m_disk.sync(m_path) && m_disk.remove(marker()) && m_disk.sync(m_path));
}

void openSaveFolder(const std::filesystem::path& path) {
    openedFolder.emplace(path);
}

SaveFolder& saveFolder() {
    return openedFolder.value();
}

} // namespace mv
