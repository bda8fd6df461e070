#include "match/Match.h"

#include "match/Squads.h"

namespace mv::match {

namespace {

// Both take from the one random source, so the order is fixed here: the strategies first, then the squads.
Reinforcements withCharacters(Brawl& brawl, Node& layer, const int& step) {
    const Strategies strategies = drawStrategies(game(), gameRandom());
    Set_Characters(brawl, layer, game());
    return {brawl, step, strategies};
}

std::vector<Participant> participants(const std::vector<myHero*>& roster) {
    std::vector<Participant> players;
    for (const myHero* player : roster) {
        players.push_back({.record = player->m_Player,
                           .team = player->m_iTeam,
                           .onMySide = player->m_iSide == SIDE_LEFT,
                           .gone = player->m_iPresence == PRESENCE_GONE,
                           .alive = player->m_fHp > 0,
                           .unhurt = player->m_fHp >= player->m_fMaxHp});
    }
    return players;
}

} // namespace

Match::Match(Node& layer, BrawlListener& listener)
    : m_iGold(game().MyGold),
      brawl(layer, listener),
      reinforcements(withCharacters(brawl, layer, m_iStep)),
      camera(layer, brawl) {}

bool Match::spend(int price) {
    if (gold() < price) return false;
    const int earned = std::min(price, brawl.m_iMatchGold);
    brawl.m_iMatchGold -= earned;
    m_iGold -= price - earned;
    return true;
}

Outcome Match::outcome() const {
    return {.won = brawl.m_iResult == RESULT_WON,
            .m_iGold = m_iGold,
            .m_iMatchGold = brawl.m_iMatchGold,
            .m_iMatchScore = brawl.m_iMatchScore,
            .left = participants(brawl.m_pRoster1),
            .right = participants(brawl.m_pRoster2)};
}

} // namespace mv::match
