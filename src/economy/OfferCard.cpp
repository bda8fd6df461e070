/*
 * Builds the picture of one offer: a stage with the player's figure on one side, his stats on the
 * other, and a buy button that hangs on a separate node. The constructor adds the backdrop first
 * and stops there for an offer that does not exist, which leaves the figure and button pointers
 * null. `setCentred` allows for that, but `celebrate` and `withdrawButton` need a card built from
 * an existing offer. The offer itself is not kept, so the card goes on showing the values it had
 * when it was built.
 */
#include "economy/OfferCard.h"

#include "economy/PriceButton.h"
#include "state/GameData.h"
#include "state/Names.h"
#include "state/Prices.h"
#include "team/Readout.h"
#include "ui/Badges.h"
#include "ui/Flourishes.h"

namespace mv::economy {

namespace {

// The middles of the two columns and the heights of the heading row and of the stage floor. The
// other offsets count from these, so a column moves as a whole.
constexpr float kStageX = -71;
constexpr float kStatsX = 63;
constexpr float kHeadingY = 77;
constexpr float kFloorY = -66;

struct StatRow {
    StatCode stat;
    std::string_view icon;
    int decimals;
    std::string_view suffix{};
};

constexpr StatRow kStatRows[] = {
    {STAT_POWER, "ui-powericon.png", 2},         {STAT_COMBO, "ui-comboicon.png", 0},
    {STAT_SPEED, "ui-speedicon.png", 2},         {STAT_DEFENCE, "ui-staminaicon.png", 2},
    {STAT_DODGE, "ui-evasionicon.png", 2, " %"},
};

void addStats(Node& face, const PlayerStrt_& offer, const team::Readout& readout) {
    // The rows go down in steps of 19.5: the first is at 48 and the fifth at -30, which leaves the
    // dotted line at -52 below them.
    float y = 48;
    for (const StatRow& row : kStatRows) {
        // The inner braces take the precision from the row. A value of 12.5 at level 3 reads
        // "12.50 (lv.3)" with two decimals, and "12.50 % (lv.3)" in the dodge row.
        const std::string text = fmt::format("{:.{}f}{} (lv.{})", readout.stat(row.stat).value, row.decimals,
                                             row.suffix, offer.stat(row.stat).lv);
        addSprite(face, row.icon, {.offset = {kStatsX - 46, y}, .scale = 0.9f});
        addLabel(face, text, {.size = 8}, {.offset = {kStatsX - 31, y}, .anchor = kLeftMiddle});
        y -= 19.5f;
    }
}

} // namespace

OfferCard::OfferCard(Node& card, Node& controls, const PlayerStrt_& offer, std::function<void()> onBuy)
    : m_face(addGroup(card)), m_back(addSprite(m_face, kBack)) {
    addSprite(m_face, "mk-back_2.png", {.scale = {1, 0.975f}});
    addSprite(m_face, "mk-back_4.png", {.offset = {kStageX, -12}, .scale = {1, 0.95f}});
    addSprite(m_face, "ui-base.png", {.offset = {kStageX, kFloorY - 4}});
    addSprite(m_face, "mk-Dotted_line1.png", {.offset = {kStatsX, -52}});
    if (!offer.exists()) return;

    const int team = game().MyTeam;
    m_pCardHero = &addPuppet(m_face, {.id = offer.name, .team = team, .level = offer.lv},
                             {.offset = {kStageX - 2, kFloorY}, .scale = 0.8f, .z = 1});
    resetLabel(offer);

    // Checked once, while the card is built, so a later purchase does not change this text. An
    // owned player still gets a button; `signPlayer` makes the same check for itself.
    const bool owned = game().Do_I_Have_This_Shit(team, offer.name);
    m_pBuyMenu = &addPriceButton(controls, "ui-gold.png", owned ? Words(" I HAVE") : Words(Player_Price(offer)), 13,
                                 std::move(onBuy), {kStatsX, -72});
}

void OfferCard::resetLabel(const PlayerStrt_& offer) {
    const int team = game().MyTeam;
    const team::Readout readout = team::readOut(offer, team);
    addSprite(m_face, readout.badge, {.offset = {kStageX - 47, kHeadingY}});
    addLabel(m_face, Get_Player_String_Name(team, offer.name), {.size = 15, .fit = {88, 0}},
             {.offset = {kStageX - 31, kHeadingY}, .anchor = kLeftMiddle});

    Sprite& levelBox = addSprite(m_face, "mk-lvbox.png", {.offset = {kStatsX - 42, kHeadingY}});
    addSprite(levelBox, "ui-Levelicon.png", {.offset = {-14, 0}, .scale = 0.9f});
    addLabel(levelBox, fmt::format("lv{}", offer.lv), {.size = 8}, {.offset = {9, 0}});

    const TendencyBadge& tendency = tendencyBadge(readout.tendency);
    Sprite& tendencyBox = addSprite(m_face, "mk-tendencybox.png", {.offset = {kStatsX + 27, kHeadingY}});
    addSprite(tendencyBox, tendency.icon, {.offset = {-28, 0}, .scale = 0.85f});
    addLabel(tendencyBox, tendency.label, {.size = 7, .koreanSize = 9, .color = tendency.color, .fit = {52, 0}},
             {.offset = {9, 0}});

    addStats(m_face, offer, readout);
    if (!isMercenary(offer.name)) return;
    // Reached for mercenaries alone. It shares the stage with the figure, whose z is 1, so it
    // needs the higher z to lie in front of him.
    Sprite& skillBox =
        addSprite(m_face, "ui-skill-back-box.png", {.offset = {kStageX - 43, 45}, .scale = 0.85f, .z = 2});
    addSprite(skillBox, characterSkillIcon(offer.name, team), {.scale = 0.6f});
}

void OfferCard::setCentred(bool centred) {
    if (m_pCardHero) m_pCardHero->setFrozen(!centred);
}

void OfferCard::celebrate() {
    m_back.run(act::wobble(uiScale(), 0.05f));
    m_pCardHero->hero().reset_Animation();
    m_pCardHero->hero().m_iAniCode = ACT_IDLE_EVENT;
}

void OfferCard::withdrawButton() {
    m_pBuyMenu->hide();
}

} // namespace mv::economy
