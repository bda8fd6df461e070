#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ui/Widgets.h"

namespace mv {

inline constexpr Color kDialogBlue{0, 78, 196};

enum class Entrance { None, Pulse, Pop, Bounce, Wobble };

/// How far a bouncing entrance swells, the first time and the second, in shares of the resting size.
struct Swells {
    float first = 1.2f;
    float second = 1.1f;
};

/// How a popup darkens what lies behind it.
struct Dim {
    int opacity = 180;
    Color color = kBlack;
};

/// The grey veil that many popups spread over the window.
inline constexpr Dim kGreyDim{200, {50, 50, 50}};

/// What each popup says for itself: `{.dim = {150}, .offset = {0, -8}}`.
struct PopupLook {
    std::optional<Color> tint{}; ///< of the panel; white for a `Popup`, blue for a `MessagePopup`
    int opacity = 255;           ///< of the panel
    Dim dim{};
    Point offset{}; ///< of the panel's middle from the window's, in units
};

/// A panel over the dimmed window, hidden until it is opened. It blocks no touch: the screen decides what
/// works meanwhile.
class Popup : public Node {
public:
    /// At scale 1 the panel is 376 x 260 units.
    explicit Popup(Scale panelScale = 1, const PopupLook& look = {});

    /// Add the contents to this. Its origin is the middle of the panel, and it is not scaled with the panel.
    Node& body() const { return m_body; }
    Sprite& panel() const { return m_panel; }
    /// In units.
    Size panelSize() const;

    /// Along the panel's top edge; `titleStyle` gives the usual look.
    TextLabel& addTitle(const Words& words, const TextStyle& style);
    /// In the panel's top right corner.
    Button& addCloseButton(std::function<void()> onPress);

    void open(Entrance entrance = Entrance::Pulse, Swells swells = {});
    void close() { hide(); }
    bool isOpen() const { return isVisible(); }
    /// For closing on a touch outside.
    bool panelContains(Point touch) const { return m_panel.containsWorldPoint(touch); }

private:
    Node& m_body;
    Sprite& m_panel;
};

/// What a purchase costs, written on the button that pays.
struct PriceTag {
    int gold = 0;
    float coinScale = 1; ///< of the coin before the figure
};

struct Message {
    enum class Buttons { Ok, OkAndNo };

    Words title{};
    Words text{};
    std::string face{};              ///< a frame to show under the text
    std::optional<PriceTag> price{}; ///< stands on the OK button in place of its caption
    Buttons buttons = Buttons::Ok;
    Words okCaption{"응", "OK"};
    Words noCaption{"아니", "NO"};
    Entrance entrance = Entrance::Wobble;
    Swells swells{};                             ///< of a bounce
    std::string_view buttonSound = "button.mp3"; ///< empty for none
    std::optional<std::string_view> noSound{};   ///< of NO, where it differs
    std::function<void()> onOk{};                ///< both run after the popup has closed
    std::function<void()> onNo{};
};

/// Where a message popup stands its parts on a panel of a fixed size, for a screen that gives them.
struct MessageFrame {
    float panelScale = 0.5f;       ///< of the panel picture
    float titleRise = 0.41f;       ///< of the title's middle above the panel's, in panel heights
    float textRise = 0.2f;         ///< of the text's middle above the panel's, in panel heights
    float buttonsDrop = 0.25f;     ///< of the buttons' middles below the panel's, in panel heights
    float buttonSpread = 1 / 1.5f; ///< of each of two buttons from the middle, in button widths
    float faceScale = 0.7f;        ///< of the face, which stands between the text and the buttons
    float textMargin = 12;         ///< what a text leaves clear inside the panel's edges before it shrinks, in units
    /// Whether a long text shrinks about its middle until it clears the buttons' heads too, by `textMargin`.
    bool textClearsButtons = false;
};

/// The sizes of what a message popup writes, in units, and of its buttons.
struct MessagePrint {
    TextStyle title = titleStyle(18, kGoldTitle);
    float text = 19;
    float koreanText = 16;
    float textShadowOffset = 1;
    float caption = 15;    ///< in the units of a button at its natural size, so that it grows and shrinks with it
    float buttonScale = 1; ///< of the buttons' natural size
    float buttonPressedScale = 0.9f;     ///< of a button's picture under the finger
    std::optional<MessageFrame> frame{}; ///< without one, the panel fits the message's rows
    /// Where a panel that fits its rows stands each of two buttons from the middle, in button widths, if not at
    /// its usual place.
    std::optional<float> buttonSpread{};
    /// Whether a panel that fits its rows lets the text's row grow to hold the text at its size, rather than shrink
    /// the text into the row.
    bool rowHoldsText = false;
};

/// The small popup that says or asks one thing. One of them serves a whole screen.
class MessagePopup : public Popup {
public:
    explicit MessagePopup(const PopupLook& look = {}, const MessagePrint& print = {});

    /// Opens it with this message in place of the last.
    void say(const Message& message);
    /// Says why something cannot be done, with a shake and a buzz.
    void refuse(const Words& text, std::function<void()> onOk = {});

private:
    void sayInFrame(const Message& message, const MessageFrame& frame);
    void addFace(const Message& message, float y, float faceScale);
    void addPriceTag(Button& button, const PriceTag& price, const TextStyle& style);
    /// Two buttons stand `spread` units either side of the middle.
    void addButtons(const Message& message, float y, float spread);

    MessagePrint m_print;
    Node& m_contents;
};

} // namespace mv
