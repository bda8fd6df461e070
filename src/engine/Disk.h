#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace mv {

/// The file operations that saving is made of, so that tests can let each one fail in turn.
/// The class itself works on the real disk.
class Disk {
public:
    using Path = std::filesystem::path;

    virtual ~Disk() = default;

    /// False only when the file is known not to be there.
    virtual bool exists(const Path& file);
    /// Nothing for a file that is unreadable, or far too large to be one of ours.
    virtual std::optional<std::string> read(const Path& file);
    virtual bool write(const Path& file, std::string_view contents);
    virtual bool rename(const Path& from, const Path& to);
    /// True when the file is gone afterwards.
    virtual bool remove(const Path& file);
    /// Creates the folder if need be, and makes the changes to its list of files last.
    virtual bool sync(const Path& folder);

    /// Replaces the file so that, whatever happens, it holds either its old contents or the new ones.
    bool replace(const Path& file, std::string_view contents);
};

Disk& realDisk();

} // namespace mv
