#pragma once

#include <cstdint>
#include <string_view>

#include "host/Achievements.h"

namespace mv {

enum BackKeyMode : int32_t {
    BACK_POLL = 0,      ///< asks whether a back press is waiting for the game
    BACK_MODE_HOST = 1, ///< from now on the host handles the back key
    BACK_MODE_GAME = 2, ///< from now on the game does
};

/// What the game asks of the program around it: the back key, adverts, the game service and the store.
/// Calls are synchronous and the host never calls back; every answer is polled.
class Host {
public:
    virtual ~Host() = default;

    /// Sets who handles the back key, or with BACK_POLL answers 1 when a press is waiting.
    virtual int CheckDialog(BackKeyMode mode) = 0;

    /// Hides the banner advert.
    virtual void adclose() = 0;
    /// Shows a full-screen advert.
    virtual void startInterstil() = 0;

    /// How many rewarded videos can be shown.
    virtual int countView() = 0;
    /// Starts a rewarded video.
    virtual void startAdColony() = 0;
    /// Polled after a video has started: 1 when it was watched. The game follows an answer of 0 or 1 with a call with
    /// 0.
    virtual int onReward(int request) = 0;

    /// 1 when the player is signed in to the game service. The second form is asked before a score is sent.
    virtual int logincheck() = 0;
    virtual int logincheck1() = 0;
    /// Unlocks an achievement.
    virtual void showmyachi(AchievementId id) = 0;
    /// Opens the list of achievements.
    virtual void showmyachilist(AchievementId leaderboard) = 0;
    /// Opens the leaderboard.
    virtual void showmylead(AchievementId leaderboard) = 0;
    virtual void sendScore(int teamValue) = 0;

    /// Starts buying a jewel package, such as "jewel200".
    virtual void requestPurchasing(std::string_view product) = 0;
    /// 1 when a purchase has completed and waits to be acknowledged.
    virtual int CheckItem() = 0;
    /// Acknowledges the completed purchase.
    virtual void InitItem() = 0;

    /// Unlocks an achievement if the player is signed in.
    void showachi(AchievementId id) {
        if (logincheck() == 1) showmyachi(id);
    }
};

/// The host of the running game; a program installs one before it starts the game.
Host& host();
void installHost(Host* host);

} // namespace mv
