/*
 * Tries the parts that join the engine to the machine: frame timing, mixing of effects, fonts,
 * audio channels and broken asset files. The pacer and the mixer are plain objects fed with
 * made-up times and samples, so they need no display or sound device. The other tests create a
 * Platform first and then use free functions such as audio(), frames() and takeMissingAssets().
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "engine/Assets.h"
#include "engine/Audio.h"
#include "engine/EffectMixer.h"
#include "engine/Files.h"
#include "engine/FramePacer.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/sdl/Platform.h"

namespace mv {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(FramePacer, GivesSixtyFramesASecondOnAnyDisplay) {
    for (const int hertz : {24, 60, 75, 144}) {
        const FramePacer::Clock::time_point start;
        FramePacer pacer(start);
        int frames = 0;
        // Ten seconds hold 600 frames, and the tick at the very start brings one more. At 24 hertz
        // a tick has to yield two or three frames, at 144 often none. The time is multiplied
        // before it is divided, so the last tick falls on exactly ten seconds.
        for (int tick = 0; tick <= 10 * hertz; ++tick)
            frames += pacer.takeDueFrames(start + tick * 1'000'000'000ns / hertz);
        EXPECT_EQ(frames, 601) << hertz;
    }
}

TEST(FramePacer, CatchesUpAShortStallButNotALongOne) {
    const FramePacer::Clock::time_point start;
    FramePacer pacer(start);
    pacer.takeDueFrames(start);
    // A stall of 100 ms is made up in full with six frames. After almost a minute one frame is
    // given and the rest dropped, and the pacer counts on from there.
    EXPECT_EQ(pacer.takeDueFrames(start + 100ms), 6);
    EXPECT_EQ(pacer.takeDueFrames(start + 60s), 1);
    EXPECT_EQ(pacer.takeDueFrames(pacer.nextFrameAt()), 1);
}

TEST(EffectMixer, AddsEffectsToTheMusicAndHoldsALoudBrawl) {
    const std::vector<int16_t> blow{8192, -16384};
    EffectMixer mixer;
    mixer.play(blow);
    std::vector<float> music(6, 0.25f);
    mixer.mix(music);
    // Samples are divided by 32768, so the blow is 0.25 and then -0.5. Each sample is added to two
    // neighbouring floats, the left and right of one moment, and the last pair stays plain music.
    EXPECT_THAT(music, ElementsAre(0.5f, 0.5f, -0.25f, -0.25f, 0.25f, 0.25f));

    for (int i = 0; i < EffectMixer::kChannels; ++i) mixer.play(blow);
    mixer.mix(music);
    // With every channel at work the plain sum would go far beyond full scale, yet the result has
    // to stay between -1 and 1.
    EXPECT_THAT(music, testing::Each(testing::FloatNear(0, 1)));
}

TEST(Platform, TakesHangulFromTheKoreanFontAndReportsWhatNeitherHas) {
    const Platform platform;
    takeMissingAssets();
    // Equal widths show that the Latin font hands Hangul over to the Korean one. The next line
    // shows that the two fonts do differ for Latin letters.
    EXPECT_EQ(Label("야구", Font::Latin, 20).width(), Label("야구", Font::Korean, 20).width());
    EXPECT_LT(Label("BALL", Font::Latin, 20).width(), Label("BALL", Font::Korean, 20).width());
    const Label unknown("\U0001F600", Font::Latin, 20);
    EXPECT_THAT(takeMissingAssets(), ElementsAre(HasSubstr("U+1F600")));
}

TEST(Platform, DropsEffectsWhenEveryChannelIsBusy) {
    Platform platform;
    platform.openAudio();
    const SoundId first = audio().playEffect("bgm-win.mp3");
    ASSERT_NE(first, 0);
    // More effects than there are channels; an effect that finds none free gets the id 0.
    for (int i = 0; i < 100; ++i) audio().playEffect("bgm-win.mp3");
    EXPECT_EQ(audio().playEffect("bgm-win.mp3"), 0);

    audio().stopEffect(first);
    EXPECT_NE(audio().playEffect("bgm-win.mp3"), 0);
    // The channel of `first` now belongs to a newer effect, so its old id must not silence that
    // one.
    audio().stopEffect(first);
    EXPECT_EQ(audio().playEffect("bgm-win.mp3"), 0) << "a stale id stops nothing";
}

TEST(Platform, NamesBrokenFilesAndGoesOn) {
    Platform platform;
    // A copy of the path, needed to set the folder back once the broken sheets are loaded.
    const std::string assets = assetFolder();
    const std::filesystem::path folder = std::filesystem::path(assets).parent_path() / "broken-assets";
    std::filesystem::create_directories(folder);
    writeFileDurably(folder / "cut.plist", "<plist><dict><key>frames</key><di");
    writeFileDurably(folder / "page.png", "no picture");
    // One rectangle has two numbers instead of four. That frame is left out, while the good one
    // beside it still loads.
    writeFileDurably(folder / "sound.plist", R"(<plist><dict><key>frames</key><dict>
        <key>bad</key><dict><key>rect</key><string>1 2</string></dict>
        <key>good</key><dict><key>texture</key><string>page.png</string><key>rect</key><string>0 0 4 4</string>
            <key>trim</key><string>0 0</string><key>size</key><string>4 4</string></dict></dict></dict></plist>)");

    takeMissingAssets();
    setAssetFolder(folder);
    frames().loadSheet("cut.plist");
    frames().loadSheet("sound.plist");
    setAssetFolder(assets);
    EXPECT_FALSE(frames().find("bad"));
    // The damaged picture is reported along with the broken sheet, and drawing a sprite from it
    // must not stop the program.
    platform.savePicture(folder / "shot.png", {8, 8}, {8, 8}, [](Canvas& canvas) { Sprite("good").render(canvas); });
    EXPECT_THAT(takeMissingAssets(), ElementsAre(HasSubstr("cut.plist"), HasSubstr("page.png")));
    frames().unloadAll();
}

} // namespace mv
