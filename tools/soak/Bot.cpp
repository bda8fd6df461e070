#include "soak/Bot.h"

#include <array>
#include <numeric>
#include <tuple>

#include <fmt/core.h>

#include "drive/Sight.h"
#include "engine/FrameTime.h"
#include "season/CardBoardView.h"
#include "state/Levels.h"
#include "state/SaveFolder.h"

namespace mv::soak {

namespace {

constexpr int kLongestDay = 60 * 60 * kFramesPerSecond;
constexpr int kActsInAShop = 25;
constexpr int kActsBeforeGivingUp = 30; // on a training or a line-up that will not start
constexpr int kTriesBeforeDropping = 2;
constexpr int kScrollsToTheEnd = 4; // of a column of cards, each by the cards in sight

auto date() {
    const GameData& data = game();
    return std::tuple(data.CurrentSeason, data.CurrentSeasonType, data.CurrentWeek, data.CurrentDay);
}

bool isShown(std::string_view frameOrText) {
    return !drive::lookFor(frameOrText).empty();
}

bool isShop(std::string_view screen) {
    return screen.starts_with("Market") || screen.starts_with("Maket");
}

/// What the bot's deeds change.
struct Holdings {
    int sessionsLeft = 0;
    int goods = 0;
    int players = 0;
    int loans = 0;
    int stake = 0;
    int redBalls = 0;
};

Holdings holdings() {
    const GameData& data = game();
    const auto isSomeone = [](int character) { return character != CHAR_NONE; };
    return {
        .sessionsLeft = data.TrainCnt,
        .goods =
            std::reduce(data.Market_Sell_Weapon.begin(), data.Market_Sell_Weapon.end()) + data.MyHeal + data.xp2x_time,
        .players = static_cast<int>(std::ranges::count_if(data.TeamHavePlayer[data.MyTeam], isSomeone) +
                                    std::ranges::count_if(data.TeamHaveMercen[data.MyTeam], isSomeone)),
        .loans = static_cast<int>(
            std::ranges::count_if(data.Loan_Array, [](const loanStrt_& loan) { return loan.price > 0; })),
        .stake = data.betMoney,
        .redBalls = data.MyHeal,
    };
}

} // namespace

void Bot::playSeason() {
    const int season = game().CurrentSeason;
    while (game().CurrentSeason == season) playDay();
}

void Bot::playDay() {
    m_errandsLeft = m_random(3);
    m_trainingTries = m_matchTries = 0;
    m_loansAtDawn = holdings().loans;

    const auto morning = date();
    const int64_t start = director().frameCount();
    while (date() == morning) {
        if (director().frameCount() - start > kLongestDay) {
            throw drive::Failure(fmt::format("cannot end day {} of week {}; the screen is {}", game().CurrentDay,
                                             game().CurrentWeek, m_session.screen()));
        }
        act();
    }
}

void Bot::act() {
    static const std::map<std::string_view, void (Bot::*)()> kHabits{
        {"MainMenuScene", &Bot::onHub},
        {"ScheduleLayer", &Bot::onSchedule},
        {"SelectScene", &Bot::onLineup},
        {"EventSelectScene", &Bot::onLineup},
        {"VSScene", &Bot::onVersus},
        {"BetVsScene", &Bot::onBetting},
        {"MainGameLayer", &Bot::onMatch},
        {"TrainScene", &Bot::onTrainingHall},
        {"TrainSelectScene", &Bot::onSessions},
        {"TrainPlayerScene", &Bot::onTrainee},
        {"MarketBankScene", &Bot::onBank},
        {"MarketLoanScene", &Bot::onLoans},
    };

    const std::string screen = m_session.screen();
    if (std::exchange(m_scene, director().sceneCount()) != m_scene) {
        ++m_visits[screen];
        if (screen == "MainGameLayer" && game().watchSig < 1) ++m_deeds["played"];
        m_actsOnScreen = m_scrolls = 0;
        m_picked = m_drinking = false;
        m_session.wait(3);
        return;
    }
    ++m_actsOnScreen;

    tally(screen, [&] {
        if (const auto habit = kHabits.find(screen); habit != kHabits.end()) {
            (this->*habit->second)();
        } else if (isShop(screen)) {
            onShop();
        } else {
            onAnyOther();
        }
        m_session.wait(12);
    });
}

void Bot::tally(const std::string& screen, const std::function<void()>& action) {
    const Holdings before = holdings();
    action();
    const Holdings after = holdings();
    if (after.sessionsLeft < before.sessionsLeft) ++m_deeds["trained"];
    // Goods, players and loans count only where they are sold: elsewhere a match spends weapons, the hub recruits
    // and an unpaid loan takes its collateral.
    if (isShop(screen)) {
        if (after.goods > before.goods) ++m_deeds["bought"];
        if (after.players > before.players) ++m_deeds["signed"];
        if (after.loans > before.loans) ++m_deeds["borrowed"];
    }
    if (before.stake == 0 && after.stake > 0) ++m_deeds["bet"];
    if (after.redBalls < before.redBalls) ++m_deeds["drank"];
}

void Bot::onHub() {
    if (saveFolder().isBehind()) throw drive::Failure("a save failed");
    if (isShown("RECUIRT PLAYER") && m_actsOnScreen % 2 == 0 && tapAny({"mm-recuirt-bt1.png"})) return;
    if (dismissPopup()) return;

    if (m_errandsLeft > 0) {
        --m_errandsLeft;
        tapAny({std::array{"mm-bt2-1.png", "mm-bt2-2.png", "mm-bt2-3.png", "ui-money-buygems_bt.png"}[m_random(4)]});
    } else if (game().TrainCnt > 0 && (m_trainingTries == 0 || game().TrainCnt == 5) && m_random(5) != 0) {
        ++m_trainingTries;
        tapAny({"ui-weights.png"});
    } else if (const auto bigButtons = drive::lookFor("mm-bt1.png"); !bigButtons.empty()) {
        m_session.tap(std::ranges::max(bigButtons, {}, [](const auto& button) { return button.box.y; }).box.centre());
    }
    m_session.wait(40);
}

void Bot::onSchedule() {
    constexpr int kActsBeforeTheHub = 12; // the day may be asking for a training first
    // A notice comes back for as long as it is only sent away, and the back key only sends it away.
    if (tapAny({"ui-mm-bt_6.png"})) return;
    if (m_actsOnScreen > kActsBeforeTheHub) return m_session.back();
    m_sawAGameToBetOn = m_sawAGameToBetOn || isShown("ui-betting.png");

    if (m_matchTries < kTriesBeforeDropping && tapAny({"ui-sc_start.png", "ui-betting.png"})) {
        ++m_matchTries;
    } else if (!tapAny({"ui-drop.png", "ui-sc_skip.png"}) && !dismissPopup()) {
        m_monkey.tapToday();
    }
}

/// Fills the open slots from the column with players who can play, scrolling down to them. When none is left who
/// can, one of those out for the season drinks a red ball, on his card; then the start.
void Bot::onLineup() {
    if (m_actsOnScreen > kActsBeforeGivingUp) return m_session.back();
    if (tapAny({"ui-mm-bt_6.png", "item-skill13-1.png"})) return;

    if (isShown("ui-info_condition.png")) { // the player card is open
        if (std::exchange(m_drinking, false) && tapAny({"ui-info_condition.png"})) return;
        return m_session.back();
    }

    auto& board = m_session.find<season::CardBoardView>();
    const auto freeSlot = board.freeSlot();
    if (freeSlot) {
        if (const auto card = board.cardToDeal()) {
            return m_session.drag(board.convertToWorld(*card), board.convertToWorld(*freeSlot));
        }
        // Now and then a line-up short of a few players is good enough.
        if (board.isEmpty() || m_random(3) != 0) {
            if (m_scrolls < kScrollsToTheEnd) return scrollColumn();
            if (board.isEmpty() && game().MyHeal > 0 && m_monkey.tapOneOf("ui-box.png")) {
                m_drinking = true;
                return;
            }
        }
    }
    tapAny({"ui-se_start.png"});
}

void Bot::onVersus() {
    tapAny({"ui-vs_start.png"});
}

void Bot::onBetting() {
    if (m_actsOnScreen > kActsBeforeGivingUp) return m_session.back();
    if (isShown("CLOSE|닫기")) return m_monkey.fumble();
    if (!tapAny({"START"}) && !m_monkey.tapOneOf("mm-recuirt-bt1.png")) tapAny({"ui-vs_betting.png"});
}

void Bot::onMatch() {
    if (tapAny({"ui-mg-skip-bt.png", "ui-close.png"})) return;
    m_random(4) == 0 ? m_monkey.fumble() : m_session.wait(60);
    if (isShown("TIME-OUT!")) m_session.back();
}

void Bot::onTrainingHall() {
    if (m_actsOnScreen > 1 || m_visits["TrainScene"] % 3 == 0) return m_session.back();
    m_session.wait(60);
    tapAny({kFacilities[m_random(kFacilities.size())]});
    m_session.wait(40);
}

void Bot::onSessions() {
    if (m_actsOnScreen > 1 || m_visits["TrainSelectScene"] % 4 == 0) return m_session.back();
    m_session.tap(director().windowSize().centre());
    m_session.wait(40);
}

/// Opens a card; one out for the season either drinks a red ball or sends the bot down the list to another.
void Bot::onTrainee() {
    if (m_actsOnScreen > kActsBeforeGivingUp) return m_session.back();
    if (tapAny({"ui-mm-bt_6.png"})) return; // a refusal is read, or a red ball drunk

    if (!m_picked) {
        m_picked = m_monkey.tapOneOf("ui-box.png");
        return m_session.wait(20);
    }
    if (game().GetPlayerInfo(game().MyTeam, game().TrainPlayerId).season_out > 0) {
        if (game().MyHeal > 0 && (m_scrolls >= kScrollsToTheEnd || m_random(2) == 0)) {
            tapAny({"ui-pl_recoverbt.png"});
        } else {
            scrollColumn();
            m_picked = false;
        }
        return;
    }
    tapAny({"ui-pl_startgamebt.png"});
    m_session.wait(40);
}

void Bot::onShop() {
    if (m_actsOnScreen > kActsInAShop) return m_session.back();
    if (m_random(2) == 0 || !tapAny({"ui-mm-bt_6.png"})) m_monkey.fumble();
}

void Bot::onBank() {
    const bool mayBorrow = holdings().loans == m_loansAtDawn;
    if (m_actsOnScreen == 1 && mayBorrow && m_random(2) == 0 && tapAny({"mk-lo-bt.png"})) return;
    onShop();
}

/// One loan a day at most, on any collateral: a tab, a pledge on it, the offer, and yes.
void Bot::onLoans() {
    if (m_actsOnScreen > kActsInAShop || holdings().loans > m_loansAtDawn) return m_session.back();
    if (tapAny({"ui-mm-bt_6.png", "ui-selectbt.png"})) return;
    m_monkey.tapOneOf("mk-loan-tab.png");
    m_session.wait(12);
    m_monkey.tapOneOf("mk-loan-row.png");
}

/// Result screens have a way on; mini-games end by themselves, however they are played.
void Bot::onAnyOther() {
    if (!tapAny({"ui-mm-bt_6.png", "re-next.png"})) m_monkey.fumble();
}

bool Bot::tapAny(std::initializer_list<std::string_view> choices) {
    const auto shown = std::ranges::find_if(choices, isShown);
    if (shown != choices.end()) m_session.tap(*shown);
    return shown != choices.end();
}

bool Bot::dismissPopup() {
    return tapAny({"ui-mm-bt_6.png", "ui-close.png"});
}

void Bot::scrollColumn() {
    ++m_scrolls;
    const auto cards = drive::lookFor("ui-box.png");
    if (cards.size() < 2) return;
    const auto [lowest, highest] = std::ranges::minmax(cards, {}, [](const auto& card) { return card.box.y; });
    // From a card's name, as far inside the window as the card is.
    const float bottom = std::max(lowest.box.centre().y, 0.05f * director().windowSize().height);
    const float x = lowest.box.centre().x;
    m_session.drag({x, bottom}, {x, highest.box.centre().y}, 20);
    m_session.wait(30);
}

} // namespace mv::soak
