/*
 * Writes prefixed lines to standard error; the environment is read once, during static
 * initialisation.
 */
#include "engine/Log.h"

#include <cstdio>
#include <cstdlib>

namespace mv {

namespace {
const bool verboseLog = std::getenv("MORVANTLE_LOG") != nullptr;
}

bool isLogVerbose() {
    return verboseLog;
}

void writeLogLine(std::string_view line) {
    std::fprintf(stderr, "morvantle: %.*s\n", static_cast<int>(line.size()), line.data());
}

} // namespace mv
