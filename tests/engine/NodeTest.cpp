/*
 * Checks where nodes lie, in which order they are drawn, which texels a sprite shows and how large
 * a label is. Nodes that need a scene hang in the one the stage provides; sprites and timers drawn
 * alone render into a canvas that only records polygons. The fixture supplies two frames, "flag"
 * and "square", whose numbers the expected values are worked out from.
 */
#include <algorithm>
#include <vector>

#include <gmock/gmock.h>

#include "engine/Assets.h"
#include "engine/Canvas.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"

namespace mv {

namespace {

using testing::ElementsAre;

MATCHER_P2(IsAt, x, y, "") {
    return distance(arg, Point{static_cast<float>(x), static_cast<float>(y)}) < 0.001f;
}

// Keeps the corners of the last polygon but adds up the areas of all of them, so a fresh recorder
// is needed for each area that is measured.
struct Recorder : Canvas {
    std::vector<Vertex> vertices;
    float area = 0;

    void drawPolygon(const Texture*, std::span<const Vertex> corners, Tint) override {
        vertices.assign(corners.begin(), corners.end());
        for (size_t i = 0; i < corners.size(); ++i) {
            const Point a = corners[i].position;
            const Point b = corners[(i + 1) % corners.size()].position;
            // The shoelace formula gives a signed area: corners that run counter-clockwise, with y
            // upwards, count as positive.
            area += (a.x * b.y - a.y * b.x) / 2;
        }
    }
    void drawLetter(Font, char32_t, const Transform&, Tint) override {}
    void beginClip(const Rect&) override {}
    void endClip() override {}
    void beginVeil() override {}
    void endVeil(uint8_t) override {}
};

struct Nodes : Stage {
    Nodes() {
        const auto texture = std::make_shared<Texture>("page.png");
        // The left half of the flag is painted, at two texels a unit.
        frames().addSheet("test", {std::make_shared<SpriteFrame>("flag", texture, Size{40, 20}, Rect{0, 0, 20, 20},
                                                                 Point{100, 50}, 2),
                                   std::make_shared<SpriteFrame>("square", texture, Size{10, 10}, Rect{0, 0, 10, 10})});
    }
    // The frames were added through frames() and not to a member of the fixture, so they have to
    // be taken out by hand.
    ~Nodes() override { frames().unloadAll(); }
};

} // namespace

TEST_F(Nodes, ChildrenCountFromTheCornerOfATurnedMirroredParent) {
    auto& flag = scene().add<Sprite>(0, "flag");
    flag.setPosition(100, 100);
    flag.setScale(-2, 2);
    flag.setRotation(90);
    // The flag turns about its middle, (20, 10). The point (40, 10) lies 20 to the right of it,
    // becomes -40 when scaled by -2, and a quarter turn clockwise makes that 40 upwards.
    EXPECT_THAT(flag.convertToWorld({40, 10}), IsAt(100, 140))
        << "mirrored to the left, then turned clockwise to the top";
    EXPECT_THAT(flag.convertToLocal({120, 100}), IsAt(20, 20));

    // A scale of 0 cannot be undone, so the test for a point inside must answer false without an
    // inverse.
    flag.setScale(0);
    EXPECT_FALSE(flag.containsWorldPoint({100, 100}));
}

TEST_F(Nodes, ALayerIsPlacedByItsCornerAndScalesAboutItsCentre) {
    auto& layer = scene().add<Layer>(0);
    layer.setPosition(10, 0);
    layer.setScale(0.5f);
    // The corner lies (-240, -160) from the middle of the 480x320 layer. Half of that leaves it at
    // (120, 80), and the position adds 10 to x.
    EXPECT_THAT(layer.convertToWorld({0, 0}), IsAt(130, 80));
}

TEST_F(Nodes, DrawingOrderGoesByDepthThenArrival) {
    std::vector<Node*> numbered{&scene()};
    for (const int z : {0, 0, -1, 5, 0}) numbered.push_back(&scene().add<Node>(z));
    // Setting the depth a node already has still counts as a new arrival, so node 1 moves behind 2
    // and 5. A child of negative depth comes before its parent, which puts 3 ahead of the scene,
    // 0.
    numbered[1]->setZ(0);

    scene().walk(Node::Walk::Shown, [&](const Node& node) {
        diary += std::to_string(std::ranges::find(numbered, &node) - numbered.begin());
    });
    EXPECT_EQ(read(), "302514");
}

TEST_F(Nodes, OpacityWraps) {
    scene().setOpacity(scene().opacity() + 1);
    EXPECT_EQ(scene().opacity(), 0);
    scene().setOpacity(-10);
    EXPECT_EQ(scene().opacity(), 246);
}

TEST_F(Nodes, ATrimmedFrameFlipsWithinItsBoxAndCanBeCut) {
    Sprite flag("flag");
    flag.setAnchor(0, 0);
    flag.setFlipX(true);
    Recorder canvas;
    flag.render(canvas);
    EXPECT_THAT(canvas.vertices[0].position, IsAt(40, 0));
    // The painted part is 20x20 units, or 40x40 texels from (100, 50), so its lower left texel is
    // (100, 90). The flip happens within the full width of 40 and takes x from 0 to 40.
    EXPECT_THAT(canvas.vertices[0].texel, IsAt(100, 90));

    flag.setFlipX(false);
    // The cut runs from 15 to 25 but paint ends at 20, which leaves 5 units. They begin at texel
    // 100 + 15 * 2 = 130.
    flag.setTextureRect({15, 0, 10, 20});
    flag.render(canvas);
    EXPECT_THAT(canvas.vertices[0].texel, IsAt(130, 90));
    EXPECT_THAT(canvas.vertices[2].position, IsAt(5, 20));
}

TEST_F(Nodes, AProgressTimerShowsItsShare) {
    for (const auto& [percentage, area] : {std::pair{-5.0f, 0.0f}, {12.5f, 12.5f}, {50, 50}, {75, 75}, {140, 100}}) {
        ProgressTimer timer("square");
        timer.setPercentage(percentage);
        Recorder canvas;
        timer.render(canvas);
        EXPECT_NEAR(canvas.area, area, 0.01f) << percentage;
    }
}

TEST_F(Nodes, OnlyAMissingFrameThatIsShownIsReported) {
    // Empties the list first, so that reports from before do not count here.
    takeMissingAssets();
    auto& replaced = scene().add<Sprite>(0, "replaced");
    replaced.setFrame("flag");
    scene().add<Sprite>(0, "hidden").hide();
    auto& shown = scene().add<Sprite>(0, "flag");
    shown.setFrame("shown");
    frames().unloadSheet("test");
    play(2);
    EXPECT_THAT(takeMissingAssets(), ElementsAre("frame \"shown\""));
    // A missing frame leaves the old one in place, and the sprite holds on to it even after its
    // sheet is unloaded.
    EXPECT_EQ(shown.frameName(), "flag");
}

TEST_F(Nodes, AFrameInTwoSheetsSurvivesTheUnloadingOfOne) {
    frames().addSheet("other", {std::make_shared<SpriteFrame>("flag")});
    frames().unloadSheet("test");
    EXPECT_TRUE(frames().find("flag"));
    EXPECT_FALSE(frames().find("square"));
}

TEST_F(Nodes, ALabelMeasuresLettersNotBytes) {
    Label label("야구\nballs", Font::Korean, 20);
    // A letter is half the font size wide here, so "balls" gives 5 * 10 = 50. The Hangul line has
    // two letters in six bytes and would measure 60 if bytes were counted.
    EXPECT_EQ(label.contentSize(), (Size{50, 46}));
    label.setText("야구");
    label.setFontSize(10);
    EXPECT_EQ(label.width(), 10);
    label.setText("");
    EXPECT_EQ(label.contentSize(), Size{});
}

} // namespace mv
