#include "match/Tally.h"

#include <algorithm>

namespace mv::match {

namespace {

/// A player counts while he waits; a fan only once he has been called.
bool isInTheMatch(const myHero& fighter) {
    return fighter.m_iPresence >= (isPlayer(fighter) ? PRESENCE_WAITING : PRESENCE_ENTERING);
}

} // namespace

int whoes_better(const Brawl& brawl) {
    int lead = 0;
    for (const auto& fighter : brawl.m_pFighters) {
        if (fighter->m_iPresence < PRESENCE_ENTERING || fighter->m_iSide == SIDE_JUDGES) continue;
        lead += fighter->m_iSide == SIDE_LEFT ? 1 : -1;
    }
    return lead;
}

std::optional<float> powerShare(const Brawl& brawl) {
    int left = 0;
    int all = 0;
    for (const auto& fighter : brawl.m_pFighters) {
        if (!isInTheMatch(*fighter) || fighter->m_iState == ACT_DEAD || isSideJudge(*fighter)) continue;
        ++all;
        if (fighter->m_iSide == SIDE_LEFT) ++left;
    }
    if (all == 0) return std::nullopt;
    return static_cast<float>(left) / static_cast<float>(all);
}

MatchResult Clear_Check_Ctrl(const Brawl& brawl) {
    // In a match of my own the head judge has to go down as well, unless he was bribed.
    const auto opposes = [&](const auto& fighter) {
        const bool takesPart = !isJudge(*fighter) || (isHeadJudge(*fighter) && !brawl.m_bWatched);
        return fighter->m_iSide != SIDE_LEFT && takesPart && isInTheMatch(*fighter);
    };
    const auto holdsOut = [](const auto& fighter) {
        return fighter->m_iSide == SIDE_LEFT && !isJudge(*fighter) && isInTheMatch(*fighter);
    };
    if (std::ranges::none_of(brawl.m_pFighters, opposes)) return RESULT_WON;
    return std::ranges::any_of(brawl.m_pFighters, holdsOut) ? RESULT_OPEN : RESULT_LOST;
}

} // namespace mv::match
