#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/Disk.h"

namespace mv::fuzz {

/// A disk in memory: a folder of files and nothing else.
class MemoryDisk : public Disk {
public:
    std::map<Path, std::string> files;

    bool exists(const Path& file) override;
    std::optional<std::string> read(const Path& file) override;
    bool write(const Path& file, std::string_view contents) override;
    bool rename(const Path& from, const Path& to) override;
    bool remove(const Path& file) override;
    bool sync(const Path&) override { return true; }
};

/// A promise of the loader that did not hold.
struct Broken : std::logic_error {
    using std::logic_error::logic_error;
};

/// The save folder that the text describes: files one after another, each after a line "--- NAME".
/// Names other than plain file names are left out.
std::map<std::string, std::string> unpack(std::string_view text);
std::string pack(const std::map<std::string, std::string>& files);

/// Loads the folder as the game does, with its version setting and achievements, and throws `Broken` unless a
/// damaged save was refused with the name of its file and left as it was, or a sound one saves and loads again to
/// the same record and plays a day. A folder of one save file loads that file alone into a new game.
void checkLoad(const std::map<std::string, std::string>& folder);

} // namespace mv::fuzz
