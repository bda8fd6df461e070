/*
 * Starts the desktop game from its command line and runs it until the window closes or the player
 * agrees to quit. play checks the options and sets up the save folder, the window, the host and
 * the application; runMainLoop then paces the frames and passes window events on. Setup problems
 * travel as exceptions to main, which logs them and returns 1.
 */
#include <cerrno>
#include <filesystem>
#include <thread>

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <malloc.h>
#include <sys/file.h>
#include <unistd.h>

#include "app/Application.h"
#include "engine/Director.h"
#include "engine/FramePacer.h"
#include "engine/Log.h"
#include "engine/sdl/Platform.h"
#include "host/desktop/DesktopHost.h"

namespace mv {

namespace {

struct Options {
    std::string size = "960x640";
    bool fullscreen = false;
    std::string language;
    std::string saveFolder;
};

/// A second game would sweep away the files of a save that the first has under way, and mix two saves.
/// The lock lasts until the process ends; a file system without locks goes without.
void lockSaveFolder(const std::string& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The descriptor stays open because closing it would release the lock. LOCK_NB fails at once
    // instead of waiting, and only EWOULDBLOCK means that another process holds the lock; other
    // errors, including a folder that could not be opened, are let through.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error(fmt::format("the game is already running with the saves in {}", folder));
    }
}

std::string prepareSaveFolder(std::string folder) {
    if (folder.empty()) folder = Platform::userDataFolder();
    if (folder.empty()) throw std::runtime_error("there is no folder for saved games; name one with --save-dir");

    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Creating a folder that already exists is no error, so write and search permission are tested
    // separately.
    if (error || access(folder.c_str(), W_OK | X_OK) != 0) {
        throw std::runtime_error(fmt::format("cannot write saved games to {}", folder));
    }
    lockSaveFolder(folder);
    return folder;
}

bool isOnTitle() {
    const Scene* scene = director().runningScene();
    return scene && scene->name() == "MainTitleScene";
}

void runMainLoop(Platform& platform, DesktopHost& host, app::Application& application) {
    constexpr int kFramesBetweenIdlePictures = 10;

    bool closed = false;
    const WindowEvents events{
        .back = [&] { host.pressBack(isOnTitle()); },
        .background = [&] { application.enterBackground(); },
        .foreground = [&] { application.enterForeground(); },
        .close = [&] { closed = true; },
    };

    FramePacer pacer(FramePacer::Clock::now());
    // Both flags are read only here, so the pass in which one is set still finishes its steps and
    // its picture.
    while (!closed && !host.wantsToQuit()) {
        std::this_thread::sleep_until(pacer.nextFrameAt());
        platform.pumpEvents(events);
        // Catches up after a late wake-up: three due frames mean three steps but a single picture.
        for (int due = pacer.takeDueFrames(FramePacer::Clock::now()); due > 0; --due) director().step();
        // In the background the game goes on stepping, but draws only when the frame count is a
        // multiple of 10.
        if (!application.isInBackground() || director().frameCount() % kFramesBetweenIdlePictures == 0)
            platform.present();
    }
}

void play(const Options& options) {
    const auto size = PixelSize::parse(options.size);
    if (!size)
        throw std::runtime_error(fmt::format("--size takes a window size such as 1280x720, not \"{}\"", options.size));
    // The save folder is created and locked before any window opens, so a second game on the same
    // saves stops without showing one.
    const Device machine{options.language.empty() ? Platform::preferredLanguage() : options.language,
                         prepareSaveFolder(options.saveFolder)};

    // Decoded pictures are large and short-lived: have the allocator give them back to the system.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);

    // These locals are destroyed in reverse order: the application goes first, while the host and
    // the window still exist.
    Platform platform;
    platform.openWindow("Morvantle", *size, options.fullscreen);
    platform.openAudio();

    DesktopHost host(machine.writableFolder);
    installHost(&host);
    app::Application application(platform.windowSize().toSize(), machine);
    runMainLoop(platform, host, application);
}

} // namespace

} // namespace mv

int main(int argc, char** argv) {
    mv::Options options;
    CLI::App commandLine("Morvantle: manage a baseball team whose games are fought as brawls.", "morvantle");
    commandLine.add_option("--size", options.size, "The window's size")->type_name("WxH")->capture_default_str();
    commandLine.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    commandLine.add_option("--lang", options.language, "The language; by default the locale's")
        ->check(CLI::IsMember({"en", "ko"}));
    commandLine.add_option("--save-dir", options.saveFolder, "Where the game is saved; by default your data folder")
        ->type_name("DIR");

    try {
        commandLine.parse(argc, argv);
        mv::play(options);
        return 0;
    } catch (const CLI::Success& help) {
        // Asking for help arrives as an exception too. It must be caught before std::exception,
        // its base, or it would be logged as an error.
        return commandLine.exit(help);
    } catch (const std::exception& error) {
        mv::logError("{}", error.what());
        return 1;
    }
}
