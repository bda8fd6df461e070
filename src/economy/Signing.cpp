/*
 * Carries out the two purchases of the player market directly on the game data. `signPlayer` makes
 * all its checks before it writes, with the payment as the last of them, and then enters the
 * recruit in the team's id list, the team's records and the collection. `buyRareRefresh` pays
 * first and then chooses which kind of refresh fills the list.
 */
#include "economy/Signing.h"

#include <algorithm>
#include <span>
#include <utility>

#include "state/Characters.h"
#include "state/Collecting.h"
#include "state/Levels.h"
#include "state/Market.h"
#include "state/Prices.h"
#include "state/Wallet.h"

namespace mv::economy {

namespace {

/// He brings his levels along, and nothing else.
PlayerStrt_ recruitFrom(const PlayerStrt_& offer) {
    PlayerStrt_ recruit = Get_Fst_PlayerStrt(offer.name);
    recruit.lv = offer.lv;
    recruit.condition = MAX_CONDITION(offer.lv);
    for (const StatCode stat : kStats) recruit.stat(stat).lv = offer.stat(stat).lv;
    return recruit;
}

// The span is a view of the team's own list, so writing through an iterator into it changes the
// game data.
std::span<int> placesFor(GameData& data, int id) {
    if (isMercenary(id)) return data.TeamHaveMercen[data.MyTeam];
    return data.TeamHavePlayer[data.MyTeam];
}

} // namespace

Signing signPlayer(GameData& data, Host& host, const PlayerStrt_& offer) {
    if (data.Do_I_Have_This_Shit(data.MyTeam, offer.name)) return Signing::AlreadyOwned;

    // Every other character has a place of his own, and there is a record for every place.
    const std::span<int> places = placesFor(data, offer.name);
    const auto place = std::ranges::find(places, CHAR_NONE);
    if (place == places.end()) return Signing::TooManyMercenaries;
    // Payment has to stay behind the other checks, or a refusal for lack of a place would cost
    // gold.
    if (!spendGold(data, Player_Price(offer))) return Signing::TooLittleGold;

    const PlayerStrt_ recruit = recruitFrom(offer);
    *place = recruit.name;
    *std::ranges::find(data.TeamPlayer[data.MyTeam], CHAR_NONE, &PlayerStrt_::name) = recruit;
    PlayerStrt_& collected = data.My_Players[recruit.name - CHAR_ROSTER_00];
    // The collection keeps the best level seen: a level 3 recruit leaves a level 4 entry alone,
    // and a level 5 one replaces it.
    if (collected.name <= 0 || collected.lv < recruit.lv) collected = recruit;

    for (const auto& [character, achievement] : kPrizedCharacters) {
        if (character == recruit.name) host.showachi(achievement);
    }
    if (data.myTeamData().lv == kMaxLevel && hasCollectedEveryone(data)) host.showachi(ACHI_FULL_ROSTER_LV10);
    return Signing::Done;
}

bool buyRareRefresh(GameData& data, Random& random) {
    if (!spendJewels(data, kRareRefreshJewels)) return false;
    if (isMercenary(data.TodaySpecial)) {
        // The exchange clears the special before the refresh runs, so one special leads only one
        // paid refresh.
        Refresh_Must_Have_Market(data, random, std::exchange(data.TodaySpecial, 0));
    } else {
        Rare_Refresh_Market(data, random);
    }
    return true;
}

} // namespace mv::economy
