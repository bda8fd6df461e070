#pragma once

#include <string_view>

namespace mv::drive {

class Session;

/// Runs the commands that README.md describes. A `Failure` names the line.
void runScript(Session& session, std::string_view script);

} // namespace mv::drive
