#pragma once

#include <filesystem>
#include <string>

#include "Samples.h"

namespace mv::sound {

/// A MIDI file played on the sound font, with all that rings on after it. Mono is dry, stereo has a room.
/// Each thread keeps the first font that it is given.
Samples playMidi(const std::string& midi, const std::filesystem::path& soundFont, int channels);

} // namespace mv::sound
