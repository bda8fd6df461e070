/*
 * Reads and writes whole files through POSIX descriptors, and replaces a file by way of a
 * temporary one. The order in replaceFile carries its guarantee: the new contents are synced
 * first, then renamed over the old name, then the folder is synced so that the rename itself
 * lasts.
 */
#include "engine/Files.h"

#include <array>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace mv {

namespace {

bool diskSync = true;

// Owns one open descriptor and closes it at the end of its scope; copying is deleted because two
// owners would close the same number twice.
class Descriptor {
public:
    Descriptor(const std::filesystem::path& path, int flags) : m_fd(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen()) ::close(m_fd);
    }

    bool isOpen() const { return m_fd >= 0; }
    int get() const { return m_fd; }

    // Some file systems cannot sync at all; that is no reason to fail a save.
    bool sync() const { return !diskSync || ::fsync(m_fd) == 0 || errno == EINVAL; }

private:
    int m_fd;
};

} // namespace

std::optional<std::string> readFile(const std::filesystem::path& path) {
    const Descriptor file(path, O_RDONLY);
    if (!file.isOpen()) return std::nullopt;

    std::string contents;
    std::array<char, 16384> buffer;
    while (true) {
        const ssize_t count = ::read(file.get(), buffer.data(), buffer.size());
        if (count == 0) return contents;
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) contents.append(buffer.data(), count);
    }
}

bool writeFileDurably(const std::filesystem::path& path, std::string_view contents) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.isOpen()) return false;

    while (!contents.empty()) {
        const ssize_t count = ::write(file.get(), contents.data(), contents.size());
        if (count < 0 && errno != EINTR) return false;
        // One write may take only a part: of 100 bytes with 60 accepted, the loop goes on with the
        // last 40.
        if (count > 0) contents.remove_prefix(count);
    }
    return file.sync();
}

bool syncFolder(const std::filesystem::path& folder) {
    const Descriptor directory(folder, O_RDONLY | O_DIRECTORY);
    return directory.isOpen() && directory.sync();
}

bool replaceFile(const std::filesystem::path& path, std::string_view contents) {
    std::filesystem::path temporary = path;
    // A name in the same folder, since a rename cannot cross file systems.
    temporary += ".tmp";

    std::error_code error;
    if (writeFileDurably(temporary, contents)) {
        std::filesystem::rename(temporary, path, error);
        // False from here means that the new contents are in place but may not survive a power
        // cut.
        if (!error) return syncFolder(path.has_parent_path() ? path.parent_path() : ".");
    }
    std::filesystem::remove(temporary, error);
    return false;
}

void setDiskSync(bool enabled) {
    diskSync = enabled;
}

} // namespace mv
