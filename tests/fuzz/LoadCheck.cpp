/*
 * Feeds a folder of save files, held in memory, to the loading code and throws Broken when a rule
 * is violated. unpack and pack turn such a folder into one text and back, and checkLoad puts it on
 * a MemoryDisk and tries to load it. Refusing a save is a valid outcome, provided the damaged file
 * is named and the disk stays as it was. A save that is accepted must survive saving and loading
 * again with equal values, and the game must then get through a day.
 */
#include "fuzz/LoadCheck.h"

#include <algorithm>

#include "host/ScriptedHost.h"
#include "host/desktop/DesktopHost.h"
#include "state/Booking.h"
#include "state/NewGame.h"
#include "state/SaveFormat.h"
#include "state/Saving.h"

namespace mv::fuzz {

namespace {

constexpr std::string_view kHeader = "--- ";
const Disk::Path kFolder = "/save";

// Slashes and the two dot names are refused, so a name always stands directly inside the folder.
// The cast is needed because isalnum is undefined for negative char values.
bool isPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.size() < 64 && std::ranges::all_of(name, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_';
    });
}

// Lists the saved fields of all files in a fixed order, so two games can be compared by what a
// save keeps and nothing else.
std::vector<int> savedValues(GameData& data) {
    std::vector<int> values;
    for (const SaveFile& file : saveFiles()) {
        for (const SavedField& field : file.fields(data)) values.push_back(*field.value);
    }
    return values;
}

void require(bool holds, std::string_view what) {
    if (!holds) throw Broken(std::string(what));
}

} // namespace

bool MemoryDisk::exists(const Path& file) {
    return files.contains(file);
}

std::optional<std::string> MemoryDisk::read(const Path& file) {
    const auto found = files.find(file);
    if (found == files.end()) return std::nullopt;
    return found->second;
}

bool MemoryDisk::write(const Path& file, std::string_view contents) {
    files[file] = contents;
    return true;
}

bool MemoryDisk::rename(const Path& from, const Path& to) {
    const auto found = files.find(from);
    if (found == files.end()) return false;
    // Moved out and erased before the target is written, so renaming a file to its own name keeps
    // its contents. An existing target is replaced.
    std::string contents = std::move(found->second);
    files.erase(found);
    files[to] = std::move(contents);
    return true;
}

bool MemoryDisk::remove(const Path& file) {
    // Removing a file that does not exist also counts as success.
    files.erase(file);
    return true;
}

// "--- a\nx\n--- b\ny" gives a = "x" and b = "y": the line break before a header belongs to the
// header. Text without a leading header gives an empty folder. An entry with an unusable name is
// skipped along with its contents, and a repeated name keeps the last contents.
std::map<std::string, std::string> unpack(std::string_view text) {
    std::map<std::string, std::string> folder;
    if (!text.starts_with(kHeader)) return folder;
    const std::string separator = "\n" + std::string(kHeader);
    text.remove_prefix(kHeader.size());
    while (true) {
        // find gives npos when there is no further match, and min turns that into the end of the
        // text, so a last entry without a line break still works.
        const size_t nameEnd = std::min(text.find('\n'), text.size());
        const std::string_view name = text.substr(0, nameEnd);
        text.remove_prefix(std::min(nameEnd + 1, text.size()));
        const size_t end = std::min(text.find(separator), text.size());
        if (isPlainName(name)) folder[std::string(name)] = text.substr(0, end);
        if (end == text.size()) return folder;
        text.remove_prefix(end + separator.size());
    }
}

// The reverse of unpack, as long as the names are plain and no contents hold a line break followed
// by the header mark, which would be read as a new entry.
std::string pack(const std::map<std::string, std::string>& files) {
    std::string text;
    for (const auto& [name, contents] : files) {
        if (!text.empty()) text += '\n';
        text += std::string(kHeader) + name + '\n' + contents;
    }
    return text;
}

/// A lone save file goes into a new game of its own. Any file that passes must be playable in any game.
void checkOneFile(SaveFolder& saves, const SaveFile& file) {
    // Built once with a fixed seed and copied for each check, so the same input gives the same
    // result each time.
    static const GameData kNewGame = [] {
        GameData data;
        Random random(1);
        Init_GameData(data);
        Set_Fst_Data(data, random, 3);
        return data;
    }();
    GameData data = kNewGame;
    if (!loadFile(saves, file, data)) return;
    // Decoding into a fresh game, not into data itself, shows that the encoded text alone carries
    // the values.
    GameData again = kNewGame;
    require(file.decode(file.encode(data), again), "a loaded file could not be read back");
    require(savedValues(again) == savedValues(data), "a file came back different from its save");

    ScriptedHost host;
    Random random(1);
    skipDay(data, random, host);
}

void checkLoad(const std::map<std::string, std::string>& folder) {
    MemoryDisk disk;
    for (const auto& [name, contents] : folder) disk.files[kFolder / name] = contents;

    SaveFolder saves(kFolder, disk);
    if (folder.size() == 1) {
        const auto file = std::ranges::find(saveFiles(), folder.begin()->first, &SaveFile::name);
        if (file != saveFiles().end()) return checkOneFile(saves, *file);
    }
    static_cast<void>(saves.hasSave());
    // Copied after hasSave, so only changes made from here on count against a refused load.
    const std::map<Disk::Path, std::string> before = disk.files;

    GameData data;
    LoadJob load(saves);
    if (!load.finish(data)) {
        require(!load.damagedFile().empty(), "a save was refused without naming a file");
        require(disk.files == before, "a refused save was changed");
    } else {
        // Taken before saving, so a value that saveGame itself alters would show up in the
        // comparison below.
        const std::vector<int> loaded = savedValues(data);
        require(saveGame(saves, data), "a loaded game could not be saved");
        GameData again;
        require(LoadJob(saves).finish(again), "a saved game could not be loaded");
        require(savedValues(again) == loaded, "a game came back different from its save");

        ScriptedHost host;
        Random random(1);
        skipDay(again, random, host);
    }

    // Runs whether the save was accepted or refused, on the disk as the steps above left it.
    DesktopHost desktop(kFolder, disk);
    desktop.sendScore(1);
}

} // namespace mv::fuzz
