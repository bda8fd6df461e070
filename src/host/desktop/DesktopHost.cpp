/*
 * Answers the game's host calls by putting dialogs over the running scene and by keeping
 * achievements and the best team value as integers in achievements.json. A request that needs the
 * player's consent returns at once, and the dialog's button later sets a flag for the caller to
 * poll. A back press waits in a similar way: pressBack stores it and CheckDialog hands it out
 * once.
 */
#include "host/desktop/DesktopHost.h"

#include <array>
#include <vector>

#include <fmt/core.h>

#include "engine/Device.h"
#include "engine/Director.h"
#include "host/desktop/Dialog.h"

namespace mv {

namespace {

using desktop::say;

struct Title {
    AchievementId id;
    std::string_view korean;
    std::string_view english;
};

constexpr auto kTitles = std::to_array<Title>({
    {ACHI_TUTORIAL_START, "구단주를 만나다", "Meet the owner"},
    {ACHI_TUTORIAL_END, "튜토리얼 완료", "Finish the tutorial"},
    {ACHI_TEAM_LV10, "팀 레벨 10 달성", "Reach team level 10"},
    {ACHI_FULL_ROSTER_LV10, "레벨 10 팀으로 모든 선수 수집", "Collect everybody with a level 10 team"},
    {ACHI_ALL_MAX_LEVEL, "모든 선수 레벨 10 달성", "Bring every player to level 10"},
    {ACHI_WIN_STREAK_5, "5연승", "Win 5 games in a row"},
    {ACHI_WIN_STREAK_20, "20연승", "Win 20 games in a row"},
    {ACHI_LOSE_STREAK_10, "10연패", "Lose 10 games in a row"},
    {ACHI_CHAMPION_TROPHY, "챔피언 트로피 획득", "Win the championship"},
    {ACHI_LOSER_CUP, "루저 컵 획득", "Win the losers' cup"},
    {ACHI_REGULAR_FIRST, "정규 시즌 1위", "Finish a regular season first"},
    {ACHI_REGULAR_LAST, "정규 시즌 꼴찌", "Finish a regular season last"},
    {ACHI_FACILITY_LV3, "훈련 시설 레벨 3 달성", "Build level 3 training facilities"},
    {ACHI_OWN_2022, "스타 용병 영입 I", "Sign a star mercenary I"},
    {ACHI_OWN_2024, "스타 용병 영입 II", "Sign a star mercenary II"},
    {ACHI_OWN_2026, "스타 용병 영입 III", "Sign a star mercenary III"},
    {ACHI_OWN_2031, "로봇 영입", "Sign the robot"},
    {ACHI_RED_BALL, "레드볼 마시기", "Drink a red ball"},
    {ACHI_EXP_BOOSTER, "경험치 부스터 구입", "Buy the experience booster"},
    {ACHI_MACHINEGUN, "기관총 구입", "Buy the machine gun"},
    {ACHI_LOAN_TAKEN, "대출 받기", "Take a loan"},
    {ACHI_FUND_JOINED, "펀드 가입", "Join a fund"},
    {ACHI_BET_PLACED, "베팅하기", "Place a bet"},
    {ACHI_ALL_IN_WON, "올인 베팅 성공", "Go all in, and win"},
    {ACHI_FAN_KID, "꼬마 팬 부르기", "Call the kid onto the field"},
});
// Ties the table's length to the ids, but compares only the count, so a repeated id would still
// compile.
static_assert(kTitles.size() == LEAD_TEAM_VALUE);

} // namespace

DesktopHost::DesktopHost(const std::filesystem::path& folder, Disk& disk)
    : m_records(folder / "achievements.json", disk) {}

void DesktopHost::pressBack(bool mayQuit) {
    // An open dialog takes the press first, whoever handles the back key, and closes without
    // running its action.
    if (director().overlay()) {
        director().setOverlay(nullptr);
    } else if (m_backMode == BACK_MODE_GAME) {
        // Stamped with the scene count, so a press made at count 3 and polled at count 4 is
        // dropped instead of acting on the wrong scene.
        m_backPressedIn = director().sceneCount();
    } else if (mayQuit) {
        desktop::askToConfirm(say("종료", "QUIT"), say("게임을 종료할까요?", "Leave the game?"),
                              [this] { m_wantsToQuit = true; });
    }
}

int DesktopHost::CheckDialog(BackKeyMode mode) {
    // The exchange empties the slot on every call, so setting a mode also discards a waiting
    // press. An empty optional equals no number, which makes "no press" come out false.
    const bool waiting = std::exchange(m_backPressedIn, std::nullopt) == director().sceneCount();
    if (mode == BACK_POLL) return waiting;
    m_backMode = mode;
    return 0;
}

void DesktopHost::showmyachi(AchievementId id) {
    m_records.setInteger(achievementKey(id), 1);
}

void DesktopHost::showmyachilist(AchievementId) {
    std::vector<desktop::ListRow> rows;
    for (const auto& [id, korean, english] : kTitles) {
        rows.push_back({std::string(say(korean, english)), m_records.integer(achievementKey(id)) != 0});
    }
    desktop::showList(say("업적", "ACHIEVEMENTS"), rows);
}

void DesktopHost::showmylead(AchievementId leaderboard) {
    const desktop::ListRow best{fmt::format("{}", m_records.integer(achievementKey(leaderboard)))};
    desktop::showList(say("최고 구단 가치", "BEST TEAM VALUE"), {&best, 1});
}

void DesktopHost::sendScore(int teamValue) {
    const std::string_view key = achievementKey(LEAD_TEAM_VALUE);
    // Only a higher value is written: after 500, a 450 changes nothing and a 520 replaces it.
    if (teamValue > m_records.integer(key)) m_records.setInteger(key, teamValue);
}

void DesktopHost::requestPurchasing(std::string_view product) {
    // Takes the digits at the end of the product's name: "pack_100" gives "100". A name of digits
    // alone is kept whole, because npos + 1 wraps to 0.
    const std::string_view jewels = product.substr(product.find_last_not_of("0123456789") + 1);
    desktop::askToConfirm(
        device().isKorean() ? fmt::format("보석 {}개", jewels) : fmt::format("{} JEWELS", jewels),
        say("이 상품을 받을까요?\n실제 돈은 들지 않습니다.", "Take this package?\nNo money is taken."),
        [this] { m_purchased = true; });
}

} // namespace mv
