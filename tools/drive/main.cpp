/*
 * Plays a script, from a file or standard input, in a drive session and turns the outcome into the
 * exit status. Options are parsed first, then the size is checked and the script read whole, so a
 * bad size or an unreadable file ends the run before a session is built. Standard exceptions from
 * each of these steps meet in one handler in main, which logs them and returns 1.
 */
#include <iostream>
#include <iterator>

#include <CLI/CLI.hpp>

#include "drive/Session.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace {

std::string readScript(const std::string& file) {
    // Stream buffer iterators keep spaces and line breaks, which formatted extraction would skip.
    if (file == "-") return {std::istreambuf_iterator<char>(std::cin), {}};
    if (auto text = mv::readFile(file)) return *text;
    throw std::runtime_error("cannot read " + file);
}

/// With a picture of the screen at the moment of a failure, which usually tells the rest.
void play(const mv::drive::Options& options, const std::string& script) {
    mv::drive::Session session(options);
    try {
        session.run(script);
        if (const mv::drive::FrameRecorder* recorder = session.recorder()) std::cout << recorder->report();
    } catch (const mv::drive::Failure&) {
        // Takes the picture only when the folder differs from the default, then passes the failure
        // on to main.
        if (options.shotFolder != mv::drive::Options{}.shotFolder) session.shot("failure.png");
        throw;
    }
}

} // namespace

int main(int argc, char** argv) {
    mv::drive::Options options;
    std::string size = "960x640";
    std::string script;

    CLI::App commandLine("Plays Morvantle from a script, without a display.", "morvantle-drive");
    commandLine.add_option("--size", size, "The window's size")->type_name("WxH");
    commandLine.add_option("--lang", options.language, "The language")->check(CLI::IsMember({"en", "ko"}));
    commandLine.add_option("--save-dir", options.saveFolder, "The save folder; by default a temporary one");
    commandLine.add_option("--shots", options.shotFolder, "Where screenshots go, also the one of a failure");
    commandLine.add_option("--seed", options.seed, "Decides all chance");
    commandLine.add_flag("--frame-times", options.recordFrames,
                         "Draws every frame and plays the sound, and reports the slow frames and their work");
    commandLine.add_option("SCRIPT", script, "The script, or - for standard input")->required();

    try {
        commandLine.parse(argc, argv);
        const auto pixels = mv::PixelSize::parse(size);
        if (!pixels) throw std::runtime_error("--size takes a window size such as 1280x720");
        options.size = *pixels;
        play(options, readScript(script));
        return 0;
    } catch (const CLI::Success& help) {
        // Must stand before the general handler: CLI11 delivers --help as an exception too, and it
        // would otherwise be logged as an error.
        return commandLine.exit(help);
    } catch (const std::exception& error) {
        mv::logError("{}", error.what());
        return 1;
    }
}
