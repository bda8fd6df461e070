/*
 * Builds the list of fighters that an event offers, and later turns the chosen line-up into the
 * data that the match starts from. The match code gives a roster mode, and the mode picks one of
 * three ways to collect fighters. Staging works on the game data in place: it first reads the
 * chosen fighters' values, then clears every team's sequence and the event values, and finally
 * sets up the opponents for the kind of game.
 */
#include "season/EventTeam.h"

#include <algorithm>

#include "state/Characters.h"
#include "state/EventRosters.h"
#include "state/Levels.h"

namespace mv::season {
namespace {

// A function of the same type as the other three tests, so that offerMyPlayers can loop over all
// four in one list.
constexpr bool isHero(int id) {
    return id == CHAR_TEAM_HERO;
}

EventOffer offerHeroes(const GameData& data) {
    EventOffer offer;
    for (const int team : kTeams) {
        const PlayerStrt_* hero = data.findPlayer(team, CHAR_TEAM_HERO);
        if (!hero) continue; // the bank may have taken mine
        offer.fighters.push_back({CHAR_TEAM_HERO, team});
        // Only my own hero sets the level; without him it keeps the offer's initial value.
        if (team == data.MyTeam) offer.bestLevel = hero->lv;
    }
    return offer;
}

EventOffer offerMercenaries(const GameData& data) {
    EventOffer offer;
    for (const PlayerStrt_& player : data.TeamPlayer[data.MyTeam]) {
        if (!isMercenary(player.name)) continue;
        offer.fighters.push_back({player.name, data.MyTeam});
        // An equal level does not replace the best so far, so the first of several equals stays,
        // unlike in check_hero.
        if (player.lv <= offer.bestLevel) continue;
        offer.bestLevel = player.lv;
        offer.bestCharacter = player.name;
    }
    for (int id = CHAR_MERCENARY_1; id <= CHAR_MERCENARY_9; ++id) {
        if (!data.findPlayer(data.MyTeam, id)) offer.fighters.push_back({id, data.MyTeam});
    }
    return offer;
}

EventOffer offerMyPlayers(const GameData& data) {
    EventOffer offer;
    // One pass over the roster for each group puts heroes first, then veterans, juniors and
    // mercenaries, each group in roster order.
    for (const auto belongs : {isHero, isVeteran, isJunior, isMercenary}) {
        for (const PlayerStrt_& player : data.TeamPlayer[data.MyTeam]) {
            if (belongs(player.name)) offer.fighters.push_back({player.name, data.MyTeam});
        }
    }
    return offer;
}

const PlayerStrt_* result_Who(const GameData& data, Character character) {
    return character.id == CHAR_NONE ? nullptr : data.findPlayer(character.team, character.id);
}

/// An entry for each position. All carry the values of the highest-ranking fighter, the later one among equals.
std::vector<eventStrt_> check_hero(const GameData& data, std::span<const Character> chosen) {
    // This starting record supplies the values of all entries when no chosen fighter is found in a
    // roster. With levels 3, 8, 8 and 5, the third fighter's condition and levels go to all four
    // entries.
    PlayerStrt_ best = Get_Fst_PlayerStrt(CHAR_NONE);
    for (const Character character : chosen) {
        const PlayerStrt_* player = result_Who(data, character);
        if (player && player->lv >= best.lv) best = *player;
    }
    std::vector<eventStrt_> entries;
    for (const Character character : chosen) {
        eventStrt_& entry = entries.emplace_back();
        entry.name = character.id == CHAR_NONE ? 0 : character.id;
        // A mercenary outside my roster keeps its name, but its entry's team stays at the initial
        // value, as in an empty slot.
        if (result_Who(data, character)) entry.team = character.team;
        entry.condition = best.condition;
        entry.takeLevels(best);
    }
    return entries;
}

} // namespace

std::optional<RosterMode> rosterMode(int matchCode) {
    switch (matchCode) {
        case MATCH_HERO_BATTLE:
        case MATCH_HERO_AND_MERCENARY: return RosterMode::Heroes;
        case MATCH_MERCENARY_BATTLE:
        case MATCH_MERCENARY_AND_HERO: return RosterMode::Mercenaries;
        case MATCH_1VS5:
        case MATCH_1VS10:
        case MATCH_1VS20:
        case MATCH_ROYAL_RUMBLE: return RosterMode::Single;
        default: return std::nullopt;
    }
}

EventOffer eventOffer(const GameData& data, RosterMode mode) {
    if (mode == RosterMode::Single) return offerMyPlayers(data);
    return mode == RosterMode::Heroes ? offerHeroes(data) : offerMercenaries(data);
}

// Expects GameKind to be set, and CurrentEnemy for one against many. A lone fighter's event needs
// at least one element in the chosen line-up, because its front entry is read.
void stageEvent(GameData& data, Random& random, std::span<const Character> chosen) {
    const std::vector<eventStrt_> entries = check_hero(data, chosen);
    for (const int team : kTeams) data.TeamSequenceArray[team].fill(CHAR_NONE);
    Reset_Event_Values(data, random);

    // The rumble fills my roster too, so a lone fighter enters last. The other events choose around my side.
    if (rosterMode(data.GameKind) == RosterMode::Single) {
        data.GameKind == MATCH_ROYAL_RUMBLE ? Set_Enemy_Royal(data, random)
                                            : Set_Enemy_1vs(data, random, data.CurrentEnemy);
        data.TeamSequenceArray[data.MyTeam].front() = entries.front().name;
    }
    // The copy has no bounds check: the line-up may not be longer than MyEvent_Array. It comes
    // after the reset of the event values and before the opponents are chosen.
    std::ranges::copy(entries, data.MyEvent_Array.begin());
    switch (data.GameKind) {
        case MATCH_HERO_BATTLE: Set_Enemy_HeroEvent(data, random); break;
        case MATCH_HERO_AND_MERCENARY: Set_Enemy_HeroMercen(data, random); break;
        case MATCH_MERCENARY_BATTLE: Set_Enemy_MercenEvent(data, random); break;
        case MATCH_MERCENARY_AND_HERO: Set_Enemy_MercenHero(data, random); break;
        // The lone fighter's events already have their opponents from the branch above.
        default: break;
    }
}

} // namespace mv::season
