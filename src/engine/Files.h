#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace mv {

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

/// Writes the file and waits until the disk has it.
bool writeFileDurably(const std::filesystem::path& path, std::string_view contents);

/// Makes renames and removals in the folder survive a power cut.
bool syncFolder(const std::filesystem::path& folder);

/// Replaces the file so that, whatever happens, it holds either its old contents or the new ones.
bool replaceFile(const std::filesystem::path& path, std::string_view contents);

/// Tools that play whole seasons in seconds turn the waiting for the disk off.
void setDiskSync(bool enabled);

} // namespace mv
