#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Samples.h"

namespace mv::sound {

using Words = std::vector<std::string>;

Words splitWords(const std::string& text);

/// The outside programs that make and encode sound. Each call throws with the program's own complaint.
class Studio {
public:
    /// `scratch` is a folder for this studio alone; it goes when the studio does.
    Studio(std::filesystem::path soundFont, std::filesystem::path scratch);
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;
    ~Studio();

    /// The MIDI file of an ABC score. A warning, such as a bar of the wrong length, counts as an error.
    std::string compile(const std::string& score) const;

    /// `playMidi` on this studio's sound font.
    Samples perform(const std::string& midi, int channels) const;

    /// `pitch` is 0 to 99, `pace` in words a minute.
    Samples speak(const std::string& voice, int pitch, int pace, const std::string& text) const;

    /// `arguments` are those of sox's synth effect.
    Samples synthesize(const std::string& arguments) const;

    /// Mono samples through a chain of sox effects.
    Samples filter(Samples samples, const std::string& effects) const;

    void encode(const Samples& samples, int channels, const std::filesystem::path& mp3) const;

private:
    std::string run(Words command) const;
    Samples sox(Words input, const std::string& effects) const;
    std::string file(const char* name) const { return m_scratch / name; }

    std::filesystem::path m_soundFont;
    std::filesystem::path m_scratch;
};

} // namespace mv::sound
