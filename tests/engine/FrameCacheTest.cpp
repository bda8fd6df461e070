/*
 * Fills a frame cache with small frames and looks them up by name while the game's language
 * changes. The cache is given a function that returns the language, not the language itself, so a
 * case only has to set the fixture's member before it calls find(). The frames have no texture,
 * because nothing is drawn and their first texel is enough to recognise them.
 */
#include <gtest/gtest.h>

#include "engine/FrameCache.h"

namespace mv {
namespace {

/// Tells the frames apart by where they lie in their texture.
FrameRef frameAt(std::string name, float x) {
    return std::make_shared<SpriteFrame>(std::move(name), nullptr, Size{10, 10}, Rect{0, 0, 10, 10}, Point{x, 0});
}

struct LetteredFrames : testing::Test {
    LetteredFrames() {
        // The function captures the fixture and reads the member when it is called, so a language
        // set after the sheet was added still counts.
        cache.letterIn([this] { return std::string_view(language); });
        cache.addSheet("sheet", {frameAt("sign-en.png", 1), frameAt("sign-ko.png", 2), frameAt("door-en.png", 3),
                                 frameAt("door-ko.png", 4), frameAt("door.png", 5), frameAt("plain.png", 6)});
    }

    FrameCache cache;
    const char* language = "en";
};

TEST_F(LetteredFrames, APlainNameFindsTheFrameOfTheGamesLanguage) {
    const std::tuple<const char*, const char*, float> cases[] = {
        {"en", "sign.png", 1},    {"ko", "sign.png", 2}, // the language picks
        {"ko", "sign-en.png", 1},                        // a baked name is always found
        {"ko", "door.png", 5},                           // a frame of the plain name comes first
        {"ko", "plain.png", 6},   {"en", "plain.png", 6}};
    for (const auto& [lang, name, x] : cases) {
        language = lang;
        const FrameRef& frame = cache.find(name);
        ASSERT_TRUE(frame) << lang << " " << name;
        EXPECT_EQ(frame->firstTexel.x, x) << lang << " " << name;
        // For "sign.png" the cache finds the frame added as "sign-en.png", yet the frame it
        // returns must carry the name that was asked for.
        EXPECT_EQ(frame->name, name) << "a sprite shows the name it asked for";
    }
    EXPECT_FALSE(cache.find("sign-fr.png"));
    EXPECT_FALSE(cache.find("missing.png"));
}

TEST_F(LetteredFrames, TheLanguagesFramesGoWithTheirSheet) {
    language = "ko";
    cache.addSheet("other", {frameAt("flag-ko.png", 7)});
    cache.unloadSheet("sheet");
    // "other" still holds a Korean frame, so unloading "sheet" must take away just the short names
    // that came from its own frames.
    EXPECT_FALSE(cache.find("sign.png"));
    ASSERT_TRUE(cache.find("flag.png"));
    EXPECT_EQ(cache.find("flag.png")->firstTexel.x, 7);
    cache.unloadAll();
    EXPECT_FALSE(cache.find("flag.png"));
}

TEST(FrameCache, WithoutALanguageOnlyTheBakedNamesAreKnown) {
    FrameCache cache;
    cache.addSheet("sheet", {frameAt("sign-ko.png", 2)});
    EXPECT_FALSE(cache.find("sign.png"));
    EXPECT_TRUE(cache.find("sign-ko.png"));
}

} // namespace
} // namespace mv
