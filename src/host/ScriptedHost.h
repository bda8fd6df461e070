#pragma once

#include <string>
#include <utility>
#include <vector>

#include "host/Host.h"

namespace mv {

/// A host for tests and tools: it answers what it is told to and remembers what it was asked.
class ScriptedHost : public Host {
public:
    // What it answers.
    bool signedIn = true;
    int videos = 0;
    int reward = 0; ///< 1 once a video has been watched
    bool purchaseCompleted = false;
    bool completesPurchases = true;

    // What it was asked.
    BackKeyMode backMode = BACK_MODE_HOST;
    int bannersClosed = 0;
    int interstitials = 0;
    int videosStarted = 0;
    int listsOpened = 0;
    std::vector<AchievementId> unlocked;
    std::vector<int> scores;
    std::vector<std::string> purchases;

    /// The press reaches the game only while the game handles the back key.
    void pressBack() { m_backWaiting = backMode == BACK_MODE_GAME; }

    int CheckDialog(BackKeyMode mode) override {
        const bool waiting = std::exchange(m_backWaiting, false);
        if (mode == BACK_POLL) return waiting;
        backMode = mode;
        return 0;
    }
    void adclose() override { ++bannersClosed; }
    void startInterstil() override { ++interstitials; }
    int countView() override { return videos; }
    void startAdColony() override { ++videosStarted; }
    int onReward(int) override { return std::exchange(reward, 0); }
    int logincheck() override { return signedIn; }
    int logincheck1() override { return signedIn; }
    void showmyachi(AchievementId id) override { unlocked.push_back(id); }
    void showmyachilist(AchievementId) override { ++listsOpened; }
    void showmylead(AchievementId) override { ++listsOpened; }
    void sendScore(int teamValue) override { scores.push_back(teamValue); }
    void requestPurchasing(std::string_view product) override {
        purchases.emplace_back(product);
        purchaseCompleted = completesPurchases;
    }
    int CheckItem() override { return purchaseCompleted; }
    void InitItem() override { purchaseCompleted = false; }

private:
    bool m_backWaiting = false;
};

} // namespace mv
