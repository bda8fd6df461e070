#pragma once

#include <string>

namespace mv {

/// What the program found out about the machine before it started the game.
struct Device {
    std::string language = "en"; ///< a two-letter code
    std::string writableFolder;

    bool isKorean() const { return language == "ko"; }
};

inline Device& device() {
    static Device instance;
    return instance;
}

} // namespace mv
