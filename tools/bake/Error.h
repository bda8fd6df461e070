#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace mv::bake {

/// Stops the bake, naming the file at fault and the reason.
class Error : public std::runtime_error {
public:
    Error(const std::filesystem::path& file, const std::string& reason)
        : std::runtime_error(file.string() + ": " + reason) {}
};

} // namespace mv::bake
