/*
 * Builds the shared widgets on a bare layer and measures what they show: messages and popups,
 * result boards, labels, player tiles, the carousel and the scroll list. Expected places and sizes
 * are worked out from units and from the natural size of the pictures, so the checks follow the
 * window's scale. A message makes an entrance that scales its body; tests that measure one first
 * stop its actions and set the scale to 1. The tests of CountUp and Paging are plain arithmetic
 * and need no window.
 */
#include <algorithm>
#include <array>
#include <functional>
#include <optional>

#include "state/Characters.h"
#include "ui/Carousel.h"
#include "ui/PlayerTile.h"
#include "ui/Popup.h"
#include "ui/ResultScreen.h"
#include "ui/ScreenTest.h"
#include "ui/ScrollList.h"
#include "ui/Tally.h"

namespace mv {
namespace {

using WidgetsTest = ScreenTest;

/// The box of the last shown picture under `parent` whose frame passes `isFrame`; empty when there is none.
Rect spriteBox(Node& parent, const std::function<bool(std::string_view)>& isFrame) {
    // Starts empty, so a picture that is missing measures 0 and fails the comparison made with it.
    Rect box{};
    parent.walk(Node::Walk::Shown, [&](Node& node) {
        if (const auto* sprite = dynamic_cast<Sprite*>(&node); sprite && isFrame(sprite->frameName()))
            box = sprite->worldBox();
    });
    return box;
}

Rect spriteBox(Node& parent, std::string_view frame) {
    // The view is captured by value and used only during the call, so the caller's text need not
    // live longer.
    return spriteBox(parent, [frame](std::string_view shown) { return shown == frame; });
}

/// The last shown label under `parent` that writes `text`.
const Label* shownLabel(Node& parent, std::string_view text) {
    const Label* found = nullptr;
    parent.walk(Node::Walk::Shown, [&](Node& node) {
        if (const auto* label = dynamic_cast<Label*>(&node); label && label->text() == text) found = label;
    });
    return found;
}

// Places the same picture and the same text directly on the layer and inside a picture, in windows
// with factors 1, 3 and 4. Both parents must give the same place and size.
TEST_F(WidgetsTest, MeasuresAreTheSameInUnitsOnEveryWindowAndInsidePictures) {
    for (const TestWindow window : {TestWindow{{480, 320}, 1, 1}, {{1920, 1080}, 3, 1.5f}, {{2048, 1536}, 4, 2}}) {
        setWindow(window);
        Layer& layer = start<Layer>();
        for (Node* parent : {static_cast<Node*>(&layer), &addGroup(addSprite(layer, "ui-info_back.png"))}) {
            const Rect close = addSprite(*parent, "ui-close.png", {.offset = {30, -10}, .scale = 2}).worldBox();
            // The width has to grow with the factor: 48 points at factor 1, 144 at factor 3 and
            // 192 at factor 4.
            EXPECT_NEAR(close.width, 48 * window.factor, 0.01);
            EXPECT_NEAR(distance(close.centre(), windowCentre() + units(30, -10)), 0, 0.01);

            // Wider than its limit at this size, so it must shrink to 100 units: 300 points at
            // factor 3. The limit of 0 leaves the height free.
            const TextLabel& fitted = addLabel(*parent, "FAR TOO LONG TO FIT", {.size = 30, .fit = {100, 0}});
            EXPECT_NEAR(fitted.worldBox().width, 100 * window.factor, 2);
        }
    }
}

// The answer to a question opens another message from inside its own callback. The popup must stay
// open with the new text and must not be closed by the press that is still being handled.
TEST_F(WidgetsTest, AnAnswerMayOpenTheNextMessage) {
    auto& popup = start<Layer>().add<MessagePopup>(0);
    popup.say({.text = "SURE?", .buttons = Message::Buttons::OkAndNo, .onOk = [&] { popup.refuse("TOO POOR"); }});
    tap("OK");
    EXPECT_TRUE(find("TOO POOR"));
    // The refusal has a single button, so the second button of the question must be gone.
    EXPECT_FALSE(find("NO"));
    EXPECT_EQ(timesHeard("buy-fail.mp3"), 1);
    // If the first answer were still attached, this press would refuse again and the popup would
    // stay open.
    tap("OK");
    EXPECT_FALSE(popup.isOpen());
}

// Gives a popup and a message different looks and checks the veil, the panel's colour and opacity,
// and its place.
TEST_F(WidgetsTest, APopupDimsAndPlacesItsPanelAsItsScreenSays) {
    struct Case {
        const char* what;
        bool message;
        PopupLook look;
        // The colour that the panel must end up with. It is apart from the look because a message
        // that is told no tint turns blue, while a plain popup stays white.
        Color tint;
    };
    const Case cases[] = {
        {"a plain popup, centred", false, {.dim = {150}}, kWhite},
        {"lower, under a grey veil, half see-through",
         false,
         {.opacity = 200, .dim = kGreyDim, .offset = {0, -13}},
         kWhite},
        {"a message, blue unless told", true, {.dim = {200}}, kDialogBlue},
        {"a message in white", true, {.tint = kWhite, .offset = {0, 20}}, kWhite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Layer& layer = start<Layer>();
        // The cast gives both branches the same type; the checks below need only what a plain
        // popup has.
        Popup& popup =
            c.message ? static_cast<Popup&>(layer.add<MessagePopup>(0, c.look)) : layer.add<Popup>(0, 1, c.look);
        if (c.message) static_cast<MessagePopup&>(popup).say({.text = "HI"});
        const auto* dimmer = popup.findChild<ColorLayer>();
        ASSERT_TRUE(dimmer);
        EXPECT_EQ(dimmer->opacity(), c.look.dim.opacity);
        EXPECT_EQ(dimmer->color(), c.look.dim.color);
        EXPECT_EQ(popup.panel().color(), c.tint);
        EXPECT_EQ(popup.panel().opacity(), c.look.opacity);
        // The offset is given in units from the window's centre, so {0, 20} moves the panel up and
        // {0, -13} down.
        const Point expected = windowCentre() + units(c.look.offset.x, c.look.offset.y);
        EXPECT_NEAR(distance(popup.panel().worldBox().centre(), expected), 0, 0.01);
    }
}

TEST_F(WidgetsTest, AMessageWritesAndSizesItsButtonsAsItsScreenSays) {
    // Gives 0 for a text that is not shown, so a message that lacks it fails the comparison
    // instead of crashing.
    const auto fontOf = [](Node& parent, std::string_view text) {
        const Label* label = shownLabel(parent, text);
        return label ? label->fontSize() : 0;
    };
    const auto okWidth = [](Node& parent) { return spriteBox(parent, "ui-mm-bt_6.png").width; };
    Layer& layer = start<Layer>();
    auto& usual = layer.add<MessagePopup>(0);
    auto& own = layer.add<MessagePopup>(
        0, PopupLook{},
        MessagePrint{
            .title = {.size = 9}, .text = 26, .caption = 11, .buttonScale = 1.25f, .buttonPressedScale = 1.1f});
    // Both say the same, so that the two can be compared text by text.
    for (MessagePopup* popup : {&usual, &own}) popup->say({.title = "SO", .text = "HI"});
    // Presses the buttons under the popup and leaves them pressed, so it is called after the sizes
    // at rest have been measured.
    const auto pressedCaption = [](Node& parent) {
        float scale = 0;
        parent.walk(Node::Walk::Shown, [&](Node& node) {
            if (auto* button = dynamic_cast<Button*>(&node)) {
                button->setPressed(true);
                scale = button->caption()->scale();
            }
        });
        return scale;
    };
    // Ratios cancel the window's scale: a title of 9 against the usual 18 must come out half as
    // large, whatever the factor.
    EXPECT_NEAR(fontOf(own, "SO") / fontOf(usual, "SO"), 9.0f / 18, 0.001);
    EXPECT_NEAR(fontOf(own, "HI") / fontOf(usual, "HI"), 26.0f / 19, 0.001);
    EXPECT_NEAR(fontOf(own, "OK") / fontOf(usual, "OK"), 11.0f / 15, 0.001);
    // Only the button's scale differs between the two, so this ratio is that scale itself.
    EXPECT_NEAR(okWidth(own) / okWidth(usual), 1.25f, 0.001);
    EXPECT_NEAR(pressedCaption(usual), 0.9f, 0.001);
    EXPECT_NEAR(pressedCaption(own), 1.1f, 0.001);
}

TEST_F(WidgetsTest, AFramedMessageStandsItsPanelAndButtonsWhereItsScreenSays) {
    // The shares of the frame are relative: the panel to its picture, the rise and the drop to the
    // panel's height, and the spread to the width of a button.
    constexpr MessageFrame kFrame{.panelScale = 0.6f, .textRise = 0.3f, .buttonsDrop = 0.3f, .buttonSpread = 1};
    auto& popup = start<Layer>().add<MessagePopup>(0, PopupLook{}, MessagePrint{.frame = kFrame});
    popup.say({.text = "HI", .buttons = Message::Buttons::OkAndNo});
    // Ends the entrance at once, since a body that is still growing would scale every box measured
    // below.
    popup.body().stopAllActions();
    popup.body().setScale(1);

    const Rect panel = spriteBox(popup, "ui-info_back.png");
    EXPECT_NEAR(panel.width, 0.6f * pictureSize("ui-info_back.png").width, 0.5f);
    const Rect ok = spriteBox(popup, "ui-mm-bt_6.png");
    const Rect no = spriteBox(popup, "ui-mm-bt_5.png");
    // The drop counts downwards from the panel's centre, while y grows upwards; hence the minus
    // sign.
    EXPECT_NEAR(ok.centre().y - panel.centre().y, -0.3f * panel.height, 0.5f);
    EXPECT_NEAR(no.centre().y, ok.centre().y, 0.01f);
    // A spread of 1 puts each button's centre one button width from the middle, OK to the left and
    // NO to the right.
    EXPECT_NEAR(no.centre().x - panel.centre().x, ok.width, 0.5f);
    EXPECT_NEAR(panel.centre().x - ok.centre().x, ok.width, 0.5f);
}

TEST_F(WidgetsTest, AFramedMessageKeepsALongTextUnderItsTitleAndOffTheFrame) {
    const auto boxOf = [](Node& parent, std::string_view text) {
        const Label* label = shownLabel(parent, text);
        return label ? label->worldBox() : Rect{};
    };
    // Six lines at size 30 are meant to press against the title and the frame, so that the limits
    // below are put to use.
    const std::string tall = "ONE\nTWO\nTHREE\nFOUR\nFIVE\nSIX";
    for (const bool titled : {false, true}) {
        SCOPED_TRACE(titled);
        director().reset();
        auto& popup = start<Layer>().add<MessagePopup>(
            0, PopupLook{}, MessagePrint{.text = 30, .frame = MessageFrame{.titleRise = 0.36f, .textRise = 0.08f}});
        popup.say({.title = titled ? "NO" : "", .text = tall});
        popup.body().stopAllActions();
        popup.body().setScale(1);
        const Rect panel = popup.panel().worldBox();
        const Rect text = boxOf(popup, tall);
        // Under a title the text may reach up to the title's lower edge; without one it must stay
        // 10 units below the top of the panel. Half a point is allowed for rounding.
        EXPECT_LE(text.top(), (titled ? boxOf(popup, "NO").y : panel.top() - units(10, 0).x) + 0.5f);
        // The text must not run out of the panel below either.
        EXPECT_GT(text.y, panel.y);
    }
}

// The spread is the distance of a button's centre from the panel's, in button widths. At 2 the
// centres lie two widths to either side, and at 1 / 1.5 two thirds of a width.
TEST_F(WidgetsTest, AFittedMessageSpreadsItsButtonsAsItsScreenSays) {
    for (const float spread : {1 / 1.5f, 2.0f}) {
        SCOPED_TRACE(spread);
        director().reset();
        auto& popup = start<Layer>().add<MessagePopup>(0, PopupLook{}, MessagePrint{.buttonSpread = spread});
        popup.say({.text = "HI", .buttons = Message::Buttons::OkAndNo});
        popup.body().stopAllActions();
        popup.body().setScale(1);
        const Node* ok = find("ui-mm-bt_6.png");
        const Node* no = find("ui-mm-bt_5.png");
        ASSERT_TRUE(ok && no);
        const Rect panel = popup.panel().worldBox();
        EXPECT_NEAR(panel.centre().x - ok->worldBox().centre().x, spread * ok->worldBox().width, 0.5f);
        EXPECT_NEAR(no->worldBox().centre().x - panel.centre().x, spread * ok->worldBox().width, 0.5f);
    }
}

TEST_F(WidgetsTest, AFittedMessageGrowsToHoldItsTextOnlyWhenItsScreenSaysSo) {
    const std::string tall = "ARE YOU SURE\nTO DRINK\nRED-BALL??";
    for (const bool holds : {false, true}) {
        SCOPED_TRACE(holds);
        director().reset();
        Layer& layer = start<Layer>();
        // A hidden label of the same text and size gives the height that the text has when nothing
        // squeezes it.
        const float natural = addLabel(layer, tall, {.size = 30}, {.visible = false}).worldBox().height;
        auto& popup = layer.add<MessagePopup>(0, PopupLook{}, MessagePrint{.text = 30, .rowHoldsText = holds});
        popup.say({.text = tall, .buttons = Message::Buttons::OkAndNo});
        popup.body().stopAllActions();
        popup.body().setScale(1);
        const Label* text = shownLabel(popup, tall);
        const Node* ok = find("ui-mm-bt_6.png");
        ASSERT_TRUE(text && ok);
        const Rect box = text->worldBox();
        // A row that holds its text keeps the natural height. Otherwise the text is shrunk to the
        // row, by more than the one point allowed above.
        if (holds) {
            EXPECT_NEAR(box.height, natural, 1);
        } else {
            EXPECT_LT(box.height, natural - 1);
        }
        // Whether the text was shrunk or not, it has to lie between the top of the panel and the
        // top of the OK button.
        EXPECT_LE(box.top(), popup.panel().worldBox().top());
        EXPECT_GE(box.y, ok->worldBox().top());
    }
}

TEST_F(WidgetsTest, AResultScreenStandsItsRaysAndButtonsWhereItsScreenSays) {
    // The smallest result screen that can be shown: it hands over the places to check and
    // announces its result without delay.
    struct Verdict : ResultScreen {
        Verdict() : ResultScreen({.rays = {0, -24}, .next = {0, 25}, .status = {-112, 30}, .rank = {112, 35}}) {
            announceAtOnce("WON");
        }
        void start_Next() override {}
    };
    // The fixture does not load this sheet, so it has to be there before the screen is built.
    loadSheet("re-sheet-");
    start<Verdict>();
    for (const auto& [frame, offset] :
         {std::pair{"re-next.png", Point{0, 25}}, {"ui-sc_status.png", {-112, 30}}, {"ui-sc_rank.png", {112, 35}}}) {
        SCOPED_TRACE(frame);
        const Node* button = find(frame);
        ASSERT_TRUE(button);
        // The buttons are placed from the middle of the window's lower edge, unlike the rays,
        // which are placed from its centre.
        EXPECT_NEAR(distance(button->worldBox().centre(), onWindow(0.5f, 0) + units(offset.x, offset.y)), 0, 0.01);
    }
    const Node* rays = find("ui-backlight1.png");
    ASSERT_TRUE(rays);
    EXPECT_NEAR(distance(rays->worldBox().centre(), windowCentre() + units(0, -24)), 0, 0.5);
}

TEST_F(WidgetsTest, AScoreBoardAndALevelBarStandTheirFiguresWhereTheirScreenSays) {
    // Needed before the board is built, as in the test above.
    loadSheet("re-sheet-");
    Layer& layer = start<Layer>();
    layer
        .add<ScoreBoard>(0, ScoreBoard::Figures{.gold = {5150}, .best = 77},
                         ScoreBoard::Layout{.best = {.offset = {109, 3}}, .bestFigure = {55, 4}, .bestSize = 10})
        .setPosition(windowCentre());
    auto& bar =
        layer.add<LevelBar>(0, "ui-lv1.png", "ui-Levelicon.png", 1,
                            LevelBar::Marks{.amount = 6, .level = 8, .amountRight = 70, .levelLeft = 84, .iconX = 1});
    bar.setPosition(windowCentre() + units(0, -60));
    // Written as "3/18", the text that is looked up below.
    bar.setAmount(3, 18);
    // The board and the bar are given 20 frames before their figures are read.
    play(20);

    const Node* best = find("77");
    ASSERT_TRUE(best);
    const Rect box = best->worldBox();
    // The figure's offset adds to that of its row: its right edge stands 109 + 55 = 164 units
    // right of the centre.
    EXPECT_NEAR(box.right(), windowCentre().x + units(109 + 55, 0).x, 2);
    // The heights add up in the same way, to 3 + 4 = 7 units above the centre.
    EXPECT_NEAR(box.centre().y, windowCentre().y + units(0, 3 + 4).y, 3);
    const Node* amount = find("3/18");
    ASSERT_TRUE(amount);
    // The mark gives the right edge of the amount, so a longer number grows to the left and its
    // end stays in place.
    EXPECT_NEAR(amount->worldBox().right(), windowCentre().x + units(70, 0).x, 2);
    const Node* icon = find("ui-Levelicon.png");
    ASSERT_TRUE(icon);
    // This mark gives the icon's middle, counted from the middle of the bar.
    EXPECT_NEAR(icon->worldBox().centre().x, windowCentre().x + units(1, 0).x, 0.01);
}

// Takes shares from a gain until nothing is left and checks the first share, the sum and the
// number of shares.
TEST(CountUp, EachPaceHandsOutTheWholeGainAtItsOwnRate) {
    // Below 90 both paces go by 2; up to 179 only one of them keeps to 2, and above that both take a ninetieth.
    struct Case {
        int gain;
        CountPace pace;
        // What the first call hands out: 1000 / 90 is 11 in whole numbers, and 179 / 90 is 1.
        int firstShare;
        // How many shares are not 0. A gain of 1000 takes 90 shares of 11, which make 990, and a
        // 91st of 10; 89 takes 44 shares of 2 and a last one of 1.
        int frames;
    };
    for (const auto& [gain, pace, firstShare, frames] : {Case{0, aNinetiethAFrame, 0, 0},
                                                         {89, aNinetiethAFrame, 2, 45},
                                                         {89, atLeastTwoAFrame, 2, 45},
                                                         {90, aNinetiethAFrame, 1, 90},
                                                         {179, aNinetiethAFrame, 1, 179},
                                                         {179, atLeastTwoAFrame, 2, 90},
                                                         {1000, aNinetiethAFrame, 11, 91},
                                                         {1000, atLeastTwoAFrame, 11, 91}}) {
        SCOPED_TRACE(testing::Message() << gain << (pace == aNinetiethAFrame ? " by a ninetieth" : " at least 2"));
        CountUp count(gain, pace);
        const int first = count.take();
        EXPECT_EQ(first, firstShare);
        int handedOut = first;
        // A gain of 0 hands out nothing at all, so its first share is not counted.
        int taken = first > 0;
        // Ends at the first empty share, which must come only once the whole gain is out, as the
        // checks below confirm.
        for (int share = count.take(); share > 0; share = count.take(), ++taken) handedOut += share;
        EXPECT_TRUE(count.isDone());
        EXPECT_EQ(handedOut, gain);
        EXPECT_EQ(taken, frames);
    }
}

// Measures both swells of the entrance, with the default and with larger ones, and then the price
// that the OK button carries.
TEST_F(WidgetsTest, AMessageBouncesAsFarAsItsCallerSaysAndCarriesItsPriceOnOk) {
    for (const Swells swells : {Swells{}, Swells{1.4f, 1.2f}}) {
        auto& popup = start<Layer>().add<MessagePopup>(0);
        popup.say({.text = "SURE?",
                   .price = PriceTag{.gold = 3100, .coinScale = 0.6f},
                   .buttons = Message::Buttons::OkAndNo,
                   .entrance = Entrance::Bounce,
                   .swells = swells});
        std::array<float, 2> peaks{};
        for (int frame = 1; frame <= 12; ++frame) {
            play(1);
            // The comparison serves as an index: frames 1 to 6 go to the first peak and frames 7
            // to 12 to the second.
            float& peak = peaks[frame > 6];
            peak = std::max(peak, popup.body().scale());
        }
        EXPECT_NEAR(peaks[0], swells.first, 0.01);
        EXPECT_NEAR(peaks[1], swells.second, 0.01);
        // After 12 frames the bounce must be over, with the body back at its own size.
        EXPECT_NEAR(popup.body().scale(), 1, 0.01);

        // The price takes the place of the word on the button.
        EXPECT_FALSE(find("OK"));
        const Node* ok = find("ui-mm-bt_6.png");
        ASSERT_TRUE(ok);
        // The figure and the coin must both lie on the OK button, and not merely somewhere in the
        // message.
        EXPECT_TRUE(ok->worldBox().contains(find("3100")->worldBox().centre()));
        EXPECT_TRUE(ok->worldBox().contains(find("ui-gold.png")->worldBox().centre()));
        EXPECT_NEAR(find("ui-gold.png")->worldBox().width, 0.6f * pictureSize("ui-gold.png").width, 0.5f);
    }
}

// A solid shadow is made of several black copies of the text, set close enough to leave no gap
// between the face and the far end of the shadow.
TEST_F(WidgetsTest, ASolidShadowFillsTheWayToItsPlaceUnderTheText) {
    Layer& layer = start<Layer>();
    const TextLabel& heading = addLabel(layer, "NAME", {.size = 8, .shadowOffset = 2, .solidShadow = true});
    const Label* face = nullptr;
    std::vector<float> shadowShifts; // along the offset, in points
    for (const auto& child : heading.children()) {
        const auto* copy = dynamic_cast<const Label*>(child.get());
        // The face is told from its shadows by its colour. The children are used without a check,
        // so they must all be labels.
        if (copy->color() == kWhite) face = copy;
    }
    ASSERT_TRUE(face);
    // A second pass is needed, since the shifts are measured from the face, which need not come
    // first.
    for (const auto& child : heading.children()) {
        const auto* copy = dynamic_cast<const Label*>(child.get());
        if (copy == face) continue;
        EXPECT_EQ(copy->color(), kBlack);
        // A copy may share the face's depth but must not lie above it.
        EXPECT_LE(copy->z(), face->z());
        const Point shift = copy->worldBox().centre() - face->worldBox().centre();
        // The shadow falls to the right and down by equal amounts, so one number is enough to
        // describe a shift.
        EXPECT_NEAR(shift.x, -shift.y, 0.01);
        shadowShifts.push_back(shift.x);
    }
    // Sorted so that neighbours can be compared below, in whatever order the copies were made.
    std::ranges::sort(shadowShifts);
    // One copy for each point of the way: with unit() at 2, an offset of 2 makes four copies,
    // shifted by 1, 2, 3 and 4 points.
    ASSERT_EQ(shadowShifts.size(), static_cast<size_t>(2 * unit()));
    EXPECT_NEAR(shadowShifts.back(), 2 * unit(), 0.01);
    for (size_t i = 1; i < shadowShifts.size(); ++i) EXPECT_NEAR(shadowShifts[i] - shadowShifts[i - 1], 1, 0.01);
}

TEST_F(WidgetsTest, ATitleWearsTheInkAndShadowItsCallerGives) {
    struct Case {
        TitleInk ink;
        float shadowOffset;
        // How far down the shadow falls, if not as far as it goes to the right; 0 leaves both
        // equal.
        float shadowDrop;
    };
    for (const Case c : {Case{kHoneyTitle, 1, 0}, {kGoldTitle, 2, 0}, {kGoldTitle, 1, 2}}) {
        Layer& layer = start<Layer>();
        TextStyle style = titleStyle(30, c.ink, c.shadowOffset);
        style.shadowDrop = c.shadowDrop;
        const TextLabel& title = addLabel(layer, "TITLE", style);
        std::vector<const Label*> copies; // the shadow first, under the face
        for (const auto& child : title.children()) copies.push_back(dynamic_cast<const Label*>(child.get()));
        // This style has a single shadow copy, unlike the solid one tested above.
        ASSERT_EQ(copies.size(), 2u);
        EXPECT_EQ(copies[0]->color(), c.ink.shadow);
        EXPECT_EQ(copies[1]->color(), c.ink.face);
        const Point shift = copies[0]->worldBox().centre() - copies[1]->worldBox().centre();
        // An offset of 2 without a drop shifts the shadow by (2, -2) units; an offset of 1 with a
        // drop of 2 shifts it by (1, -2).
        EXPECT_NEAR(distance(shift, units(c.shadowOffset, -(c.shadowDrop > 0 ? c.shadowDrop : c.shadowOffset))), 0,
                    0.01);
    }
}

// Lifts a tile and puts it down again, and checks that its depth follows the board's while its
// size follows its style.
TEST_F(WidgetsTest, ATileOnABoardTakesItsScaleAndDepthsFromTheBoard) {
    struct Case {
        float scale;
        PlayerTile::Depths depths;
    };
    Layer& layer = start<Layer>();
    const Character player{2000, 5};
    const Size natural = pictureSize(What_HeadName(player.id, player.team));
    // The first case leaves the depths at their defaults; the second gives depths of its own, so
    // that a fixed value would show.
    for (const auto& [scale, depths] : {Case{0.65f, {}}, Case{0.75f, {.resting = 5, .lifted = 20}}}) {
        auto& tile = layer.add<PlayerTile>(depths.resting, player, PlayerTile::Style::Slot, scale).withDepths(depths);
        EXPECT_EQ(tile.z(), depths.resting);
        // Finds the portrait by the beginning of its frame's name and measures it afresh at each
        // call, as lifting or a new style may change it.
        const auto portraitWidth = [&tile] {
            return spriteBox(tile, [](std::string_view frame) { return frame.starts_with("UI_head"); }).width;
        };
        EXPECT_NEAR(portraitWidth(), natural.width * scale, 0.01);
        tile.setLifted(true);
        EXPECT_NEAR(portraitWidth(), natural.width * scale, 0.01) << "in the hand as on the board";
        EXPECT_EQ(tile.z(), depths.lifted);
        // The board's scale belongs to the Slot style: as a Row the same tile shows its portrait
        // at full size. The style changes while the tile is lifted, so putting it down must not
        // bring the old scale back.
        tile.setStyle(PlayerTile::Style::Row);
        tile.setLifted(false);
        EXPECT_NEAR(portraitWidth(), natural.width, 0.01);
        EXPECT_EQ(tile.z(), depths.resting);
    }
}

TEST_F(WidgetsTest, ATileLaysOutItsNameAsItsBoardSays) {
    Layer& layer = start<Layer>();
    // The two styles place the name plate separately: the first two values are for the Row and the
    // last two for the Slot.
    const PlayerTileLook look{
        .plateOffset = {-30, 6}, .plateAnchor = kLeftMiddle, .slotPlateOffset = {0, -15}, .slotPlateScale = 0.98f};
    auto& tile = layer.add<PlayerTile>(PlayerTile::kRestingZ, Character{2000, 5}, PlayerTile::Style::Slot, 0.7f, look);
    const Rect slotPlate = spriteBox(tile, "ui-se_namebox.png");
    // The tile has not been moved from the layer's origin, so the plate's place in the world is
    // its offset itself.
    EXPECT_NEAR(distance(slotPlate.centre(), units(0, -15)), 0, 0.01);
    EXPECT_NEAR(slotPlate.width, 0.98f * pictureSize("ui-se_namebox.png").width, 0.01);
    tile.setStyle(PlayerTile::Style::Row);
    const Rect rowPlate = spriteBox(tile, "ui-box.png");
    // Anchored at its left middle, the plate starts at the offset instead of being centred on it:
    // its left edge is at -30 units and its middle at a height of 6.
    EXPECT_NEAR(rowPlate.x, unit() * -30, 0.01);
    EXPECT_NEAR(rowPlate.centre().y, unit() * 6, 0.01);
}

TEST_F(WidgetsTest, ATappedTileBouncesWithItsName) {
    Layer& layer = start<Layer>();
    for (const PlayerTile::Style style : {PlayerTile::Style::Slot, PlayerTile::Style::Row}) {
        auto& tile = layer.add<PlayerTile>(PlayerTile::kRestingZ, Character{2000, 5}, style, 0.7f);
        const std::string_view plate = style == PlayerTile::Style::Slot ? "ui-se_namebox.png" : "ui-box.png";
        // The portrait's width and the plate's, looked for under this tile alone, since the tile
        // of the earlier round is still on the layer.
        const auto widths = [&tile, plate] {
            const auto isPortrait = [](std::string_view frame) { return frame.starts_with("UI_head"); };
            return std::pair(spriteBox(tile, isPortrait).width, spriteBox(tile, plate).width);
        };
        const auto [portrait, name] = widths();
        tile.wobble();
        // Three frames in, the bounce must be under way, or there would be no change to compare.
        play(3);
        const auto [bouncingPortrait, bouncingName] = widths();
        EXPECT_NE(bouncingPortrait, portrait);
        // Both must have grown or shrunk by the same factor; a plate that stayed behind would give
        // 1 here.
        EXPECT_NEAR(bouncingName / name, bouncingPortrait / portrait, 0.01);
        play(60);
        // After 60 frames the bounce is over and the plate has its old width again.
        EXPECT_NEAR(widths().second, name, 0.01);
    }
}

// Presses and releases a finger on a row of eight pages and checks the page it settles on. Exactly
// 50 is already a swipe and 49 is not; a swipe turns one page.
TEST(Paging, SettlesWhereTheDragMeansItTo) {
    struct Case {
        const char* what;
        int from;
        // How far the finger went; a negative way is to the left and leads to a higher page.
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
        // A drag of 650 ends 10 short of three pages (660), within the snap distance, and settles
        // three pages on. One of 330 ends 110 from the nearest pages on either side, too far to
        // snap, and turns a single page.
        Paging paging({.count = 8, .pitch = 220, .snapDistance = 100, .shortestSwipe = 50, .longestSwipe = 220});
        paging.setPage(c.from);
        paging.press(1000);
        // Only the distance from the press matters; 1000 is an arbitrary starting point.
        paging.release(1000 + c.way);
        // The last two cases would lead past the ends, to a page below 0 and one above 7, and must
        // stop at the first and the last page.
        EXPECT_EQ(paging.page(), c.to) << c.what;
        // Once released, the page that was settled on lies exactly in the middle.
        EXPECT_EQ(paging.offsetOf(c.to), 0) << c.what;
    }
}

TEST_F(WidgetsTest, CarouselOffersOnlyTheMiddleCardAndHoldsStillWhileLocked) {
    auto& carousel = start<Layer>().add<Carousel>(0, Carousel::Setup{.count = 5, .pitch = 420});
    // Goes 880 to the left, more than twice the pitch, and still turns just one page.
    drag({900, 300}, {20, 300});
    EXPECT_EQ(carousel.page(), 1);
    EXPECT_FALSE(carousel.controls(0).isShown());
    EXPECT_TRUE(carousel.controls(1).isShown());

    // The same drag again, now locked: the page must stay at 1.
    carousel.isLocked = [] { return true; };
    drag({900, 300}, {20, 300});
    EXPECT_EQ(carousel.page(), 1);
}

TEST_F(WidgetsTest, ACarouselFollowsOnlyAFingerThatCameDownInItsDragAreaButTakesASwipeFromAnywhere) {
    struct Case {
        const char* what;
        float pressX;
        bool follows;
    };
    for (const Case& c : {Case{"in the middle", 480, true},
                          {"at the area's edge", 690, true},
                          {"right of the area", 700, false},
                          {"left of it", 260, false}}) {
        SCOPED_TRACE(c.what);
        auto& carousel = start<Layer>().add<Carousel>(0, Carousel::Setup{.count = 5, .pitch = 420, .dragWidth = 420});
        const float restingX = carousel.card(1).x();
        // Sent step by step instead of with drag(), because the card has to be looked at while the
        // finger is still down.
        director().input().press(0, {c.pressX, 300});
        director().input().move(0, {c.pressX - 200, 300});
        play(1);
        // The card moves left with a finger that came down inside the area and stays put for one
        // that did not.
        EXPECT_EQ(carousel.card(1).x() < restingX, c.follows);
        director().input().release(0, {c.pressX - 200, 300});
        play(1);
        // On release the swipe turns the page in every case, also where the card did not follow.
        EXPECT_EQ(carousel.page(), 1);
    }
}

TEST_F(WidgetsTest, CarouselDotsStandWhereTheirScreenSaysAndTheMiddleOneIsDoubled) {
    struct Case {
        // Counted in widths of the dot's picture from the middle of the window; without it the row
        // is centred.
        std::optional<float> firstDot;
        // Neighbouring dots are two widths apart, so three dots that start at -5 stand at -5, -3
        // and -1.
        std::vector<float> widthsFromMiddle;
    };
    for (const Case& c : {Case{{}, {-2, 0, 2}}, Case{-5, {-5, -3, -1}}}) {
        start<Layer>().add<Carousel>(0,
                                     Carousel::Setup{.count = 3, .pitch = 420, .dotsY = -100, .firstDot = c.firstDot});
        std::vector<float> widths;
        std::vector<float> sizes;
        director().runningScene()->walk(Node::Walk::Shown, [&](Node& node) {
            const auto* dot = dynamic_cast<Sprite*>(&node);
            if (!dot || dot->frameName() != "ui-teamselectpage.png") return;
            const float width = pictureSize("ui-teamselectpage.png").width;
            // Divided by the picture's width, so that places and sizes can be compared in any
            // window.
            widths.push_back((dot->worldBox().centre().x - windowCentre().x) / width);
            sizes.push_back(dot->worldBox().width / width);
        });
        // The scene is walked in its own order, which need not run from left to right.
        std::ranges::sort(widths);
        ASSERT_EQ(widths.size(), c.widthsFromMiddle.size());
        for (size_t i = 0; i < widths.size(); ++i) EXPECT_NEAR(widths[i], c.widthsFromMiddle[i], 0.01);
        // Exactly one dot is twice as large; the others must not be.
        EXPECT_EQ(std::ranges::count_if(sizes, [](float size) { return std::abs(size - 2) < 0.01f; }), 1);
    }
}

TEST_F(WidgetsTest, ACarouselShrinksItsSideCardsOnlyWhenItsCallerAsks) {
    for (const bool recedes : {true, false}) {
        auto& carousel = start<Layer>().add<Carousel>(0, Carousel::Setup{.count = 2, .pitch = 420, .recedes = recedes});
        // The carousel opens on page 0, so the second of the two cards stands at the side.
        const Node& side = carousel.card(1);
        // Compared with the flag itself, so the card must keep its full size and opacity when it
        // is not asked to recede.
        EXPECT_EQ(side.scale() < 1, recedes);
        EXPECT_EQ(side.opacity() < 255, recedes);
    }
}

// Scrolls a long list up and then makes it shorter than its window, which must bring its first row
// back into view.
TEST_F(WidgetsTest, AListThatShrinksKeepsItsRowsInReach) {
    auto& list = start<Layer>().add<ScrollList>(0, Rect{0, 50, 300, 400});
    list.setListHeight(1000);
    // At rest the list's top is at the upper edge of its window: 50 + 400 = 450.
    EXPECT_EQ(list.top(), 450);
    // Moves the rows up by 300, which puts the top at 750. The list may glide on after the
    // release, so the check below allows more.
    drag({100, 100}, {100, 400});
    play(120);
    EXPECT_GE(list.top(), 750);
    // The rows must really stand where top() says, not just have it reported.
    EXPECT_EQ(list.rows().convertToWorld({}).y, list.top());

    // At 200 the rows fit into the window of 400 and nothing is left to scroll. With the old top
    // kept, they would stay above the window's upper edge.
    list.setListHeight(200);
    play(120);
    EXPECT_EQ(list.top(), 450);
}

} // namespace
} // namespace mv
