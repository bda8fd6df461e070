/*
 * Stocks the player market with five offers, their levels rolled to suit the level of my team.
 * Refresh_Market and Rare_Refresh_Market differ in the odds by which they choose who leads the
 * list; Refresh_Must_Have_Market fills the other places around that character. In the first week
 * of the first season Refresh_Market uses a beginners' list instead. The refreshes all go through
 * stock, which replaces the offers and restarts their days.
 */
#include "state/Market.h"

#include <algorithm>

#include "state/Levels.h"

namespace mv {

namespace {

constexpr int kOfferDays = 7;

/// A level: `least`, plus a draw below `spread`, plus one below `luck` if that is given.
struct Roll {
    // As an example, {1, 3, 4} gives 1, plus 0 to 2, plus 0 to 3, so 1 to 6. The defaults always
    // give 1.
    int least = 1;
    int spread = 1;
    int luck = 0;
};

struct LevelBand {
    Roll level, speed, power, dodge, defence, combo;
};

constexpr LevelBand kBeginners{};
constexpr LevelBand kSeasonedRobot{{1, 4}, {1, 2}, {1, 3}, {1, 3}, {1, 2}, {1, 4}};
constexpr LevelBand kBands[]{
    {{1, 4}, {1, 2}, {1, 3}, {1, 3}, {1, 2}, {1, 5}},       // team levels 1 to 4
    {{3, 4}, {2, 2}, {3, 3}, {1, 3, 4}, {1, 2, 4}, {4, 5}}, // 5 and 6
    {{5, 4}, {4, 2}, {4, 3}, {1, 3, 6}, {1, 2, 6}, {5, 5}}, // 7 to 9
    {{6, 4}, {6, 2}, {6, 3}, {1, 3, 7}, {1, 2, 7}, {5, 5}}, // 10
};

/// By my team's level: how many of the mercenaries, cheapest first, a paid refresh draws from.
constexpr std::array<int, kMaxLevel> kRareChoices{3, 3, 4, 4, 5, 5, 6, 6, 7, 8};

// Refresh_Market also counts mercenaries with this number, so a new band would widen that choice
// too.
int bandIndex(const GameData& data) {
    const int level = data.myTeamData().lv;
    return level < 5 ? 0 : level < 7 ? 1 : level < kMaxLevel ? 2 : 3;
}

PlayerStrt_ makeOffer(Random& random, int id, const LevelBand& band) {
    const auto roll = [&](const Roll& dice) {
        const int level = dice.least + random(dice.spread);
        return dice.luck > 0 ? level + random(dice.luck) : level;
    };
    PlayerStrt_ offer = Get_Fst_PlayerStrt(id);
    offer.lv = roll(band.level);
    offer.speed.lv = roll(band.speed);
    offer.pwr.lv = roll(band.power);
    offer.dodge.lv = roll(band.dodge);
    offer.def.lv = roll(band.defence);
    offer.combo.lv = roll(band.combo);
    return offer;
}

void stock(GameData& data, Random& random, const std::array<int, 5>& ids, const LevelBand& band) {
    for (size_t i = 0; i < ids.size(); ++i) data.Market_Sell_Player[i] = makeOffer(random, ids[i], band);
    data.Market_Refresh = kOfferDays;
    data.MarketNew = 1;
}

int anyJunior(Random& random) {
    return CHAR_ROSTER_11 + random(11);
}

int anyRosterCharacter(Random& random) {
    return CHAR_ROSTER_00 + random(22);
}

/// Players whom a new manager can afford.
std::array<int, 5> firstWeekOffers(const GameData& data, Random& random) {
    if (data.CurrentDay == kFirstDay || data.CurrentDay == kFirstDay + 1) {
        return {CHAR_ROSTER_11, CHAR_ROSTER_12, CHAR_ROSTER_06, CHAR_ROSTER_07, CHAR_ROSTER_08};
    }
    // The five ranges do not overlap, so no character is offered twice, and together they cover
    // the eleven juniors.
    return {CHAR_ROSTER_11 + random(2), CHAR_ROSTER_13 + random(3), CHAR_ROSTER_16 + random(2),
            CHAR_ROSTER_18 + random(2), CHAR_ROSTER_20 + random(2)};
}

/// One refresh in so many offers a mercenary. They come to town for the post-season.
int mercenaryRarity(const GameData& data) {
    if (data.CurrentWeek <= kLastRegularWeek) return 200;
    // One refresh in 5 in even weeks and one in 3 in odd ones; the first season makes that 6 and
    // 4.
    const int rarity = data.CurrentWeek % 2 == 0 ? 5 : 3;
    return data.CurrentSeason == 1 ? rarity + 1 : rarity;
}

} // namespace

void Refresh_Market(GameData& data, Random& random) {
    if (data.CurrentSeason == 1 && data.CurrentSeasonType == SEASON_REGULAR && data.CurrentWeek == 1) {
        stock(data, random, firstWeekOffers(data, random), kBeginners);
        return;
    }
    // From 3 in the lowest band of the first season up to 3 + 4 = 7 later on, counted from
    // CHAR_MERCENARY_2.
    const int choices = bandIndex(data) + (data.CurrentSeason == 1 ? 3 : 4);
    const bool mercenary = random(mercenaryRarity(data)) == 0;
    Refresh_Must_Have_Market(data, random, mercenary ? CHAR_MERCENARY_2 + random(choices) : anyJunior(random));
}

void Refresh_Must_Have_Market(GameData& data, Random& random, int id) {
    // The draws are independent, so the same character can turn up twice. Braces evaluate from
    // left to right, which fixes the order of the draws.
    const std::array ids{id, anyRosterCharacter(random), anyJunior(random), anyRosterCharacter(random),
                         anyJunior(random)};
    stock(data, random, ids, kBands[bandIndex(data)]);
}

void Rare_Refresh_Market(GameData& data, Random& random) {
    const int level = data.myTeamData().lv;
    // Half of the calls are ordinary refreshes. At the top level the robot comes in one of 50 of
    // the others, so one in 100 overall.
    if (random(2) != 0) {
        Refresh_Market(data, random);
    } else if (level == kMaxLevel && random(50) == 0) {
        Refresh_Must_Have_Market(data, random, CHAR_ROBOT);
        // The refresh above rolled the robot in the top band, so its place is filled again from a
        // lower one.
        data.Market_Sell_Player[0] = makeOffer(random, CHAR_ROBOT, random(10) == 0 ? kSeasonedRobot : kBeginners);
    } else {
        // The team level must be at least 1, which reads the first entry: 3 choices.
        Refresh_Must_Have_Market(data, random, CHAR_MERCENARY_2 + random(kRareChoices[level - 1]));
    }
}

bool hasMarketOffers(const GameData& data) {
    return std::ranges::any_of(data.Market_Sell_Player, &PlayerStrt_::exists);
}

void Format_Market(GameData& data) {
    data.Market_Sell_Player.fill(Get_Fst_PlayerStrt(CHAR_NONE));
    data.Market_Refresh = 0;
    data.MarketNew = 0;
}

} // namespace mv
