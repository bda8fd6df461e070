#pragma once

#include <functional>
#include <string_view>

#include "soak/Monkey.h"

namespace mv::soak {

/// Plays whole seasons by touch and key alone, from an empty save folder's first hub on: it trains, shops, borrows,
/// bets and fights its matches. It reads the record to know what is due, and never writes it.
class Bot {
public:
    Bot(drive::Session& session, int seed) : m_session(session), m_random(seed), m_monkey(session, seed) {}

    /// Until the next season has begun. Throws a `drive::Failure` when a day cannot be ended.
    void playSeason();

    /// How often each screen was entered.
    const std::map<std::string, int64_t>& visits() const { return m_visits; }
    /// How often it trained, bought goods, signed a player, borrowed, bet, drank a red ball and played a match of its
    /// own, as told by what changed in the game.
    const std::map<std::string, int64_t>& deeds() const { return m_deeds; }
    /// Whether a game of two other teams was ever there to watch and bet on: when my team plays every day that its
    /// post-season bracket has a game, there is none.
    bool sawAGameToBetOn() const { return m_sawAGameToBetOn; }

private:
    void playDay();
    void act();
    void tally(const std::string& screen, const std::function<void()>& action);

    void onHub();
    void onSchedule();
    void onLineup();
    void onVersus();
    void onBetting();
    void onMatch();
    void onTrainingHall();
    void onSessions();
    void onTrainee();
    void onShop();
    void onBank();
    void onLoans();
    void onAnyOther();

    /// Taps the first of these that is shown; false when none is.
    bool tapAny(std::initializer_list<std::string_view> choices);
    bool dismissPopup();
    /// Pushes a column of cards up by the height of those in sight, to bring on the ones below them.
    void scrollColumn();

    drive::Session& m_session;
    Random m_random;
    Monkey m_monkey;
    std::map<std::string, int64_t> m_visits;
    std::map<std::string, int64_t> m_deeds;

    int m_scene = 0;
    int m_actsOnScreen = 0;
    int m_errandsLeft = 0;
    int m_trainingTries = 0;
    int m_matchTries = 0;
    int m_loansAtDawn = 0;
    bool m_sawAGameToBetOn = false;

    // On a screen of cards, since it was entered:
    int m_scrolls = 0;       ///< how often the column was pushed on
    bool m_picked = false;   ///< a trainee's card has been opened
    bool m_drinking = false; ///< a player card was opened for a red ball
};

} // namespace mv::soak
