#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/Application.h"
#include "drive/FrameRecorder.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/sdl/Platform.h"
#include "host/ScriptedHost.h"

namespace mv::drive {

/// The game did not do what a script or a test expected.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Options {
    PixelSize size;
    std::string language = "en";
    std::filesystem::path saveFolder; ///< by default a temporary one
    std::filesystem::path shotFolder = ".";
    int seed = 1;
    /// Draws every frame in a window and plays the sound as the player's program does, timing each frame.
    bool recordFrames = false;
};

/// The real game, played without a display or a sound card and as fast as it goes. The same seed and the same input
/// give the same game. Whatever fails, a missing frame, sound or letter included, is thrown as a `Failure`.
///
///     drive::Session session;
///     session.run("new-game 3; open BankScene; wait 60; tap \"OK\"");
///     EXPECT_EQ(game().MyGold, 5000);
class Session {
public:
    explicit Session(Options options = {});
    ~Session();

    /// Runs commands (see README.md), separated by new lines or semicolons.
    void run(std::string_view script);

    void wait(int frames);
    /// Plays until the condition holds; fails, naming `what`, if it does not within so many frames.
    void until(std::string_view what, int frames, const std::function<bool()>& condition);
    void untilScreen(std::string_view name, int frames);

    void tap(Point location);
    void tap(std::string_view frameOrText);
    void drag(Point from, Point to, int frames = 12);
    void key(std::string_view name);
    void back();
    void background();
    void foreground();

    /// A fresh league with that team and no tutorial. It shows an empty scene until a screen is opened.
    void newGame(int team);
    void open(std::string_view screen);
    /// Quits and launches again with the same save folder.
    void restart();

    void shot(const std::string& file);

    /// The name of the running scene.
    std::string screen() const;

    /// The first node of that class in the running scene.
    template <typename T>
    T& find() const {
        T* found = nullptr;
        if (Scene* scene = director().runningScene()) {
            scene->walk(Node::Walk::All, [&](Node& node) { found = found ? found : dynamic_cast<T*>(&node); });
        }
        if (!found) throw Failure(screen() + " has no " + typeid(T).name());
        return *found;
    }

    ScriptedHost& host() { return m_host; }
    const SilentAudio& audio() const { return m_audio; }
    /// How often that effect has been started.
    int timesPlayed(std::string_view effect) const;

    Platform& platform() { return m_platform; }
    /// Null unless the options ask for the frames to be recorded.
    const FrameRecorder* recorder() const { return m_recorder ? &*m_recorder : nullptr; }
    const std::filesystem::path& saveFolder() const { return m_options.saveFolder; }

private:
    void launch();
    void playRecorded();
    static void failOnMissingAssets();

    Options m_options;
    bool m_ownsSaveFolder;
    Platform m_platform;
    ScriptedHost m_host;
    SilentAudio m_audio;
    std::map<std::string, int, std::less<>> m_effectCounts;
    std::optional<FrameRecorder> m_recorder;
    std::optional<app::Application> m_application;
};

} // namespace mv::drive
