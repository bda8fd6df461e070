#pragma once

#include <string>

#include "Studio.h"

namespace mv::sound {

/// One turn of an ABC score's loop, in stereo and levelled. The score keeps one tempo and ends on a beat.
Samples renderMusic(const std::string& score, const Studio& studio);

} // namespace mv::sound
