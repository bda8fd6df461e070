#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/Disk.h"

namespace mv {

/// Named integers that outlive the process, kept in one JSON file. A missing or damaged file holds nothing.
class Settings {
public:
    explicit Settings(std::filesystem::path file, Disk& disk = realDisk());

    int integer(std::string_view key, int fallback = 0) const;

    /// Writes through to the disk; false when that failed.
    bool setInteger(std::string_view key, int value);

private:
    std::filesystem::path m_file;
    Disk& m_disk;
    std::map<std::string, int, std::less<>> m_values;
    bool m_stored = true;
};

} // namespace mv
