/*
 * Sends presses, moves, releases and keys through the director's input and reads who answered from
 * one shared diary. A layer writes its name with "v" for a touch that begins, "~" for a move and
 * "^" for an end, while a menu item writes its own text when it fires. The order of the letters is
 * therefore the order of delivery. Each check plays at least one frame before it reads.
 */
#include "engine/Menu.h"
#include "engine/ScrollView.h"
#include "engine/Stage.h"

namespace mv {

namespace {

struct Listener : Layer {
    Listener(std::string& diary, std::string name) : diary(diary), name(std::move(name)) { setTouchEnabled(true); }
    void touchesBegan(Touches) override { diary += name + "v"; }
    void touchesMoved(Touches) override { diary += name + "~"; }
    void touchesEnded(Touches) override { diary += name + "^"; }

    std::string& diary;
    std::string name;
};

struct Touching : Stage {
    MenuItem& addItem(Node& parent, int z, const char* name) {
        auto& item = parent.add<MenuItem>(z, "", "", note(name));
        item.setContentSize({40, 40});
        item.setPosition(100, 100);
        return item;
    }

    // Presses and releases with no move between them, at the same point unless `up` is given, then
    // plays a frame. Reading empties the diary, so each tap reports only its own answers.
    std::string tap(Point down, std::optional<Point> up = {}) {
        input.press(0, down);
        input.release(0, up.value_or(down));
        play(1);
        return read();
    }

    Input& input = director().input();
    Listener& low = scene().add<Listener>(0, diary, "a");
};

} // namespace

TEST_F(Touching, TheTopMostShownItemSwallowsTheTouch) {
    addItem(scene(), 1, "under");
    Node& popup = scene().add<Node>(2);
    // An item with opacity 0 is still shown as far as touches go; only hiding its parent lets the
    // touch through to the item below.
    addItem(popup, 0, "over").setOpacity(0);

    EXPECT_EQ(tap({100, 100}), "over");
    EXPECT_EQ(tap({100, 100}, Point{200, 100}), "") << "released outside";
    popup.hide();
    EXPECT_EQ(tap({100, 100}), "under");
    EXPECT_EQ(tap({200, 100}, Point{100, 100}), "ava^") << "began outside";
}

TEST_F(Touching, OnlyALayerThatAsksHearsTheEndOfATouchThatAnItemTook) {
    addItem(scene(), 1, "item");
    scene().add<Listener>(2, diary, "b").hearTakenTouchesEnd();
    EXPECT_EQ(tap({100, 100}), "itemb^") << "after the item";
    EXPECT_EQ(tap({100, 100}, Point{200, 100}), "b^") << "released outside";
    EXPECT_EQ(tap({5, 5}), "bvavb^a^");
}

TEST_F(Touching, LayersHearTopMostFirstUnlessOneGoesAhead) {
    scene().add<Listener>(1, diary, "b").hide();
    // The hidden layer "b" still hears touches, and before "a", because its depth is greater.
    EXPECT_EQ(tap({5, 5}), "bvavb^a^");
    low.takeTouchesFirst();
    EXPECT_EQ(tap({5, 5}), "avbva^b^");
}

TEST_F(Touching, NoMovesWithoutAPressAndALostTouchEnds) {
    addItem(scene(), 1, "fired");
    // This move has no press before it and leaves no entry. Later cancelAll() ends finger 0 for
    // the layer with "a^" but does not fire the item under finger 1, whose release then finds
    // nothing to end.
    input.move(0, {5, 5});
    input.press(0, {5, 5});
    input.move(0, {6, 5});
    input.press(1, {100, 100});
    input.cancelAll();
    input.release(1, {100, 100});
    play(1);
    EXPECT_EQ(read(), "ava~a^");
}

TEST_F(Touching, AnItemRemovedUnderTheFingerDoesNotFire) {
    MenuItem& item = addItem(scene(), 1, "fired");
    input.press(0, {100, 100});
    play(1);
    item.removeFromParent();
    // The frame played here lets the removed item go before the finger lifts, so the release has
    // to cope with an item that is no longer there.
    play(1);
    input.release(0, {100, 100});
    play(1);
    EXPECT_EQ(read(), "");
}

TEST_F(Touching, NeitherSceneIsTouchedInACrossFade) {
    auto next = std::make_unique<Scene>("Next");
    next->add<Listener>(0, diary, "n").run(act::call(note("runs")));
    director().crossFadeTo(std::move(next), 0.5f);
    EXPECT_EQ(tap({5, 5}), "");
    EXPECT_EQ(tap({5, 5}), "runs");
    // The fade lasts 30 frames. The two taps played two of them and these 29 go past its end, so
    // the next tap reaches the new scene.
    play(29);
    EXPECT_EQ(tap({5, 5}), "nvn^");
}

TEST_F(Touching, AnOverlayTakesEveryTouch) {
    auto dialog = std::make_unique<Node>();
    addItem(*dialog, 0, "dialog");
    director().setOverlay(std::move(dialog));
    EXPECT_EQ(tap({5, 5}), "");
    EXPECT_EQ(tap({100, 100}), "dialog");
    director().setOverlay(nullptr);
    EXPECT_EQ(tap({5, 5}), "ava^");
}

TEST_F(Touching, ABoundKeyIsAFinger) {
    addItem(scene(), 1, "fired");
    low.bindKey("Left", {5, 5});
    low.bindKey("Space", {100, 100});
    for (const char* key : {"Left", "Space", "Q"}) input.pressKey(key);
    for (const char* key : {"Space", "Q", "Left"}) input.releaseKey(key);
    play(1);
    EXPECT_EQ(read(), "avfireda^");
}

TEST_F(Touching, AScrollViewGlidesBouncesAndObeysASetOffset) {
    auto& view = scene().add<ScrollView>(1, ScrollView::Axis::Vertical, Size{100, 200}, Size{100, 500});
    const auto fling = [&](float speed) {
        input.press(0, {50, 100});
        for (float i = 1; i <= 5; ++i) {
            // The sideways drift of one unit a move must not show in the offset of a vertical
            // view.
            input.move(0, {50 + i, 100 + speed * i});
            play(1);
        }
        input.release(0, {55, 100 + speed * 5});
        play(1);
    };

    view.setOffset(view.startOffset());
    fling(4);
    play(120);
    EXPECT_EQ(view.offset().x, 0);
    // The view starts at 200 - 500 = -300, the offset that shows the top of its content. Five
    // moves of 4 units drag it by 20, and the glide adds about 70.
    EXPECT_NEAR(view.offset().y, -300 + 20 + 70, 15) << "the drag and its inertia";

    fling(40);
    play(120);
    EXPECT_EQ(view.offset().y, 0);

    // Setting an offset during a glide must also stop the glide, or the view would have left 77
    // after 30 frames.
    fling(-10);
    view.setOffset({0, 77});
    play(30);
    EXPECT_EQ(view.offset().y, 77);

    view.setContainerSize({100, 50});
    view.endTouch();
    play(60);
    // Content 50 high in a view of 200 rests at 200 - 50 = 150.
    EXPECT_EQ(view.offset().y, 150) << "short content rests at the top";

    view.hide();
    fling(10);
    EXPECT_EQ(view.offset().y, 150);
}

} // namespace mv
