/*
 * Chooses and orders the players whom a computer team sends into a match. A Coach works directly
 * on the team's records and on the leading, playing part of its line-up. pickSquad clears that
 * part and refills it in the manner of the team's number, possibly leaving gaps; fillGaps closes
 * them from the remaining records, and orderSquad then rearranges the result. Save_Enemy_Sequence
 * runs the whole course, while Save_Sequence_Strategy keeps the players already chosen and does
 * only the last two steps.
 */
#include "state/Lineups.h"

#include <algorithm>
#include <span>
#include <utility>

#include "state/Characters.h"
#include "state/Levels.h"
#include "state/Ordering.h"
#include "state/Stats.h"

namespace mv {

namespace {

/// Higher comes first.
using Rating = float (*)(const PlayerStrt_& player, int team);

/// Coaches judge roughly: they take nearly every hero for a catcher and know nothing of a mercenary's build.
Physique scoutedPhysique(int id, int team) {
    Physique physique = physiqueOf(id, team);
    if (id == CHAR_TEAM_HERO && physique.position != 1) physique.position = POSITION_CATCHER;
    if (isMercenary(id)) physique.height = physique.weight = 0;
    return physique;
}

float bySpeed(const PlayerStrt_& player, int team) {
    return Get_My_Speed(scoutedPhysique(player.name, team), player.speed.lv, player.lv);
}

float byPower(const PlayerStrt_& player, int team) {
    return Get_My_Power(scoutedPhysique(player.name, team), player.pwr.lv, player.lv);
}

float byDefence(const PlayerStrt_& player, int team) {
    return Get_My_Def(scoutedPhysique(player.name, team), player.def.lv, player.lv);
}

float byBattingOrder(const PlayerStrt_& player, int team) {
    // Negated because a higher rating comes first and the lowest position number is to lead.
    return static_cast<float>(-scoutedPhysique(player.name, team).position);
}

float byLevel(const PlayerStrt_& player, int) {
    return static_cast<float>(player.lv);
}

float byCondition(const PlayerStrt_& player, int) {
    return static_cast<float>(player.condition);
}

float byFewestGames(const PlayerStrt_& player, int) {
    // Negated so that a player with 3 games, at -3, comes before one with 10.
    return -static_cast<float>(player.total_game_cnt);
}

// The first two plans leave the hero's appearance to a draw, and Always makes none. A hero who is
// out for the season is not added under any of them.
enum class HeroPlan { EverySecondTime, TwoTimesInThree, Always };
// The "Maybe" plans toss a coin for a mercenary that the plain ones field outright.
enum class MercenaryPlan { None, MaybeOne, One, MaybeEach, Both };

/// How readily a team writes its stars over the players whom it has drawn.
struct StarPlan {
    // Team and level must both match exactly. Combinations without a row, such as team 7 at level
    // 7, add no stars.
    int team;
    int level;
    HeroPlan hero;
    MercenaryPlan mercenaries;
};

constexpr StarPlan kStarPlans[]{
    {2, 5, HeroPlan::TwoTimesInThree, MercenaryPlan::None},
    {2, 6, HeroPlan::EverySecondTime, MercenaryPlan::None},
    {2, 7, HeroPlan::EverySecondTime, MercenaryPlan::MaybeOne},
    {2, 8, HeroPlan::EverySecondTime, MercenaryPlan::One},
    {2, 9, HeroPlan::Always, MercenaryPlan::One},
    {2, 10, HeroPlan::Always, MercenaryPlan::Both},
    {7, 8, HeroPlan::TwoTimesInThree, MercenaryPlan::MaybeOne},
    {7, 9, HeroPlan::Always, MercenaryPlan::One},
    {7, 10, HeroPlan::Always, MercenaryPlan::MaybeEach},
};

/// A computer team at work on the places of its line-up that play.
class Coach {
public:
    // Both spans refer to arrays inside `data`, so every change takes effect at once and there is
    // no final step of saving. The squad's size is fixed here from the current team level; a Coach
    // made before a level change would keep the old size.
    Coach(GameData& data, Random& random, int team)
        : m_data(data),
          m_random(random),
          m_team(team),
          m_level(data.TeamData[team].lv),
          m_size(MAX_SLOT_CNT(m_level)),
          m_players(data.TeamPlayer[team]),
          m_squad(std::span(data.TeamSequenceArray[team]).first(m_size)) {}

    void pickSquad() {
        // Must be read before the fill on the next line wipes the evidence. Only team 1 makes use
        // of it.
        const bool firstLineup = m_squad[0] == CHAR_NONE;
        std::ranges::fill(m_squad, CHAR_NONE);
        switch (m_team) {
            case 1: rotate(firstLineup); break;
            case 2: drawVeteransFirst(); break;
            case 3:
            case 4: pickBest(bySpeed); break;
            case 5:
            case 6: pickBest(byPower); break;
            case 7: mixGenerations(); break;
            default: pickBlindly(); break;
        }
    }

    void orderSquad() {
        // Draws 0 to 7 have their own case and 8 falls to the default, sorting by condition.
        switch (m_random(9)) {
            case 0: sortSquad(bySpeed); break;
            case 1: sortSquad(byPower); break;
            case 2: sortSquad(byDefence); break;
            case 3: sortSquad(byBattingOrder); break;
            case 4: sortSquad(byLevel); break;
            case 5: moveHeroTo(m_size / 2); break;
            case 6: leadWithStars(); break;
            case 7: closeWithStars(); break;
            default: sortSquad(byCondition); break;
        }
    }

    /// With anyone at all, fit or not.
    void fillGaps() {
        fillWith([](const PlayerStrt_&) { return true; });
    }

private:
    bool isPicked(int id) const { return std::ranges::find(m_squad, id) != m_squad.end(); }
    bool isOnOffer(const PlayerStrt_& player) const {
        return player.exists() && player.season_out <= 0 && !isPicked(player.name);
    }
    bool isFit(int id) const {
        const PlayerStrt_* player = m_data.findPlayer(m_team, id);
        return player && player->season_out <= 0;
    }
    /// A young team keeps its hero on the bench.
    bool mayField(int id, int heroFromLevel = 4) const { return id != CHAR_TEAM_HERO || m_level >= heroFromLevel; }

    /// Gives each empty place to the first player who qualifies and is not in the squad yet.
    template <typename Test>
    void fillWith(Test qualifies) {
        for (int& place : m_squad) {
            if (place != CHAR_NONE) continue;
            const auto player = std::ranges::find_if(m_players, [&](const PlayerStrt_& candidate) {
                // Also keeps emptied records out: while a place is being filled the squad still
                // contains CHAR_NONE, so isPicked is true for a record of that name. If nobody
                // qualifies, the place stays empty.
                return !isPicked(candidate.name) && qualifies(candidate);
            });
            if (player != m_players.end()) place = player->name;
        }
    }

    void fillInRecordOrder() {
        fillWith([&](const PlayerStrt_& player) { return isOnOffer(player) && mayField(player.name); });
    }

    /// The first of the roster's records to qualify, going round from `start`.
    template <typename Test>
    int searchRoster(int start, Test qualifies) {
        for (int i = 0; i < kRosterSize; ++i) {
            // Only the first 23 records are visited, wrapping round at the end. The record is
            // passed as mutable because the test in rotate changes it.
            PlayerStrt_& player = m_players[(start + i) % kRosterSize];
            if (player.exists() && qualifies(player)) return player.name;
        }
        return CHAR_NONE;
    }

    void sortSquad(Rating rating) {
        exchangeSort(m_squad, [&](int a, int b) {
            // An empty place compares as false in both directions, so no rating is computed for a
            // player who does not exist.
            if (a == CHAR_NONE || b == CHAR_NONE) return false;
            return rating(m_data.GetPlayerInfo(m_team, a), m_team) > rating(m_data.GetPlayerInfo(m_team, b), m_team);
        });
    }

    /// Everybody gets to play: the most seasoned of a random squad make room for those with fewer games.
    void rotate(bool firstLineup) {
        if (firstLineup) {
            // Below level 5 the first line-up starts at record 1 and so passes over the hero. At
            // level 4, with five places, it takes records 1 to 5.
            const int firstRecord = m_level < 5 ? 1 : 0; // the hero's is the first
            for (int place = 0; place < m_size; ++place) {
                const PlayerStrt_& player = m_players[firstRecord + place];
                // A player who is out leaves a hole, which the random search below fills.
                if (player.season_out == 0) m_squad[place] = player.name;
            }
        }
        for (int& place : m_squad) {
            if (place != CHAR_NONE) continue;
            place = searchRoster(m_random(kRosterSize), [&](PlayerStrt_& player) {
                // Whoever is out for the season misses this turn and is declared healed.
                return std::exchange(player.season_out, 0) == 0 && !isPicked(player.name);
            });
        }
        // Needed before the relief: it puts those with the most games at the back, where the next
        // loop looks for them.
        sortSquad(byFewestGames);
        // Covers the places behind the middle. With seven places these are 6, 5 and 4.
        for (int place = m_size - 1; place > m_size / 2; --place) relieve(m_squad[place]);

        if (m_level <= 7) return;
        // From level 8 the hero, if picked, swaps to the front. Mercenaries then overwrite places
        // 1 and 2, so whoever stood there drops out of the squad.
        moveHeroTo(0);
        for (int slot = 0; slot < kMercenarySlots; ++slot) {
            const int id = m_data.TeamHaveMercen[m_team][slot];
            if (isMercenary(id) && !isPicked(id)) m_squad[1 + slot] = id;
        }
    }

    void relieve(int& place) {
        const PlayerStrt_* veteran = m_data.findPlayer(m_team, place);
        if (!veteran || veteran->total_game_cnt <= 0) return;

        // Newcomers without a single game have priority, in record order. Only if there are none
        // does the second search accept anyone with fewer games than the veteran, from a random
        // start, and then the hero needs level 5 instead of 4.
        int relief = searchRoster(0, [&](const PlayerStrt_& player) {
            return isOnOffer(player) && mayField(player.name) && player.total_game_cnt == 0;
        });
        if (relief == CHAR_NONE) {
            relief = searchRoster(m_random(kRosterSize), [&](const PlayerStrt_& player) {
                return isOnOffer(player) && mayField(player.name, 5) && player.total_game_cnt < veteran->total_game_cnt;
            });
        }
        // Assigning through the reference changes the squad itself, so the next call already sees
        // the substitute as picked.
        if (relief != CHAR_NONE) place = relief;
    }

    void drawVeteransFirst() {
        Lineup veterans;
        Lineup juniors;
        for (int record = 0; record < kRosterSize; ++record) {
            const int id = m_players[record].name;
            // Both lists keep the record's index and hold CHAR_NONE where the player belongs to
            // the other group, so each id appears in at most one of them.
            veterans[record] = isVeteran(id) ? id : int{CHAR_NONE};
            juniors[record] = isJunior(id) ? id : int{CHAR_NONE};
        }
        shuffleInTurns(veterans, juniors, m_random);

        int place = 0;
        for (const Lineup& drawn : {veterans, juniors}) {
            for (const int id : drawn) {
                // isFit rejects CHAR_NONE because findPlayer returns null for it, which skips the
                // holes. Juniors get in only if the fit veterans do not fill the squad.
                if (place < m_size && isFit(id)) m_squad[place++] = id;
            }
        }
        addStars();
    }

    void pickBest(Rating rating) {
        // Clears all 23 places, including those behind the squad that pickSquad leaves alone.
        m_data.TeamSequenceArray[m_team].fill(CHAR_NONE);
        // Sorts the team's records themselves, so that filling in record order takes the best
        // first. Pointers to records obtained earlier may refer to another player afterwards.
        exchangeSort(m_players, [&](const PlayerStrt_& a, const PlayerStrt_& b) {
            return a.exists() && b.exists() && rating(a, m_team) > rating(b, m_team);
        });
        fillInRecordOrder();
    }

    /// Half veterans, half juniors.
    void mixGenerations() {
        const std::span<int> frontHalf = m_squad.first(m_size / 2);
        for (int& place : frontHalf) place = drawPlayer(isVeteran);
        shuffleItems(frontHalf, m_random);
        // Visits the front half too, so a place for which no veteran was drawn goes to a junior.
        // With 14 places, the first 7 are tried with veterans.
        for (int& place : m_squad) {
            if (place == CHAR_NONE) place = drawPlayer(isJunior);
        }
        fillWith([&](const PlayerStrt_& player) {
            // Restricted to the roster class, which leaves the hero and the mercenaries to
            // addStars.
            return isOnOffer(player) && characterClass(player.name) == CLASS_ROSTER;
        });
        addStars();
    }

    int drawPlayer(bool (*isWanted)(int id)) {
        // Draws may repeat, so the result can be CHAR_NONE even when a suitable player exists. The
        // caller needs a later fill for such places.
        for (int tries = 0; tries < kPlayerRecords; ++tries) {
            const PlayerStrt_& player = m_players[m_random(kPlayerRecords)];
            if (!mayField(player.name)) break;
            if (isWanted(player.name) && isOnOffer(player)) return player.name;
        }
        return CHAR_NONE;
    }

    void pickBlindly() {
        // Reorders the records for good, as pickBest does, so that taking them in order amounts to
        // a random choice.
        shuffleItems(m_players, m_random);
        fillInRecordOrder();
    }

    void addStars() {
        for (const StarPlan& plan : kStarPlans) {
            if (plan.team != m_team || plan.level != m_level) continue;
            // Stars replace players already placed, so this has to run after the squad has been
            // drawn.
            addHero(plan.hero);
            addMercenaries(plan.mercenaries);
        }
    }

    /// Over whoever stands at a random place in the first so many thirds of the squad.
    void insertStar(int id, int thirds) { m_squad[m_random(thirds * m_size / 3)] = id; }

    void addHero(HeroPlan plan) {
        if (!isFit(CHAR_TEAM_HERO)) return;
        // A draw of 0 keeps the hero out: one chance in two for EverySecondTime, one in three for
        // TwoTimesInThree.
        const bool plays = plan == HeroPlan::Always || m_random(plan == HeroPlan::EverySecondTime ? 2 : 3) != 0;
        // With 14 places, 14 / 3 is 4, so the hero lands on one of places 0 to 3.
        if (plays) insertStar(CHAR_TEAM_HERO, 1);
    }

    void addMercenaries(MercenaryPlan plan) {
        if (plan == MercenaryPlan::None) return;
        const bool justOne = plan == MercenaryPlan::One || plan == MercenaryPlan::MaybeOne;
        const bool certain = plan == MercenaryPlan::One || plan == MercenaryPlan::Both;
        // A plan for a single mercenary begins at a random slot, so that neither is preferred; the
        // others go through both slots in order.
        const int start = justOne ? m_random(kMercenarySlots) : 0;
        for (int tried = 0; tried < kMercenarySlots; ++tried) {
            const int id = m_data.TeamHaveMercen[m_team][(start + tried) % kMercenarySlots];
            // An absent or unfit mercenary does not use up the plan: the other slot is still
            // tried.
            if (!isMercenary(id) || !isFit(id)) continue;
            // The second slot tried may land further back. With 20 places the first goes to 0 to 5
            // and the second to 0 to 12.
            if (certain || m_random(2) != 0) insertStar(id, tried + 1);
            // Reached even when the coin toss failed, so MaybeOne does not give the second
            // mercenary another chance.
            if (justOne) return;
        }
    }

    void moveHeroTo(int place) {
        const auto hero = std::ranges::find(m_squad, CHAR_TEAM_HERO);
        if (hero != m_squad.end()) std::swap(*hero, m_squad[place]);
    }

    void leadWithStars() {
        // Stars already in the first three places stay there, and a squad of three or fewer is
        // left as it is.
        for (int place = 3; place < m_size; ++place) {
            if (m_squad[place] == CHAR_TEAM_HERO) {
                std::swap(m_squad[place], m_squad[0]);
            } else if (isMercenary(m_squad[place])) {
                // The second place is used first; if a star holds it, the third is taken instead,
                // so that star is not sent back.
                std::swap(m_squad[place], m_squad[isStar(m_squad[1]) ? 2 : 1]);
            }
        }
    }

    void closeWithStars() {
        const int last = m_size - 1;
        // The mirror image of leadWithStars, leaving the last three places alone. With seven
        // places, a hero at 1 goes to 6, and a mercenary at 3 then finds a star there and goes to
        // 5.
        for (int place = 0; place < m_size - 3; ++place) {
            if (m_squad[place] == CHAR_TEAM_HERO) {
                std::swap(m_squad[place], m_squad[last]);
            } else if (isMercenary(m_squad[place])) {
                std::swap(m_squad[place], m_squad[isStar(m_squad[last]) ? last - 1 : last]);
            }
        }
    }

    static bool isStar(int id) { return characterClass(id) != CLASS_ROSTER; }

    GameData& m_data;
    Random& m_random;
    int m_team;
    // Initialisation follows this order of declaration: the size is computed from the level, and
    // the squad is cut to the size, so these members cannot be rearranged freely.
    int m_level;
    int m_size;
    std::span<PlayerStrt_> m_players;
    std::span<int> m_squad;
};

} // namespace

void Save_Enemy_Sequence(GameData& data, Random& random, int team) {
    // The temporary Coach leaves its picks in `data`, where the second one, made in the next call,
    // finds them.
    Coach(data, random, team).pickSquad();
    Save_Sequence_Strategy(data, random, team);
}

void Save_Sequence_Strategy(GameData& data, Random& random, int team) {
    Coach coach(data, random, team);
    // Filling comes first so that the ordering places the late additions as well.
    coach.fillGaps();
    coach.orderSquad();
}

} // namespace mv
