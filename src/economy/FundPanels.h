#pragma once

#include <functional>

#include "ui/Popup.h"

// The two panels of the fund's sign-up. They report presses and show an amount; the bank decides the rest.

namespace mv::economy {

/// The terms, with the amount to put in.
class FundForm : public Popup {
public:
    FundForm();

    void showAmount(int amount) { m_amount->setText(amount); }

    std::function<void()> onGold;
    std::function<void()> onOk;
    std::function<void()> onCancel;

private:
    Sprite& addRow(const Words& caption, float y);

    TextLabel* m_amount = nullptr;
};

class FundKeypad : public Popup {
public:
    FundKeypad();

    void showAmount(int amount) { m_amount->setText(amount); }

    std::function<void(int digit)> onDigit;
    std::function<void()> onBackspace;
    std::function<void()> onOk;
    std::function<void()> onCancel;

private:
    TextLabel* m_amount = nullptr;
};

} // namespace mv::economy
