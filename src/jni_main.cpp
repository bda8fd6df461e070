// The entry points of libmorvantle.so. Their Java side is the class org.morvantle.Renderer; all are called on one
// thread.

#include <cstdlib>
#include <filesystem>
#include <optional>

#include <jni.h>

#include "app/Application.h"
#include "engine/Assets.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Notifications.h"
#include "engine/sdl/Platform.h"
#include "host/jni/JniHost.h"

namespace mv {

namespace {

std::string environmentOr(const char* name, std::string (*fallback)()) {
    const char* value = std::getenv(name);
    return value ? value : fallback();
}

HostConfig readHostConfig() {
    const std::string file = environmentOr("MORVANTLE_HOST_CONFIG", [] { return assetPath("host.json"); });
    return HostConfig::parse(readFile(file).value_or(""));
}

struct Game {
    Game(JavaVM& machine, PixelSize size) : host(machine, readHostConfig()), surface(size.toSize()) {
        const std::string saveFolder = environmentOr("MORVANTLE_SAVE_DIR", Platform::userDataFolder);
        std::filesystem::create_directories(saveFolder);
        platform.openWindow("Morvantle", size, false);
        platform.openAudio();
        installHost(&host);
        application.emplace(surface, Device{Platform::preferredLanguage(), saveFolder});
    }

    /// From the surface's pixels, counted from its top left.
    Point toDesign(float x, float y) const {
        const Size design = director().windowSize();
        return {x / surface.width * design.width, (1 - y / surface.height) * design.height};
    }

    Platform platform;
    JniHost host;
    Size surface;
    std::optional<app::Application> application;
};

JavaVM* virtualMachine = nullptr;

/// Null until the first surface exists. It is never destroyed at exit, when the virtual machine may be gone already.
std::unique_ptr<Game>& running() {
    static union Slot {
        std::unique_ptr<Game> game{};
        ~Slot() {}
    } slot;
    return slot.game;
}

} // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void*) {
    virtualMachine = machine;
    return JNI_VERSION_1_4;
}

/// Called for every new surface: the first starts the game, a later one only brings the textures back.
JNIEXPORT void Java_org_morvantle_Renderer_nativeInit(JNIEnv* java, jclass, jint width, jint height) {
    const PixelSize size{width, height};
    if (auto& game = running()) {
        game->surface = size.toSize();
        game->platform.reloadGraphics();
        postNotification(kCameToForeground);
        return;
    }
    try {
        running() = std::make_unique<Game>(*virtualMachine, size);
    } catch (const std::exception& error) {
        java->ThrowNew(java->FindClass("java/lang/IllegalStateException"), error.what());
    }
}

/// Plays and draws one frame; the host calls it 60 times a second.
JNIEXPORT void Java_org_morvantle_Renderer_nativeRender(JNIEnv*, jclass) {
    if (!running()) return;
    director().step();
    running()->platform.present();
}

JNIEXPORT void Java_org_morvantle_Renderer_nativeTouchBegan(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    if (running()) director().input().press(id, running()->toDesign(x, y));
}

JNIEXPORT void Java_org_morvantle_Renderer_nativeTouchMoved(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    if (running()) director().input().move(id, running()->toDesign(x, y));
}

JNIEXPORT void Java_org_morvantle_Renderer_nativeTouchEnded(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    if (running()) director().input().release(id, running()->toDesign(x, y));
}

JNIEXPORT void Java_org_morvantle_Renderer_nativePause(JNIEnv*, jclass) {
    if (running()) running()->application->enterBackground();
}

JNIEXPORT void Java_org_morvantle_Renderer_nativeResume(JNIEnv*, jclass) {
    if (running()) running()->application->enterForeground();
}

/// Finishes a save that is under way and closes the game.
JNIEXPORT void Java_org_morvantle_Renderer_nativeQuit(JNIEnv*, jclass) {
    running().reset();
}

} // extern "C"

} // namespace mv
