/*
 * Makes and encodes sound by running abc2midi, espeak-ng, sox and lame as child processes; perform
 * alone goes through playMidi instead. Data passes through files with fixed names in the scratch
 * folder. run starts a program and returns what it printed, and sox builds on run to bring back
 * raw mono floats. Since calls overwrite each other's files, one Studio must not serve two threads
 * at once.
 */
#include "Studio.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Band.h"
#include "engine/Files.h"

namespace mv::sound {

namespace {

constexpr double kRoomForEchoes = 1.5; // seconds

Words operator+(Words words, const Words& more) {
    words.insert(words.end(), more.begin(), more.end());
    return words;
}

Words rawMono() {
    return {"-t", "f32", "-r", std::to_string(kRate), "-c", "1"};
}

template <typename Range>
void store(const std::string& path, const Range& values) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(values.data()), values.size() * sizeof values[0]);
    // A failed open or write leaves the stream failed, and flush pushes out what is still
    // buffered, so this one check covers them all.
    if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

std::string load(const std::string& path) {
    if (auto contents = readFile(path)) return *std::move(contents);
    throw std::runtime_error("cannot read " + path);
}

} // namespace

// Splits at whitespace and knows no quotes: a path that may hold a space must join the command as
// a word of its own.
Words splitWords(const std::string& text) {
    std::istringstream in(text);
    return {std::istream_iterator<std::string>(in), {}};
}

Studio::Studio(std::filesystem::path soundFont, std::filesystem::path scratch)
    : m_soundFont(std::move(soundFont)), m_scratch(std::move(scratch)) {
    create_directories(m_scratch);
}

Studio::~Studio() {
    std::error_code ignored;
    // This overload reports a failed removal through the error code; an exception leaving the
    // destructor would end the program.
    remove_all(m_scratch, ignored);
}

std::string Studio::compile(const std::string& score) const {
    store(file("score.abc"), score);
    std::istringstream report(run({"abc2midi", file("score.abc"), "-o", file("score.mid")}));
    // run throws only on a bad exit status, so complaints from a program that ended normally are
    // looked for here.
    for (std::string line; std::getline(report, line);)
        if (line.starts_with("Error") || line.starts_with("Warning")) throw std::runtime_error(line);
    return load(file("score.mid"));
}

Samples Studio::perform(const std::string& midi, int channels) const {
    return playMidi(midi, m_soundFont, channels);
}

Samples Studio::speak(const std::string& voice, int pitch, int pace, const std::string& text) const {
    run({"espeak-ng", "-z", "-a", "60", "-v", "en-us+" + voice, "-p", std::to_string(pitch), "-s", std::to_string(pace),
         "-w", file("speech.wav"), text});
    return sox({file("speech.wav")}, "");
}

Samples Studio::synthesize(const std::string& arguments) const {
    return sox({"-r", std::to_string(kRate), "-n"}, "synth " + arguments);
}

Samples Studio::filter(Samples samples, const std::string& effects) const {
    // Adds 66150 zeros, so that an echo can ring on past the end of the sound.
    samples.resize(samples.size() + framesIn(kRoomForEchoes));
    store(file("in.f32"), samples);
    return sox(rawMono() + Words{file("in.f32")}, effects);
}

void Studio::encode(const Samples& samples, int channels, const std::filesystem::path& mp3) const {
    std::vector<std::int16_t> pcm;
    // Full scale becomes 32767, so samples must lie within -1 to 1.
    for (const float sample : samples) pcm.push_back(std::lround(sample * INT16_MAX));
    store(file("master.pcm"), pcm);
    // The header that lame writes tells decoders how much padding to drop: loops and tight effects depend on it.
    run(splitWords("lame --quiet --noreplaygain -r -s 44.1 --resample 44.1 -q 5") +
        splitWords(channels == 2 ? "-m j -b 192" : "-m m -b 128") + Words{file("master.pcm"), mp3});
}

std::string Studio::run(Words command) const {
    std::vector<char*> arguments;
    // The pointers lead into command, which must stay unchanged until the child has started. The
    // null below ends the list.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const std::string log = file("log");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    // Must follow the open, since it copies the descriptor that the open puts in place. Both
    // streams then share the log.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error("cannot start " + command[0] + ": " + std::strerror(error));

    int status = 0;
    // The status is also other than 0 when a signal killed the child. The log becomes the message.
    if (waitpid(child, &status, 0) != child || status != 0)
        throw std::runtime_error(command[0] + " failed: " + load(log));
    return load(log);
}

Samples Studio::sox(Words input, const std::string& effects) const {
    // -R: the same noise every time. -D: no dither.
    run(Words{"sox", "-R", "-D", "-V1"} + input + rawMono() + Words{file("out.f32")} + splitWords(effects));
    const std::string bytes = load(file("out.f32"));
    Samples samples(bytes.size() / sizeof(float));
    if (samples.empty()) throw std::runtime_error("makes no sound");
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

} // namespace mv::sound
