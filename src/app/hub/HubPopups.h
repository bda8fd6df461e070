#pragma once

#include <functional>

#include "ui/Popup.h"

// The hub's own popups. They only forward their buttons; the hub decides what a press does.

namespace mv::app {

class ExtrasPanel : public Popup {
public:
    struct Handlers {
        std::function<void()> leaderboard, achievements, database, teamValue, close;
    };

    explicit ExtrasPanel(const Handlers& handlers);
};

class RecruitPopup : public Popup {
public:
    RecruitPopup(std::function<void()> onBuy, std::function<void()> onClose);
};

class ChallengePopup : public Popup {
public:
    ChallengePopup(std::function<void()> onAccept, std::function<void()> onDecline);
};

} // namespace mv::app
