/*
 * Builds a panel over the dimmed window and, on top of it, a message popup that lays out its
 * contents afresh for each message. `say` empties `m_contents`, then either stacks rows and
 * stretches the panel around them or, given a `MessageFrame`, fixes the panel first and places the
 * parts as shares of its height. Both ways end in `open`, which shows the popup and starts its
 * entrance. A button closes the popup before it runs its handler, so a handler can open the next
 * message in the same popup.
 */
#include "ui/Popup.h"

#include <algorithm>

#include "engine/Audio.h"
#include "ui/Backdrops.h"
#include "ui/Flourishes.h"

namespace mv {

namespace {

// A message is a stack of rows; these are their heights in units.
constexpr float kMargin = 12;
constexpr float kTitleRow = 22;
constexpr float kTextRow = 74;
constexpr float kIllustrationRow = 36;
constexpr float kButtonRow = 38;
constexpr float kMessageWidth = 216;

Action entranceAction(Entrance entrance, Swells swells) {
    switch (entrance) {
        case Entrance::Pulse: return act::pulse();
        case Entrance::Pop: return act::pop();
        case Entrance::Bounce: return act::bounce(1, swells.first, swells.second);
        case Entrance::Wobble: return act::wobble();
        case Entrance::None: break;
    }
    // An empty delay stands in for no entrance, so that `open` has an action to run in any case.
    return act::delay(0);
}

} // namespace

Popup::Popup(Scale panelScale, const PopupLook& look)
    : m_body(addGroup(*this)),
      m_panel(addSprite(m_body, "ui-info_back.png",
                        {.scale = panelScale, .z = -1, .tint = look.tint.value_or(kWhite), .opacity = look.opacity})) {
    setPosition(windowCentre() + units(look.offset.x, look.offset.y));
    addDimmer(*this, -1, look.dim.opacity, look.dim.color);
    hide();
}

Size Popup::panelSize() const {
    // The box takes in the panel's own scale, so the result changes with each `setScale`; anything
    // placed by it earlier stays where it was.
    return m_panel.boundingBox().size() * (1 / unit());
}

TextLabel& Popup::addTitle(const Words& words, const TextStyle& style) {
    return addLabel(m_body, words, style, {.offset = {0, 0.41f * panelSize().height}});
}

Button& Popup::addCloseButton(std::function<void()> onPress) {
    const Size size = panelSize();
    // On a panel of 376 x 260 units this is 164 to the right and 106.6 up, level with the title.
    return addButton(m_body, "ui-close.png", std::move(onPress),
                     {.offset = {size.width / 2 - 24, 0.41f * size.height}, .z = 1});
}

void Popup::open(Entrance entrance, Swells swells) {
    show();
    // A popup opened again in the middle of an entrance would otherwise run two at once, and the
    // broken-off one could leave the body at a scale between. Pop alone grows from nothing.
    m_body.stopAllActions();
    m_body.setScale(entrance == Entrance::Pop ? 0 : 1);
    m_body.run(entranceAction(entrance, swells));
}

// The contents have a group of their own, so that emptying it for the next message leaves the
// panel in place.
MessagePopup::MessagePopup(const PopupLook& look, const MessagePrint& print)
    : Popup(1,
            {.tint = look.tint.value_or(kDialogBlue), .opacity = look.opacity, .dim = look.dim, .offset = look.offset}),
      m_print(print),
      m_contents(addGroup(body())) {}

void MessagePopup::say(const Message& message) {
    if (m_print.frame) return sayInFrame(message, *m_print.frame);
    const bool titled = !message.title.text.empty();
    const bool illustrated = !message.face.empty();
    m_contents.removeAllChildren();
    // The label comes first and gets its position later, because its height may decide that of its
    // row and so of the whole panel.
    TextLabel& text = addLabel(m_contents, message.text,
                               {.size = m_print.text,
                                .koreanSize = m_print.koreanText,
                                .shadowOffset = m_print.textShadowOffset,
                                .fit = {kMessageWidth - 3 * kMargin, m_print.rowHoldsText ? 0 : kTextRow - 6}});
    const float textRow = m_print.rowHoldsText ? std::max(kTextRow, text.height() / unit() + 6) : kTextRow;
    // The flags count as 0 or 1. A plain message takes 24 + 74 + 38 = 136 units; a title and a
    // face bring it to 194.
    const float height = 2 * kMargin + titled * kTitleRow + textRow + illustrated * kIllustrationRow + kButtonRow;
    // Each axis is stretched by itself, so the panel meets both measures whatever the picture's
    // proportions.
    panel().setScale(kMessageWidth * unit() / panel().width(), height * unit() / panel().height());

    float top = height / 2 - kMargin;
    // Takes a row off the top of what is left and returns that row's middle, so the calls must run
    // from top to bottom. In a plain message of 136 units `top` starts at 56; the text's middle
    // comes to 19, the buttons' to -37, and 12 units remain below.
    const auto nextRow = [&top](float rowHeight) { return (top -= rowHeight) + rowHeight / 2; };
    if (titled) addLabel(m_contents, message.title, m_print.title, {.offset = {0, nextRow(kTitleRow)}});
    text.setPosition(units(0, nextRow(textRow)));
    if (illustrated) addFace(message, nextRow(kIllustrationRow), 0.75f);
    const float buttonWidth = m_print.buttonScale * pictureUnits("ui-mm-bt_6.png").width;
    const float spread = m_print.buttonSpread ? *m_print.buttonSpread * buttonWidth : 0.22f * kMessageWidth;
    addButtons(message, nextRow(kButtonRow), spread);
    open(message.entrance, message.swells);
}

void MessagePopup::sayInFrame(const Message& message, const MessageFrame& frame) {
    // This must come before `panelSize`, from which all the heights below are reckoned.
    panel().setScale(frame.panelScale * uiScale());
    const Size panel = panelSize();
    const float textY = frame.textRise * panel.height;
    const float buttonsY = -frame.buttonsDrop * panel.height;
    m_contents.removeAllChildren();
    // A long text shrinks rather than run into the frame or under the title.
    float roomTop = panel.height / 2 - frame.textMargin;
    if (!message.title.text.empty()) {
        const TextLabel& title =
            addLabel(m_contents, message.title, m_print.title, {.offset = {0, frame.titleRise * panel.height}});
        // The title's foot lowers the ceiling for the text if it hangs below the margin.
        roomTop = std::min(roomTop, frame.titleRise * panel.height - title.height() / unit() / 2);
    }
    const float buttonHead = buttonsY + m_print.buttonScale * pictureUnits("ui-mm-bt_6.png").height / 2;
    // The text is centred on `textY`, so the space it has above the buttons is mirrored upwards:
    // with `textY` 26, heads at -10 and a margin of 12, the foot may reach 2 and the top 50.
    if (frame.textClearsButtons) roomTop = std::min(roomTop, 2 * textY - buttonHead - frame.textMargin);
    // Twice the room above the middle, since the text spreads equally both ways. A panel 130 units
    // high with `textY` at 26 and no title gives 2 * (53 - 26) = 54.
    const Size room{panel.width - 2 * frame.textMargin, 2 * (roomTop - textY)};
    const TextLabel& text = addLabel(
        m_contents, message.text,
        {.size = m_print.text, .koreanSize = m_print.koreanText, .shadowOffset = m_print.textShadowOffset, .fit = room},
        {.offset = {0, textY}});
    // The face stands halfway between the text's foot and the buttons' heads.
    const float textFoot = textY - text.height() / unit() / 2;
    addFace(message, (textFoot + buttonHead) / 2, frame.faceScale);
    const float spread = frame.buttonSpread * m_print.buttonScale * pictureUnits("ui-mm-bt_6.png").width;
    addButtons(message, buttonsY, spread);
    open(message.entrance, message.swells);
}

void MessagePopup::refuse(const Words& text, std::function<void()> onOk) {
    audio().playEffect("buy-fail.mp3");
    say({.text = text, .onOk = std::move(onOk)});
}

void MessagePopup::addFace(const Message& message, float y, float faceScale) {
    if (!message.face.empty()) addSprite(m_contents, message.face, {.offset = {0, y}, .scale = faceScale});
}

void MessagePopup::addPriceTag(Button& button, const PriceTag& price, const TextStyle& style) {
    // The coin and the figure stand side by side, the pair in the middle of the button.
    constexpr float kGap = 2;
    Node& tag = addGroup(button, {.at = onNode(button, 0.5f, 0.5f)});
    Sprite& coin = addSprite(tag, "ui-gold.png", {.scale = price.coinScale});
    TextLabel& figure = addLabel(tag, price.gold, style, {.anchor = kLeftMiddle});
    // Both widths are measured and both positions set in the tag's own space, whose unit need not
    // be the window's.
    const float unitHere = unitIn(tag);
    const float coinWidth = coin.boundingBox().width / unitHere;
    // Left end of the centred pair. A coin 14 wide and a figure 30 wide give -23: the coin's
    // middle lands at -16, and the figure, anchored at its left edge, runs from -7 to 23.
    const float left = -(coinWidth + kGap + figure.boundingBox().width / unitHere) / 2;
    coin.setPosition(Point{left + coinWidth / 2, 0} * unitHere);
    figure.setPosition(Point{left + coinWidth + kGap, 0} * unitHere);
}

void MessagePopup::addButtons(const Message& message, float y, float spread) {
    const auto answer = [this](std::string_view sound, const std::function<void()>& handler) {
        // The handler is copied, so it outlasts the message. The sound is only a view, so its
        // characters must live as long as the button; a literal does.
        return [this, sound, handler] {
            if (!sound.empty()) audio().playEffect(sound);
            // Closing after the handler would hide a message that the handler had just opened.
            close();
            if (handler) handler();
        };
    };
    const bool asks = message.buttons == Message::Buttons::OkAndNo;
    // A lone OK stands in the middle; beside a NO it moves to the left.
    const float x = asks ? spread : 0;
    // The caption grows and shrinks with its button, but its twin lies one unit of the window away.
    const TextStyle caption{.size = m_print.caption, .shadowOffset = 1 / m_print.buttonScale};
    Button& ok = addButton(m_contents, "ui-mm-bt_6.png", answer(message.buttonSound, message.onOk),
                           {.offset = {-x, y}, .scale = m_print.buttonScale});
    ok.withPressedScale(m_print.buttonPressedScale);
    if (message.price) {
        addPriceTag(ok, *message.price, caption);
    } else {
        ok.withCaption(message.okCaption, caption);
    }
    if (asks) {
        // Without a sound of its own NO takes the OK button's, while an empty `noSound` counts as
        // set and keeps it silent.
        addButton(m_contents, "ui-mm-bt_5.png", answer(message.noSound.value_or(message.buttonSound), message.onNo),
                  {.offset = {x, y}, .scale = m_print.buttonScale})
            .withPressedScale(m_print.buttonPressedScale)
            .withCaption(message.noCaption, caption);
    }
}

} // namespace mv
