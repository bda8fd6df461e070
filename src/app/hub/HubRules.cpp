/*
 * Decides what a press in the hub may do and carries out the changes to the game's data that
 * belong to a visit. A press is judged from a table of guards, the obstacles the scene has
 * gathered and the tutorial's stage; the judgement changes nothing itself, but tells the caller
 * whether to act, what to play and whether a lesson is over. The other functions work directly on
 * the GameData they are given and report through the Host or their return value.
 */
#include "app/hub/HubRules.h"

#include <algorithm>

#include "state/Characters.h"
#include "state/Collecting.h"
#include "state/Loans.h"
#include "state/Market.h"
#include "state/TeamValue.h"
#include "state/Wallet.h"
#include "tutorial/Scripts.h"

namespace mv::app {

namespace {

constexpr std::string_view kClick = "button.mp3";
constexpr std::string_view kDepart = "menu-select.mp3";

/// What a button does in the stages of the tutorial that are not about it.
enum class InTutorial { Silent, Clicks, Works };

/// When the tutorial asks for a button.
struct Lesson {
    // A guard without a lesson keeps this stage. It cannot count as asked for while the tutorial
    // is off, because judgePress also requires a running tutorial.
    TutorialStage stage = TUTORIAL_OFF;
    int fromSubStep = 0;
    bool endsStage = true;
};

struct Guard {
    HubButton button;
    std::string_view sound;
    // These obstacles swallow the press without a sound, and they are tested before those in
    // stoppedBy.
    unsigned silencedBy;
    unsigned stoppedBy = 0; ///< after the sound
    InTutorial inTutorial = InTutorial::Silent;
    Lesson lesson{};
};

constexpr unsigned kBusy = BY_OPENING | BY_POPUP;
constexpr unsigned kNotices = BY_LOAN_WARNING | BY_NOTICE | BY_TEAM_VALUE;
// BY_ANY_FUND is left out on purpose of the mask: a fund report that was not requested sets only
// that bit, so it holds back just the buttons that name it themselves.
constexpr unsigned kPanels = kNotices | BY_EXTRAS | BY_REQUESTED_FUND | BY_CHALLENGE;
// The extras panel is no obstacle here, because the buttons with this mask sit on that panel.
constexpr unsigned kOverExtras = BY_ANY_FUND | BY_TEAM_VALUE | BY_CHALLENGE;

using enum HubButton;
using enum InTutorial;

// Each HubButton needs a row, since judgePress uses the row it finds without testing for the end
// of the table.
constexpr Guard kGuards[] = {
    {Standings, kClick, kBusy | kPanels | BY_ANY_FUND},
    {Players, kClick, kBusy | kPanels | BY_ANY_FUND, 0, Clicks, {TUTORIAL_STATUS}},
    {Start, kDepart, kBusy | kPanels, 0, Silent, {TUTORIAL_WELCOME, tutorial::hub::kMayStart}},
    {Training, kDepart, kBusy | kPanels, 0, Silent, {TUTORIAL_SCHEDULE, tutorial::hub::kMayTrain}},
    {PlayerMarket, kDepart, kBusy | kPanels, 0, Silent, {TUTORIAL_FIRST_MATCH, tutorial::hub::kMayEnterMarket}},
    {Recruit, kClick, kBusy | kPanels, 0, Clicks, {TUTORIAL_FIRST_MATCH, tutorial::hub::kMayRecruit, false}},
    {OtherMarket, kDepart, kBusy | kPanels},
    {Trophy, kClick, kPanels, BY_POPUP},
    {BuyGems, kClick, kBusy | kNotices | BY_CHALLENGE},
    {Challenge, kClick, kPanels, BY_POPUP},
    {AcceptChallenge, kClick, kNotices | BY_EXTRAS | BY_REQUESTED_FUND, BY_POPUP},
    {Back, kClick, kBusy | kNotices | BY_ANY_FUND},
    {Plus, kClick, kBusy | kNotices | BY_ANY_FUND},
    {Leaderboard, kClick, kNotices | BY_ANY_FUND, BY_POPUP, Clicks},
    {Achievements, kClick, kNotices | BY_ANY_FUND, BY_POPUP, Clicks},
    {Database, kDepart, kBusy | kOverExtras, 0, Works},
    {TeamValue, kClick, kOverExtras, 0, Works},
};

} // namespace

// Take Recruit in TUTORIAL_FIRST_MATCH with nothing in the way. Before kMayRecruit it is not
// allowed but its mode is Clicks, so only the sound comes back. From kMayRecruit on it acts, yet
// endsLesson stays false because its lesson does not end the stage; PlayerMarket, once asked for
// in that stage, does end it.
Verdict judgePress(HubButton button, unsigned obstacles, int tutorialStage, int subStep) {
    const Guard& guard = *std::ranges::find(kGuards, button, &Guard::button);
    const bool learning = tutorialStage >= TUTORIAL_WELCOME;
    const bool askedFor = learning && tutorialStage == guard.lesson.stage && subStep >= guard.lesson.fromSubStep;
    const bool allowed = !learning || askedFor || guard.inTutorial == Works;

    if ((obstacles & guard.silencedBy) || (!allowed && guard.inTutorial == Silent)) return {};
    if ((obstacles & guard.stoppedBy) || !allowed) return {.sound = guard.sound};
    return {.acts = true, .sound = guard.sound, .endsLesson = askedFor && guard.lesson.endsStage};
}

// The stage is switched off before the login is checked, so the tutorial ends for a player who is
// not logged in too; only the score and the achievement are skipped.
void endTutorial(GameData& data, Host& host) {
    data.tutorialStage = TUTORIAL_OFF;
    if (host.logincheck1() != 1) return;
    host.sendScore(Calc_Team_Price(data, data.MyTeam));
    host.showmyachi(ACHI_TUTORIAL_END);
}

void bookHubEntry(GameData& data, Host& host) {
    data.GameKind = MATCH_LEAGUE;
    if (data.tutorialStage < TUTORIAL_WELCOME) {
        host.adclose();
        if (host.logincheck1() == 1) host.sendScore(Calc_Team_Price(data, data.MyTeam));
    }
    // Any time left on the upgrade is cleared at once, whether 1 or 10, and yields a single level.
    // At the top level the time is still cleared but the level stays.
    if (data.FacilityTime > 0) {
        data.FacilityTime = 0;
        if (data.FacilityLv < kMaxFacilityLevel) ++data.FacilityLv;
    }
    if (data.interestSig == 1) do_Interest(data);
}

std::vector<AchievementId> standingAchievements(const GameData& data) {
    std::vector<AchievementId> earned;
    if (data.FacilityLv >= 3) earned.push_back(ACHI_FACILITY_LV3);
    for (const auto& [character, achievement] : kPrizedCharacters) {
        // Owning a character twice still earns the achievement once, as only a count above zero
        // matters.
        if (std::ranges::count(data.My_Players, character, &PlayerStrt_::name) > 0) earned.push_back(achievement);
    }
    return earned;
}

// Both refusals come before the jewels are spent, so a refused request costs nothing and changes
// nothing. Exactly 45 jewels are enough.
std::optional<Text> recruitPlayers(GameData& data, Random& random) {
    if (data.MyJewel < kRecruitPrice) {
        return Text{"파산하것다.\n 너 보석이 별로 없어", "BANKRUPTCY WARNING.\nYOU DON'T HAVE\nENOUGH JEWEL"};
    }
    if (data.Market_Refresh > 0) return kMarketStillOpen;

    spendJewels(data, kRecruitPrice);
    if (isMercenary(data.TodaySpecial)) {
        Refresh_Must_Have_Market(data, random, data.TodaySpecial);
        // The special is used up by this recruiting and must be cleared after the refresh, which
        // still takes it as an argument.
        data.TodaySpecial = 0;
    } else {
        Refresh_Market(data, random);
    }
    data.Recuirt_Time = 0;
    return std::nullopt;
}

} // namespace mv::app
