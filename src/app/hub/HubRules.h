#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "host/Host.h"
#include "state/GameData.h"
#include "state/Text.h"

namespace mv {
class Random;
} // namespace mv

namespace mv::app {

enum class HubButton {
    Standings,
    Players,
    Start,
    Training,
    PlayerMarket,
    Recruit, ///< the player market's button while the market is empty
    OtherMarket,
    Trophy,
    BuyGems,
    Challenge,
    AcceptChallenge,
    Back,
    Plus,
    Leaderboard,
    Achievements,
    Database,
    TeamValue,
};

/// What can be in the way of a press; several are or-ed together.
enum Obstacle : unsigned {
    BY_OPENING = 1 << 0, ///< the buttons are not on yet
    BY_POPUP = 1 << 1,   ///< the standings, player management, the recruit offer or a message
    BY_LOAN_WARNING = 1 << 2,
    BY_EXTRAS = 1 << 3,
    BY_REQUESTED_FUND = 1 << 4, ///< the fund report, when it was opened from the team's value
    BY_ANY_FUND = 1 << 5,
    BY_NOTICE = 1 << 6,
    BY_TEAM_VALUE = 1 << 7,
    BY_CHALLENGE = 1 << 8,
};

/// Some buttons click although they go on to do nothing.
struct Verdict {
    bool acts = false;
    std::string_view sound{};
    bool endsLesson = false; ///< the press is the one that this stage of the tutorial teaches
};

/// `subStep` is how far the guide has come with the stage's lesson.
Verdict judgePress(HubButton button, unsigned obstacles, int tutorialStage, int subStep);
void endTutorial(GameData& data, Host& host);

/// What every visit books: the kind of the next match, the score, a facility upgrade and the day's interest.
void bookHubEntry(GameData& data, Host& host);
/// Those that the hub reports on every visit.
std::vector<AchievementId> standingAchievements(const GameData& data);

inline constexpr int kRecruitPrice = 45; ///< jewels
inline constexpr Text kMarketStillOpen{"마켓에 이미 선수가 있다", "PLAYERS ALREADY\nIN MARKET"};

/// Refills the player market for jewels, with the day's special character first. Gives the reason for a refusal.
std::optional<Text> recruitPlayers(GameData& data, Random& random);

} // namespace mv::app
