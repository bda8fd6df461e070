#pragma once

#include <filesystem>
#include <optional>

#include "engine/Settings.h"
#include "host/Host.h"

namespace mv {

/// The host on a desktop: no adverts and no videos, a store that takes no money, and achievements kept in a file.
class DesktopHost final : public Host {
public:
    explicit DesktopHost(const std::filesystem::path& folder, Disk& disk = realDisk());

    /// The Escape key. While the host handles it, it offers to quit if `mayQuit`, and otherwise does nothing.
    void pressBack(bool mayQuit);
    bool wantsToQuit() const { return m_wantsToQuit; }

    int CheckDialog(BackKeyMode mode) override;

    void adclose() override {}
    void startInterstil() override {}
    int countView() override { return 0; }
    void startAdColony() override {}
    int onReward(int) override { return 0; }

    int logincheck() override { return 1; }
    int logincheck1() override { return 1; }
    void showmyachi(AchievementId id) override;
    void showmyachilist(AchievementId leaderboard) override;
    void showmylead(AchievementId leaderboard) override;
    void sendScore(int teamValue) override;

    void requestPurchasing(std::string_view product) override;
    int CheckItem() override { return m_purchased; }
    void InitItem() override { m_purchased = false; }

private:
    Settings m_records;
    BackKeyMode m_backMode = BACK_MODE_HOST;
    std::optional<int> m_backPressedIn; ///< the scene that a waiting press is meant for
    bool m_purchased = false;
    bool m_wantsToQuit = false;
};

} // namespace mv
