/*
 * Lays out the fund's terms and the keypad for its amount as two popups. Each button calls one of
 * the panel's public callbacks, looked up at the moment of the press, so the owner may set them
 * after construction but must have done so before a finger arrives: calling an empty std::function
 * throws. The panels keep no amount of their own, just a pointer to the label that showAmount
 * rewrites.
 */
#include "economy/FundPanels.h"

#include "state/Records.h"

namespace mv::economy {

namespace {

constexpr Scale kPanelScale{0.9f, 0.84f};
// A little low, so that the title ribbon above leaves the heading clear on the squarer windows too.
constexpr PopupLook kPanelLook{.dim = {200}, .offset = {0, -20}};
constexpr float kButtonsY = -80;
constexpr int kKeysPerRow = 5;
/// Over a black shadow, as every text of the bank's but its title.
constexpr TextStyle kHeading{.size = 20, .color = kTitleYellow};

/// Lights up under the finger.
class DigitKey : public Button {
public:
    explicit DigitKey(std::function<void()> onPress) : Button(kFace, std::move(onPress)) {}

    void setPressed(bool pressed) override {
        // The key swaps its picture and then passes the press on, so that the base button still
        // gets to handle it.
        setFrame(pressed ? kPressedFace : kFace);
        Button::setPressed(pressed);
    }

private:
    static constexpr std::string_view kFace = "mk-fun-num-nobt.png";
    static constexpr std::string_view kPressedFace = "mk-fun-num-sebt.png";
};

/// 1 to 5 above 6 to 0.
Point keyPlace(int digit) {
    // Turns the digit into its place in reading order, with 0 last: 1 gives index 0, and 0 gives
    // 9. So 7 has index 6, row 1, column 1, and stands at {-56, -34}.
    const int index = (digit + 9) % 10;
    const int row = index / kKeysPerRow;
    return {56.0f * (index % kKeysPerRow - 2), 10 - 44.0f * row};
}

} // namespace

FundForm::FundForm() : Popup(kPanelScale, kPanelLook) {
    addTitle({"펀드 가입", "Sign up funds"}, kHeading);
    addCloseButton([this] { onCancel(); });

    // The figure is a child of the row's box, so it is placed from the box and not from the
    // panel's body.
    m_amount = &addLabel(addRow({"금액  : ", "HOW MUCH  : "}, 46), 0, {.size = 17, .color = kTitleYellow});
    addButton(body(), "mk-fund-gold-bt.png", [this] { onGold(); }, {.offset = {122, 46}});
    addLabel(body(), {" !   수 수 료  :   5 %", " !  BANK FEE  :   5 %"}, {.size = 13, .color = kTitleYellow},
             {.offset = {30, 20}});

    Sprite& term = addRow({"기간  : ", "HOW LONG  : "}, -10);
    // The same constant that openFund writes into the new fund, so the term shown is the term
    // given.
    addLabel(term, kFundDays, {.size = 17, .color = kTitleYellow});
    addLabel(body(), "DAY", {.size = 17}, {.offset = {122, -10}});
    addLabel(body(),
             {"은행은 투자 손실에 대해 책임을 지지 않습니다", "Bank is not responsible for any investment loss."},
             {.size = 13, .fit = {300, 0}}, {.offset = {0, -44}});

    addButton(body(), "ui-mm-bt_6.png", [this] { onOk(); }, {.offset = {-52, kButtonsY}}).withCaption({"응", "OK"});
    addButton(body(), "ui-mm-bt_5.png", [this] { onCancel(); }, {.offset = {52, kButtonsY}})
        .withCaption({"아니", "NO"});
}

// The caption ends at x = -34 whatever its length or language, clear of the box centred on 30. The
// box is returned so that the caller can put a value into it.
Sprite& FundForm::addRow(const Words& caption, float y) {
    addLabel(body(), caption, {.size = 17}, {.offset = {-34, y}, .anchor = kRightMiddle});
    return addSprite(body(), "mk-main-box.png", {.offset = {30, y}});
}

FundKeypad::FundKeypad() : Popup(kPanelScale, kPanelLook) {
    addTitle({"금액", "HOW MUCH"}, kHeading);
    addCloseButton([this] { onCancel(); });

    addSprite(body(), "mk-main-box.png", {.offset = {-28, 53}, .scale = {1.83f, 1.2f}});
    addSprite(body(), "ui-gold.png", {.offset = {-120, 53}});
    // Anchored at its right end, so the figure grows to the left as digits are added and stays
    // clear of the backspace arrow.
    m_amount = &addLabel(body(), 0, {.size = 21, .color = kTitleYellow}, {.offset = {72, 53}, .anchor = kRightMiddle});
    addButton(body(), "mk-money-arrow2.png", [this] { onBackspace(); }, {.offset = {112, 53}, .rotation = 180});

    for (int digit = 0; digit <= 9; ++digit) {
        // The digit is captured by value, as the loop's variable is gone by the time a key is
        // pressed.
        DigitKey& key = body().add<DigitKey>(0, [this, digit] { onDigit(digit); });
        applyPlace(key, {.offset = keyPlace(digit)});
        key.withCaption(digit, {.size = 24});
    }
    addButton(body(), "ui-mm-bt_6.png", [this] { onOk(); }, {.offset = {0, kButtonsY}}).withCaption({"확인", "OK"});
}

} // namespace mv::economy
