/*
 * Hosts the game for scripts and tests: sets up its surroundings, then feeds it input and plays
 * frames on demand. The constructor installs the clock, audio and host before `launch` builds the
 * application, and the destructor takes the application down before them. Time passes through
 * `wait`, which steps the director and then throws if assets were missing. With `recordFrames`,
 * `wait` plays through `playRecorded`, which also shows and times each frame.
 */
#include "drive/Session.h"

#include <chrono>
#include <cstdlib>

#include <fmt/format.h>
#include <malloc.h>

#include "app/Preloads.h"
#include "app/Scenes.h"
#include "drive/Script.h"
#include "drive/Sight.h"
#include "engine/Assets.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/FrameCache.h"
#include "engine/FrameTime.h"
#include "engine/Random.h"
#include "state/NewGame.h"

namespace mv::drive {

namespace {

constexpr int kFinger = 0;

// Far enough apart that two seeds do not share their seconds.
constexpr int64_t kSecondsBetweenSeeds = 1'000'003;

std::filesystem::path makeTemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "morvantle-XXXXXX";
    // `mkdtemp` writes the folder's name over the X's in this buffer, so the string itself is the
    // result.
    if (!mkdtemp(pattern.data())) throw Failure("cannot make a temporary save folder");
    return pattern;
}

} // namespace

// Ownership is settled before the temporary path is filled in, as the folder's name is not empty
// afterwards.
Session::Session(Options options) : m_options(std::move(options)), m_ownsSaveFolder(m_options.saveFolder.empty()) {
    if (m_ownsSaveFolder) m_options.saveFolder = makeTemporaryFolder();
    std::filesystem::create_directories(m_options.saveFolder);
    setDiskSync(m_options.recordFrames); // a recording pays for saves as a player does
    // Game time comes from the frames stepped, not from the real clock, so a run can be repeated.
    // Seed 2 counts from 2,000,006 seconds.
    setClock(
        [seed = m_options.seed] { return seed * kSecondsBetweenSeeds + director().frameCount() / kFramesPerSecond; });

    m_audio.onEffect = [this](std::string_view name) { ++m_effectCounts[std::string(name)]; };
    installAudio(&m_audio);
    installHost(&m_host);
    // Dropped, so that this session fails only for what it misses itself.
    takeMissingAssets();
    if (m_options.recordFrames) {
        // Blocks of 1 MiB and up are mapped on their own; setting it also stops glibc from moving
        // the threshold.
        mallopt(M_MMAP_THRESHOLD, 1 << 20); // as the player's program has it, so that its peak of memory is measured
        m_platform.openWindow("", m_options.size, false);
        m_platform.openAudio();
        m_recorder.emplace();
    }
    launch();
}

Session::~Session() {
    // Goes first, while the host, audio and clock are still installed for it.
    m_application.reset();
    installHost(nullptr);
    installAudio(nullptr);
    setClock(nullptr);
    // A destructor must not throw, so a folder that cannot be removed is left.
    std::error_code ignored;
    if (m_ownsSaveFolder) std::filesystem::remove_all(m_options.saveFolder, ignored);
}

void Session::launch() {
    director().reset();
    seedRandomFromClock();
    m_application.emplace(m_options.size.toSize(), Device{m_options.language, m_options.saveFolder});
    if (!m_recorder) return;
    // The loading scene does this, which a script that starts a new game skips.
    for (const std::string_view track : app::kPreloadedMusic) mv::audio().preloadMusic(track);
    for (const std::string_view effect : app::kPreloadedEffects) mv::audio().preloadEffect(effect);
}

void Session::restart() {
    // Ends the old application before `launch` resets the director.
    m_application.reset();
    launch();
}

void Session::run(std::string_view script) {
    runScript(*this, script);
}

void Session::wait(int frames) {
    // Missing assets are reported after the last of the frames, not at the one that lacked them.
    for (int i = 0; i < frames; ++i) m_recorder ? playRecorded() : director().step();
    failOnMissingAssets();
}

/// As the player's program plays a frame, when it is on time.
void Session::playRecorded() {
    using Clock = std::chrono::steady_clock;
    // Compared again below: a changed count marks the frame that opened a scene.
    const int scenes = director().sceneCount();
    const Clock::time_point start = Clock::now();
    director().step();
    const Clock::time_point played = Clock::now();
    m_platform.present();
    m_platform.finishDrawing();
    const Clock::time_point drawn = Clock::now();
    m_recorder->add({.number = director().frameCount(),
                     .logic = played - start,
                     .drawing = drawn - played,
                     .screen = screen(),
                     .opensScreen = director().sceneCount() != scenes});
}

void Session::until(std::string_view what, int frames, const std::function<bool()>& condition) {
    // Tests first, so a condition that already holds plays no frame; a limit of 10 allows ten
    // frames and eleven tests.
    for (int waited = 0; !condition(); ++waited) {
        if (waited >= frames)
            throw Failure(fmt::format("no {} within {} frames; the screen is {}", what, frames, screen()));
        wait(1);
    }
}

void Session::untilScreen(std::string_view name, int frames) {
    until(name, frames, [&] { return screen() == name; });
}

void Session::tap(Point location) {
    director().input().press(kFinger, location);
    // The frame between lets the game see the finger down before it lifts.
    wait(1);
    director().input().release(kFinger, location);
    wait(1);
}

void Session::tap(std::string_view frameOrText) {
    tap(locate(frameOrText));
}

void Session::drag(Point from, Point to, int frames) {
    director().input().press(kFinger, from);
    wait(1);
    for (int i = 1; i <= frames; ++i) {
        // The cast keeps the division from being whole: four frames from 0 to 100 give 25, 50, 75
        // and 100.
        director().input().move(kFinger, from + (to - from) * (static_cast<float>(i) / frames));
        wait(1);
    }
    director().input().release(kFinger, to);
    wait(1);
}

void Session::key(std::string_view name) {
    director().input().pressKey(name);
    wait(1);
    director().input().releaseKey(name);
    wait(1);
}

void Session::back() {
    m_host.pressBack();
    wait(1);
}

void Session::background() {
    // Plays no frame by itself, unlike `back`.
    m_application->enterBackground();
}

void Session::foreground() {
    m_application->enterForeground();
}

void Session::newGame(int team) {
    if (team < 1 || team > kTeamCount) throw Failure(fmt::format("there is no team {}", team));
    director().replaceScene(std::make_unique<Scene>("Empty"));
    wait(1);
    // The shortcut loads every family of sheets, which the game never holds at once: a recording reads none of them
    // ahead, or it would count memory that no player's game uses.
    FrameCache::Reader reader = frames().readAhead(nullptr);
    app::skipToGame();
    frames().readAhead(std::move(reader));
    Set_Fst_Data(game(), gameRandom(), team);
    game().tutorialStage = TUTORIAL_OFF;
}

void Session::open(std::string_view screen) {
    auto scene = app::sceneByName(screen);
    if (!scene) throw Failure(fmt::format("there is no screen {}", screen));
    director().replaceScene(std::move(scene));
    wait(1);
}

void Session::shot(const std::string& file) {
    const std::filesystem::path path = m_options.shotFolder / file;
    std::filesystem::create_directories(path.parent_path());
    // No step is taken, so the picture is of the game as the last frame left it.
    m_platform.savePicture(path, m_options.size, director().windowSize(),
                           [](Canvas& canvas) { director().draw(canvas); });
    failOnMissingAssets();
}

std::string Session::screen() const {
    const Scene* scene = director().runningScene();
    return scene ? scene->name() : "";
}

int Session::timesPlayed(std::string_view effect) const {
    // The counts run on over `restart`.
    const auto found = m_effectCounts.find(effect);
    return found == m_effectCounts.end() ? 0 : found->second;
}

void Session::failOnMissingAssets() {
    if (const auto missing = takeMissingAssets(); !missing.empty())
        throw Failure(fmt::format("missing {}", fmt::join(missing, ", ")));
}

} // namespace mv::drive
