/*
 * Puts file operations behind virtual methods that report failure in their results, and builds
 * replace out of write, rename, sync and remove, so an override of one of them takes effect inside
 * replace as well.
 */
#include "engine/Disk.h"

#include "engine/Files.h"

namespace mv {

namespace {

/// Our largest file has about 30 KB.
constexpr std::uintmax_t kLargestFile = 4 << 20;

} // namespace

bool Disk::exists(const Path& file) {
    std::error_code error;
    // An error other than absence, such as a forbidden folder, yields another type and so counts
    // as existing.
    return std::filesystem::status(file, error).type() != std::filesystem::file_type::not_found;
}

std::optional<std::string> Disk::read(const Path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    return error || size > kLargestFile ? std::nullopt : readFile(file);
}

bool Disk::write(const Path& file, std::string_view contents) {
    return writeFileDurably(file, contents);
}

bool Disk::rename(const Path& from, const Path& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    return !error;
}

bool Disk::remove(const Path& file) {
    std::error_code error;
    std::filesystem::remove(file, error);
    // Removing an absent file sets no error, so that returns true.
    return !error;
}

bool Disk::sync(const Path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return syncFolder(folder);
}

bool Disk::replace(const Path& file, std::string_view contents) {
    Path temporary = file;
    temporary += ".tmp";
    if (write(temporary, contents) && rename(temporary, file))
        return sync(file.has_parent_path() ? file.parent_path() : ".");
    remove(temporary);
    return false;
}

Disk& realDisk() {
    static Disk disk;
    return disk;
}

} // namespace mv
