#pragma once

#include <array>

#include "match/Strategies.h"
#include "match/brawl/Brawl.h"

namespace mv::match {

/// Sends the waiting players in, wave after wave, and brings on the fans: mine when I call them, the computer's by
/// its strategy. Nobody is sent once the match is decided.
class Reinforcements {
public:
    /// More than any squad has.
    static constexpr int kEverybody = 22;

    /// What one side has left to send, and when.
    struct Bench {
        Side side;
        Strategy m_iStrategy;
        int places;       ///< in its squad
        int m_iFanBudget; ///< fans that it may still call
        int m_iCallTime;  ///< steps until its next wave
        int m_iEntered = 0;
        std::array<int, 3> m_iWaves{5, 3, 1}; ///< waves of three, of two and of one that are left
    };

    /// For a brawl whose squads are built. `step` is the match's step counter, which must outlive it.
    Reinforcements(Brawl& brawl, const int& step, Strategies strategies);

    /// The first players and fans, as the intro ends.
    void openMatch();
    /// Once a frame: a computer side that is outnumbered may throw in what it has.
    void answerOutnumbering();
    /// Once a logic step: the countdowns.
    void Player_Input_Ctrl();

    /// Sends in up to so many players of a side and restarts its countdown.
    void call_Player(Side side, int count);
    /// Sends in all of mine, which the opponent sometimes answers in kind.
    void goAllIn();

    /// Whether my fan of that FanKind is still to be had.
    bool canCall(int kind) const;
    /// Brings him on, which the opponent may answer.
    void call_myFans(int kind);

    int secondsToWave(Side side);
    Bench& bench(Side side) { return side == SIDE_LEFT ? m_left : m_right; }

private:
    /// How many more fighters than the other side it has on the field.
    int leadOf(Side side) const;
    bool isComputer(Side side) const { return !m_brawl.isMine(side); }

    void countDown(Bench& bench);
    int get_Next_Player_Num(Bench& bench);
    void sendIn(myHero& player, Side side);
    void grantEntrySkill(myHero& player) const;

    void call_Fans(Side side, int count);
    void bringOn(myHero& fan, Side from, Side toward);
    void runIn(myHero& fighter, Point start, Point target) const;
    void runInFromEdge(myHero& fighter, Side from, Side toward) const;

    Brawl& m_brawl;
    const int& m_iStep;
    int m_waveSteps;
    Bench m_left;
    Bench m_right;
};

} // namespace mv::match
