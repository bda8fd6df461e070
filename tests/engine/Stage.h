#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/Director.h"

namespace mv {

/// A running, empty scene in a window of 480 x 320, and a diary for callbacks to write in.
class Stage : public testing::Test {
protected:
    Stage() {
        director().setWindowSize({480, 320});
        director().replaceScene(std::make_unique<Scene>("Stage"));
        play(1);
    }
    ~Stage() override { director().reset(); }

    static Scene& scene() { return *director().runningScene(); }

    static void play(int frames) {
        for (int i = 0; i < frames; ++i) director().step();
    }

    auto note(const char* entry) {
        return [this, entry] { diary += entry; };
    }

    /// What was written since the last look.
    std::string read() { return std::exchange(diary, {}); }

    std::string diary;
};

} // namespace mv
