#pragma once

#include "ui/Popup.h"

namespace mv::training {

/// Offers the next facility level for jewels, and shows the six sessions that it opens.
class UpgradeWindow : public Popup {
public:
    UpgradeWindow(std::function<void()> onStart, std::function<void()> onClose);

private:
    void addCoach();
    void addPreview();
    void addStartButton(std::function<void()> onStart);
};

} // namespace mv::training
