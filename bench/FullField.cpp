#include "FullField.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/Preloads.h"

namespace mv::bench {
namespace {

using namespace match;

constexpr int kJudges = 3;
constexpr int kMostPlayers = 20;
constexpr int kMyFans[] = {FAN_DEMO, FAN_WRESTLER, FAN_LOSER, FAN_BUTCHER};

constexpr float kEndlessHealth = 1e6f;
constexpr int kWarmUpSteps = 900;

} // namespace

FullField::FullField(int fighters) : Ballpark(MATCH_LEAGUE, kMaxLevel) {
    installAudio(&m_silence);
    // As the game does at launch, so that no sound is looked up for the first time in the middle of the fight.
    for (const std::string_view effect : app::kPreloadedEffects) m_silence.preloadEffect(effect);
    enter();
    keepOnly(fighters);
    for (const auto& fighter : brawl().m_pFighters) {
        fighter->m_fMaxHp = kEndlessHealth;
        fighter->m_fHp = kEndlessHealth / 4;
    }
    until("the brawl", 700, [&] { return match().m_iLive; });

    // The opponent answers fans that come this early with all of its own.
    Reinforcements& reinforcements = match().reinforcements;
    for (const int kind : kMyFans) reinforcements.call_myFans(kind);
    for (const Side side : {SIDE_LEFT, SIDE_RIGHT}) reinforcements.call_Player(side, Reinforcements::kEverybody);
    wait(kWarmUpSteps);

    const auto present = std::ranges::count_if(brawl().m_pFighters, [](const auto& each) { return isOnField(*each); });
    if (present != fighters) throw drive::Failure(fmt::format("{} fighters came, not {}", present, fighters));
}

FullField::~FullField() {
    installAudio(nullptr);
}

void FullField::keepOnly(int fighters) {
    const int playersASide = kMostPlayers * fighters / kFullField;
    for (const auto* roster : {&brawl().m_pRoster1, &brawl().m_pRoster2}) {
        for (myHero* player : std::span(*roster).subspan(playersASide)) player->m_iPresence = PRESENCE_GONE;
    }

    const int fans = fighters - 2 * playersASide - kJudges;
    bench(SIDE_LEFT).m_iFanBudget = fans / 2;
    bench(SIDE_RIGHT).m_iFanBudget = fans - fans / 2;
    for (myHero* fan : brawl().m_pFans2) {
        if (isCheerFan(*fan)) fan->m_iPresence = PRESENCE_GONE; // they would not stay
    }
}

} // namespace mv::bench
