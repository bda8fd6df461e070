#include "engine/Log.h"

#include <cstdio>
#include <cstdlib>

namespace mv {

namespace {
bool verboseLog = std::getenv("MORVANTLE_LOG") != nullptr;
}

void setVerboseLog(bool verbose) {
    verboseLog = verbose;
}

bool isLogVerbose() {
    return verboseLog;
}

void writeLogLine(std::string_view line) {
    std::fprintf(stderr, "morvantle: %.*s\n", static_cast<int>(line.size()), line.data());
}

} // namespace mv
