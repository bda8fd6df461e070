/*
 * Renders a score as a stereo track of exactly the score's length. The score is compiled to MIDI
 * once, and the same bytes are both timed and performed, so the two agree. The clock parses
 * everything in its constructor and multiplies beats by the tempo when asked.
 */
#include "Music.h"

#include <cmath>
#include <stdexcept>

namespace mv::sound {

namespace {

constexpr float kMusicLevel = -24; // dBFS RMS over the whole track, well under the effects

/// Reads just enough of a MIDI file, as abc2midi writes it, to tell how long it is.
class MidiClock {
public:
    explicit MidiClock(const std::string& midi) : m_bytes(midi) {
        m_position = kTrackCountAt;
        const int tracks = fixed(2);
        m_ticksPerBeat = fixed(2);
        for (int track = 0; track < tracks; ++track) readTrack();
    }

    double seconds() const {
        if (m_beats == 0) throw std::runtime_error("has no notes");
        return m_beats * m_secondsPerBeat;
    }

private:
    static constexpr int kTrackCountAt = 10;
    enum Status { NoteOn = 0x90, ProgramChange = 0xC0, ChannelPressure = 0xD0, Meta = 0xFF };
    static constexpr int kSetTempo = 0x51;

    // Big-endian: 01 E0 gives 480. Running off the end of the file throws, through at().
    int fixed(int size) {
        int value = 0;
        while (size-- > 0) value = value << 8 | static_cast<unsigned char>(m_bytes.at(m_position++));
        return value;
    }

    // Seven bits to a byte, with the top bit set on all but the last: 83 60 gives 3 * 128 + 96 =
    // 480.
    int variable() {
        for (int value = 0;;) {
            const int byte = fixed(1);
            value = value << 7 | (byte & 0x7F);
            if (byte < 0x80) return value;
        }
    }

    void readMeta() {
        const int type = fixed(1);
        const int size = variable();
        if (type == kSetTempo)
            m_secondsPerBeat = fixed(size) / 1e6;
        else
            m_position += size;
    }

    void readTrack() {
        m_position += 4; // "MTrk"
        const std::size_t size = fixed(4);
        double ticks = 0;
        bool hasNotes = false;
        for (const std::size_t end = m_position + size; m_position < end;) {
            ticks += variable();
            // Relies on every event carrying its own status byte. Masking below drops the channel
            // number.
            const int status = fixed(1);
            const int kind = status & 0xF0;
            hasNotes |= kind == NoteOn;
            if (status == Meta)
                readMeta();
            else
                m_position += kind == ProgramChange || kind == ChannelPressure ? 1 : 2;
        }
        // Rounded, because abc2midi ends each track a few ticks late.
        if (hasNotes) m_beats = std::lround(ticks / m_ticksPerBeat);
    }

    const std::string& m_bytes;
    std::size_t m_position = 0;
    int m_ticksPerBeat = 0;
    double m_secondsPerBeat = 0;
    long m_beats = 0;
};

} // namespace

Samples renderMusic(const std::string& score, const Studio& studio) {
    const std::string midi = studio.compile(score);
    const double seconds = MidiClock(midi).seconds();
    Samples samples = studio.perform(midi, 2);
    // Doubled because stereo holds two samples per frame.
    wrapRound(samples, 2 * framesIn(seconds));
    level(samples, kMusicLevel, samples.size());
    return samples;
}

} // namespace mv::sound
