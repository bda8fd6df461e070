#include "training/PlayerPanel.h"

#include <fmt/format.h>

#include "state/GameData.h"
#include "state/Levels.h"
#include "state/Names.h"
#include "ui/Badges.h"

namespace mv::training {

namespace {

constexpr float kFigureX = -91;
// Our figure is placed by its feet: here they stand on the stand.
constexpr Point kFeet{kFigureX, -4};
constexpr Point kNamePlace{kFigureX, 86};
constexpr float kBarsX = -21;
constexpr Scale kBarScale{1.25f, 1.45f};
// A little taller than four fifths, to hold the readings and the graphs' labels at their sizes.
constexpr Scale kPanelScale{0.8f, 0.84f};
/// The panel's words shrink with it.
constexpr float onPanel(float size) {
    return kPanelScale.x * size;
}
// The readings and the tendency keep their size: at four fifths of it they could not be read.
constexpr float kTextSize = 7;
/// Side by side under the middle, a little narrower than they are.
constexpr Scale kGraphScale{0.9f, 1};
constexpr team::GraphTextSizes kGraphText{.average = 12, .legend = 6};

std::string statText(StatCode stat, float value) {
    switch (stat) {
        case STAT_DEFENCE: return team::healthText(value);
        case STAT_DODGE: return fmt::format("{:.1f}", value);
        case STAT_COMBO: return fmt::format("{}", static_cast<int>(value));
        default: return fmt::format("{:.2f}", value);
    }
}

/// Under the panel's middle, one to each side, a graph's height and a half down, and a little higher: lower, the
/// panel's frame would cut their axis labels.
Place graphPlace(float side) {
    constexpr float kClearOfFrame = 4;
    const Size graph = pictureSize("ui-Graph.png") * (1 / unit());
    return {.offset = {side * graph.width / 2, -1.5f * graph.height + kClearOfFrame}, .scale = kGraphScale};
}

/// The middle of a row of the stats box, from the top.
constexpr float rowY(float line) {
    return 66 - 14.6f * line;
}

std::string sessionTitle(const Session& session) {
    return fmt::format("{} LV {}", session.facility().stat ? session.facility().name : "TEAM", session.level());
}

} // namespace

PlayerPanel::PlayerPanel(const Session& session)
    : m_contents(addGroup(*this, {.z = 1, .visible = false})),
      m_pHero(m_contents.add<team::Portrayal>(1)),
      m_badges(addGroup(m_contents, {.offset = {kFigureX, 0}, .z = 2})),
      m_name(addLabel(m_contents, "", {.size = onPanel(15), .fit = {92, 0}}, {.offset = kNamePlace, .z = 2})),
      m_level(addRow(0, "ui-lv1.png", "ui-Levelicon.png")),
      m_condition(addRow(1, "ui-Condition.png", "ui-hearticon.png")),
      m_pHitGraph(addGraph(m_contents, team::GraphKind::Hits, graphPlace(-1), kGraphText)),
      m_pKillGraph(addGraph(m_contents, team::GraphKind::Kills, graphPlace(1), kGraphText)) {
    addSprite(*this, "ui-info_back.png", {.scale = kPanelScale});
    addSprite(*this, "ui-pl_namebox.png", {.offset = kNamePlace, .scale = {0.92f, 0.72f}});
    constexpr Point kStatsBox{51, 22};
    constexpr Scale kStatsBoxScale{1.07f, 1.26f};
    addSprite(*this, "ui-pl_box2.png", {.offset = kStatsBox, .scale = kStatsBoxScale});
    // Across the box, between the player's own two rows and his five stats.
    const float dottedScale =
        (pictureUnits("ui-pl_box2.png").width * kStatsBoxScale.x - 8) / pictureUnits("ui-pl_Dotted_line.png").width;
    addSprite(*this, "ui-pl_Dotted_line.png", {.offset = {kStatsBox.x, rowY(1.5f)}, .scale = {dottedScale, 1}});
    addSprite(*this, "ui-pl_box3.png", {.offset = {0, -68}, .scale = {1.01f, 1.1f}});
    addSprite(*this, "ui-base.png", {.offset = kFeet});
    addLabel(m_contents, sessionTitle(session), {.size = onPanel(12)}, {.offset = {51, 87}});

    m_condition.amount->hide(); // it is no experience
    m_pHero.setPosition(kFeet * unit());
    m_pHero.setScale(0.6f);
    for (size_t i = 0; i < m_stats.size(); ++i) m_stats[i] = addRow(2 + i, kFacilities[i].bar, kFacilities[i].icon);
}

Size PlayerPanel::size() {
    const Size picture = pictureUnits("ui-info_back.png");
    return {picture.width * kPanelScale.x, picture.height * kPanelScale.y};
}

Point PlayerPanel::conditionPlace() const {
    return m_condition.amount->worldBox().centre();
}

PlayerPanel::Row PlayerPanel::addRow(int line, std::string_view bar, std::string_view icon) {
    Node& row = addGroup(m_contents, {.offset = {kBarsX, rowY(static_cast<float>(line))}});
    addSprite(row, icon, {.offset = {-9, 0}, .scale = 0.75f});
    addSprite(row, "ui-upgrade_bar1.png", {.anchor = kLeftMiddle, .scale = kBarScale});
    Node& fill = addGroup(row, {.offset = {kBarScale.x, 0}});
    addSprite(fill, bar, {.anchor = kLeftMiddle, .scale = kBarScale});
    return {&fill, &addLabel(row, "", {.size = kTextSize, .shadowOffset = 0.7f}, {.offset = {51, 0}}),
            &addLabel(row, "", {.size = kTextSize, .fit = {56, 0}}, {.offset = {106, 0}, .anchor = kLeftMiddle})};
}

void PlayerPanel::Row::show(const std::string& valueText, int have, int most, Color color) const {
    fill->setScaleX(most > 0 ? std::min(1.0f, static_cast<float>(have) / most) : 0);
    amount->setText(fmt::format("XP     {}/{}", have, most));
    amount->setColor(color);
    value->setText(valueText);
    value->setColor(color);
}

void PlayerPanel::show_info(const PlayerStrt_& player) {
    m_pHero.portray(player.name, player.lv, game().MyTeam);
    m_pHero.seatOnCard();
    resetLabel(player);
    m_contents.show();
}

void PlayerPanel::resetLabel(const PlayerStrt_& player) {
    const team::Readout readout = team::readOut(player, game().MyTeam);
    m_name.setText(Get_Player_String_Name(game().MyTeam, player.name));
    showBadges(player.name, readout);

    m_level.show(fmt::format("Lv.{}", player.lv), player.lv_xp, MAX_XP_PLAYER(player.lv), kWhite);
    const int fit = MAX_CONDITION(player.lv);
    m_condition.show(fmt::format("{}/{}", player.condition, fit), player.condition, fit, readout.condition.color());
    for (size_t i = 0; i < m_stats.size(); ++i) {
        const StatCode code = *kFacilities[i].stat;
        const StatProgress& stat = player.stat(code);
        const team::Reading& reading = readout.stat(code);
        m_stats[i].show(fmt::format("{} (Lv.{})", statText(code, reading.value), stat.lv), stat.xp,
                        xpCurve(code)(stat.lv), reading.color());
    }
    m_pHitGraph.plot(player);
    m_pKillGraph.plot(player);
}

void PlayerPanel::showBadges(int id, const team::Readout& readout) {
    m_badges.removeAllChildren();
    addSprite(m_badges, readout.badge, {.offset = {-40, 62}, .scale = 0.85f});

    const TendencyBadge& tendency = tendencyBadge(readout.tendency);
    addSprite(m_badges, tendency.icon, {.offset = {-28, -25}, .scale = 0.75f});
    addLabel(m_badges, tendency.label, {.size = kTextSize, .koreanSize = 9, .color = tendency.color},
             {.offset = {-18, -25}, .anchor = kLeftMiddle});

    const Name skill = characterSkillIcon(id, game().MyTeam);
    if (std::string_view(skill).empty()) return;
    Sprite& box =
        addSprite(m_badges, "ui-skill-back-box.png", {.offset = {42, 61}, .scale = 0.7f, .tint = kSkillBoxBlue});
    addSprite(box, skill, {.scale = 0.6f});
}

} // namespace mv::training
