/*
 * Runs the sound baker as a separate program in a scratch folder and judges it by its exit status,
 * the files it writes and what it prints as errors. Each bake call adds or replaces one source
 * file and then bakes the whole input folder, so sources from earlier calls in a test still count.
 */
#include <cstdlib>
#include <filesystem>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/Files.h"

namespace mv::sound {

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class SoundBaker : public testing::Test {
protected:
    void SetUp() override { fs::create_directories(m_folder / "in"); }
    void TearDown() override { fs::remove_all(m_folder); }

    bool bake(const char* file, const std::string& text) {
        replaceFile(m_folder / "in" / file, text);
        // The folders are named relative to the scratch folder, hence the cd. Every run overwrites
        // `errors`, and a cd that fails counts as a failed bake.
        const auto command =
            fmt::format("cd '{}' && '{}' in '{}' out stamps 2>errors", m_folder.string(), SOUND_BAKER, SOUND_FONT);
        return std::system(command.c_str()) == 0;
    }

    fs::path baked(const char* name) const { return m_folder / "out" / name; }

    // The process id keeps test programs that run side by side out of each other's folders.
    const fs::path m_folder = fs::temp_directory_path() / fmt::format("morvantle-sound-{}", getpid());
};

TEST_F(SoundBaker, BakesOnlyWhatChangedAndAlwaysAlike) {
    // Noise is among the layers because it would differ from bake to bake unless the baker makes
    // it repeatable.
    const std::string kept = "kept.mp3 0\n 0 0 strike 0.1 whitenoise\n 0 0 say f4 50 200 ha\n 0 0 drum 38 C\n";
    ASSERT_TRUE(bake("a.sfx", kept + "edited.mp3 0\n 0 0 hold 0.1 sine 300\nretired.mp3 0\n 0 0 whoosh 0.1 900\n"));
    const auto keptAt = fs::last_write_time(baked("kept.mp3"));
    const auto keptBytes = readFile(baked("kept.mp3"));
    const auto editedBytes = readFile(baked("edited.mp3"));

    // The text of kept.mp3 is the same but stands lower down, so its place in the file must not
    // count as a change.
    ASSERT_TRUE(bake("a.sfx", "edited.mp3 0\n 0 0 hold 0.1 sine 400\n# moved down\n" + kept));
    EXPECT_EQ(fs::last_write_time(baked("kept.mp3")), keptAt);
    EXPECT_NE(readFile(baked("edited.mp3")), editedBytes);
    EXPECT_FALSE(fs::exists(baked("retired.mp3")));

    // With the source unchanged and only the output gone, the sound must be baked again, to the
    // same bytes.
    fs::remove(baked("kept.mp3"));
    ASSERT_TRUE(bake("a.sfx", kept));
    EXPECT_EQ(readFile(baked("kept.mp3")), keptBytes);
}

TEST_F(SoundBaker, NamesTheFileAndTheReasonOfAMistake) {
    const std::string head = "X:1\nT:t\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n";
    const struct {
        const char* file;
        std::string text;
        const char* reason;
    } mistakes[] = {
        {"bar.abc", head + "CDEF|CDE|CDEF|\n", "time units"},
        {"voices.abc", head + "V:1\nCDEF|CDEF|\nV:2\nCDEF|\n", "quarter notes long"},
        {"rests.abc", head + "z4|\n", "no notes"},
        {"orphan.sfx", " 0 0 hold 1 sine 300\n", "line 1: a layer comes before any name"},
        {"columns.sfx", "a.mp3 0\n 0 hold 1 sine 300\n", "line 2: a layer begins with"},
        {"source.sfx", "a.mp3 0\n 0 0 kazoo 1\n", "line 2: no such source: kazoo"},
        {"stage.sfx", "a.mp3 0\n 0 0 hold 1 sine 300 | lowpass high\n", "line 2: sox failed"},
        {"empty.sfx", "a.mp3 0\n", "makes no sound"},
        {"twice.sfx", "a.mp3 0\n 0 0 whoosh 1 300\na.mp3 0\n", "a.mp3 is defined twice"},
    };
    for (const auto& [file, text, reason] : mistakes) {
        EXPECT_FALSE(bake(file, text)) << file;
        EXPECT_THAT(readFile(m_folder / "errors").value(), AllOf(HasSubstr(file), HasSubstr(reason)));
        // A mistake left in the folder would make the next bake fail for the wrong reason.
        fs::remove(m_folder / "in" / file);
    }
}

} // namespace

} // namespace mv::sound
