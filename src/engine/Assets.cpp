/*
 * Finds the folder of the assets, builds paths into it and collects the names of assets that were
 * not there. The search runs at the first use of the folder, and its result is kept until
 * `setAssetFolder` replaces it. Reports gather in one shared set until `takeMissingAssets` empties
 * it.
 */
#include "engine/Assets.h"

#include <filesystem>
#include <set>
#include <utility>

#include <dlfcn.h>
#include <link.h>

#include "engine/Log.h"

namespace mv {

namespace {

namespace fs = std::filesystem;

std::set<std::string> missingAssets;

/// The file that this code was loaded from: the JNI library, or else the program.
fs::path ownFile() {
    Dl_info info{};
    link_map* module = nullptr;
    // The address of a variable in this module leads to the module's own link map. The main
    // program has an empty name there, so its path comes from `/proc/self/exe`.
    dladdr1(&missingAssets, &info, reinterpret_cast<void**>(&module), RTLD_DL_LINKMAP);
    std::error_code error;
    return fs::canonical(module && *module->l_name ? module->l_name : "/proc/self/exe", error);
}

std::string findAssetFolder() {
    const fs::path home = ownFile().parent_path();
    // The first folder that exists wins. For a program in `/usr/bin` the second place becomes
    // `/usr/share/morvantle`.
    for (const char* place : {"assets", "../share/morvantle", "../../share/morvantle"}) {
        std::error_code error;
        if (fs::is_directory(home / place, error)) return (home / place).lexically_normal();
    }
    return {};
}

std::string& folder() {
    static std::string found = findAssetFolder();
    return found;
}

} // namespace

const std::string& assetFolder() {
    return folder();
}

void setAssetFolder(std::string path) {
    folder() = std::move(path);
}

std::string assetPath(std::string_view name) {
    return fmt::format("{}/{}", folder(), name);
}

void reportMissing(std::string_view kind, std::string_view name) {
    const auto [entry, isNew] = missingAssets.insert(fmt::format("{} \"{}\"", kind, name));
    // Only a new entry is logged; once the set has been taken, the same name is logged again.
    if (isNew) logError("missing {}", *entry);
}

std::vector<std::string> takeMissingAssets() {
    const auto taken = std::exchange(missingAssets, {});
    return {taken.begin(), taken.end()};
}

} // namespace mv
