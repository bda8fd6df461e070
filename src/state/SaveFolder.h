#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/Disk.h"
#include "engine/Settings.h"

namespace mv {

/// The folder that holds the saved game. Its files change all together or not at all: new contents are staged under
/// other names, a marker then declares them complete, and only after that do they replace the old files.
class SaveFolder {
public:
    /// Finishes a save that was cut off after its marker, and discards one that was cut off before.
    explicit SaveFolder(std::filesystem::path path, Disk& disk = realDisk());

    const std::filesystem::path& path() const { return m_path; }

    /// Whether there is a saved game, sound or damaged. Loading tells which.
    bool hasSave() const;

    bool exists(const std::string& name) const;
    std::optional<std::string> read(const std::string& name) const;

    /// Begins a save, abandoning any that is under way. Gives the ticket for its next steps; nothing on failure.
    std::optional<int> begin();
    bool stage(int ticket, const std::string& name, std::string_view contents);
    /// True once the staged files are the saved game. On false the old one is still whole.
    bool publish(int ticket);
    /// Clears away what a failed save has staged.
    void abandon(int ticket);

    /// Whether the last save went wrong, so that the files may be those of an earlier game.
    bool isBehind() const { return m_behind; }

    /// Saves of an older version may lack files.
    bool isCurrentVersion() const;
    void markCurrentVersion();

private:
    std::filesystem::path staged(const std::string& name) const;
    std::filesystem::path marker() const;
    std::filesystem::path locate(const std::string& name) const;
    bool settle();

    std::filesystem::path m_path;
    Disk& m_disk;
    Settings m_settings;
    int m_ticket = 0;
    bool m_behind = false;
};

/// The app names the folder once, at start-up.
void openSaveFolder(const std::filesystem::path& path);
SaveFolder& saveFolder();

} // namespace mv
