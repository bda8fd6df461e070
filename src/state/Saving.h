#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "state/GameData.h"
#include "state/SaveFolder.h"

namespace mv {

/// Saving and loading each take this many steps, so that a scene can spread them over its frames.
inline constexpr int kSaveSteps = 13;

/// Saves the record as it was when the job was made. Until `finish` the old save stays as it is.
class SaveJob {
public:
    /// With names in `only`, just those files are written.
    SaveJob(SaveFolder& folder, const GameData& data, std::vector<std::string> only = {});

    /// Writes the next file or two; does nothing once all are written.
    void step();
    /// Runs the remaining steps and publishes the save. False when it failed; the old save is then kept.
    [[nodiscard]] bool finish();

private:
    void giveUp();

    SaveFolder& m_folder;
    std::unique_ptr<GameData> m_snapshot;
    std::vector<std::string> m_only;
    std::optional<int> m_ticket; ///< gone after a failure
    int m_step = 0;
    bool m_published = false;
};

/// Reads the saved game. Nothing changes, in the record or on the disk, unless every file is sound.
class LoadJob {
public:
    explicit LoadJob(SaveFolder& folder);

    /// Reads the next file or two; does nothing once all are read.
    void step();
    /// Runs the remaining steps and, if all is well, fills the record and sets its `loadedSig`. A bet left in the
    /// save is void, and a save of an older version is brought up to date.
    [[nodiscard]] bool finish(GameData& data);

    /// After a failure: the name of the file at fault.
    const std::string& damagedFile() const { return m_damagedFile; }

private:
    SaveFolder& m_folder;
    std::unique_ptr<GameData> m_loaded;
    std::string m_damagedFile;
    int m_step = 0;
};

struct SaveFile;

/// Reads one file into the record. False, with the record part filled, when the file is damaged or missing.
[[nodiscard]] bool loadFile(const SaveFolder& folder, const SaveFile& file, GameData& data);

/// Every file, at once.
[[nodiscard]] bool saveGame(SaveFolder& folder, const GameData& data);
/// Only gold and jewels.
[[nodiscard]] bool saveFile_Money(SaveFolder& folder, const GameData& data);
/// Only the money and the first file: calendar, rosters, rankings and titles.
[[nodiscard]] bool saveFile_1(SaveFolder& folder, const GameData& data);

} // namespace mv
