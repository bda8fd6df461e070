#include "ui/Carousel.h"
#include "ui/Popup.h"
#include "ui/ScreenTest.h"
#include "ui/ScrollList.h"

namespace mv {
namespace {

using WidgetsTest = ScreenTest;

TEST_F(WidgetsTest, MeasuresAreTheSameInUnitsOnEveryWindowAndInsidePictures) {
    struct Window {
        Size size;
        float factor;
        float uiScale;
    };
    for (const Window window : {Window{{480, 320}, 1, 1}, {{1920, 1080}, 3, 1.5f}, {{2048, 1536}, 4, 2}}) {
        setWindow(window.size, window.factor, window.uiScale);
        Layer& layer = start<Layer>();
        for (Node* parent : {static_cast<Node*>(&layer), &addGroup(addSprite(layer, "ui-info_back.png"))}) {
            const Rect close = addSprite(*parent, "ui-close.png", {.offset = {30, -10}, .scale = 2}).worldBox();
            EXPECT_NEAR(close.width, 48 * window.factor, 0.01);
            EXPECT_NEAR(distance(close.centre(), windowCentre() + units(30, -10)), 0, 0.01);

            const TextLabel& fitted = addLabel(*parent, "FAR TOO LONG TO FIT", {.size = 30, .fit = {100, 0}});
            EXPECT_NEAR(fitted.worldBox().width, 100 * window.factor, 2);
        }
    }
}

TEST_F(WidgetsTest, AnAnswerMayOpenTheNextMessage) {
    auto& popup = start<Layer>().add<MessagePopup>(0);
    popup.say({.text = "SURE?", .buttons = Message::Buttons::OkAndNo, .onOk = [&] { popup.refuse("TOO POOR"); }});
    tap("OK");
    EXPECT_TRUE(find("TOO POOR"));
    EXPECT_FALSE(find("NO"));
    EXPECT_EQ(timesHeard("buy-fail.mp3"), 1);
    tap("OK");
    EXPECT_FALSE(popup.isOpen());
}

TEST(Paging, SettlesWhereTheDragMeansItTo) {
    struct Case {
        const char* what;
        int from;
        float way;
        int to;
    };
    for (const Case& c : {Case{"a tap", 3, 0, 3},
                          {"too short", 3, -49, 3},
                          {"a swipe left", 3, -50, 4},
                          {"a swipe right", 3, 220, 2},
                          {"a long drag onto a page", 3, -650, 6},
                          {"a long drag between pages", 3, -330, 4},
                          {"before the first", 0, 120, 0},
                          {"far beyond the last", 7, -900, 7}}) {
        Paging paging({.count = 8, .pitch = 220, .snapDistance = 100, .shortestSwipe = 50, .longestSwipe = 220});
        paging.setPage(c.from);
        paging.press(1000);
        paging.release(1000 + c.way);
        EXPECT_EQ(paging.page(), c.to) << c.what;
        EXPECT_EQ(paging.offsetOf(c.to), 0) << c.what;
    }
}

TEST_F(WidgetsTest, CarouselOffersOnlyTheMiddleCardAndHoldsStillWhileLocked) {
    auto& carousel = start<Layer>().add<Carousel>(0, Carousel::Setup{.count = 5, .pitch = 420});
    drag({900, 300}, {20, 300});
    EXPECT_EQ(carousel.page(), 1);
    EXPECT_FALSE(carousel.controls(0).isShown());
    EXPECT_TRUE(carousel.controls(1).isShown());

    carousel.isLocked = [] { return true; };
    drag({900, 300}, {20, 300});
    EXPECT_EQ(carousel.page(), 1);
}

TEST_F(WidgetsTest, AListThatShrinksKeepsItsRowsInReach) {
    auto& list = start<Layer>().add<ScrollList>(0, Rect{0, 50, 300, 400});
    list.setListHeight(1000);
    EXPECT_EQ(list.top(), 450);
    drag({100, 100}, {100, 400});
    play(120);
    EXPECT_GE(list.top(), 750);
    EXPECT_EQ(list.rows().convertToWorld({}).y, list.top());

    list.setListHeight(200);
    play(120);
    EXPECT_EQ(list.top(), 450);
}

} // namespace
} // namespace mv
