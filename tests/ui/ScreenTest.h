#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Director.h"
#include "host/ScriptedHost.h"
#include "state/GameData.h"
#include "ui/Screen.h"
#include "ui/Widgets.h"

namespace mv {

/// A window and the scales that the game picks for it.
struct TestWindow {
    Size size;
    float factor;
    float uiScale;
};

/// The two windows that every layout is checked at: the 3:2 one that the game opens by default, and a large 16:9 one.
inline constexpr TestWindow kBothWindows[] = {{{960, 640}, 2, 1}, {{1920, 1080}, 3, 1.5f}};

/// Plays screens without a window: a fresh record at 960 x 640, the shared sheets, a scripted host and silent audio.
class ScreenTest : public testing::Test {
protected:
    ScreenTest() {
        installHost(&m_host);
        installAudio(&m_audio);
        m_audio.onEffect = [this](std::string_view name) { m_heard.emplace_back(name); };
        game() = {};
        setWindow({960, 640}, 2, 1);
    }

    ~ScreenTest() override {
        director().reset();
        frames().unloadAll();
        installRoutes({});
        installAudio(nullptr);
        installHost(nullptr);
    }

    static void setWindow(Size size, float resolutionFactor, float uiScale) {
        director().setWindowSize(size);
        game().resolutionFactor = resolutionFactor;
        game().uiScale = uiScale;
        frames().unloadAll();
        for (const char* family : {"tu-sheet-", "ui-sheet-", "Team_5_", "Team_13_"}) loadSheet(family);
    }

    static void setWindow(const TestWindow& window) { setWindow(window.size, window.factor, window.uiScale); }

    /// Makes a `T` the running screen and plays its first frame.
    template <typename T>
    static T& start() {
        auto scene = std::make_unique<Scene>("under test");
        buildScene<T>(*scene);
        T& screen = *scene->findChild<T>();
        director().replaceScene(std::move(scene));
        play(2);
        return screen;
    }

    static void play(int frameCount) {
        for (int i = 0; i < frameCount; ++i) director().step();
    }

    static std::string sceneName() { return director().runningScene()->name(); }

    /// The top-most shown label with this text or sprite with this frame; null when there is none.
    static Node* find(std::string_view what) {
        Node* found = nullptr;
        director().runningScene()->walk(Node::Walk::Shown, [&](Node& node) {
            const auto* label = dynamic_cast<Label*>(&node);
            const auto* sprite = dynamic_cast<Sprite*>(&node);
            if ((label && label->text() == what) || (sprite && sprite->frameName() == what)) found = &node;
        });
        return found;
    }

    static void drag(Point from, Point to) {
        director().input().press(0, from);
        director().input().move(0, to);
        director().input().release(0, to);
        play(1);
    }

    static void tap(Point at) { drag(at, at); }
    static void tap(std::string_view what) {
        const Node* node = find(what);
        ASSERT_NE(node, nullptr) << what << " is not shown";
        tap(node->worldBox().centre());
    }

    void pressBack() {
        m_host.pressBack();
        play(1);
    }

    int timesHeard(std::string_view effect) const { return static_cast<int>(std::ranges::count(m_heard, effect)); }

    ScriptedHost m_host;
    SilentAudio m_audio;
    std::vector<std::string> m_heard;
};

} // namespace mv
