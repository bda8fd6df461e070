/*
 * Builds the three parts of the player card and fills them from a player's record. The
 * constructors make what stays, such as frames, graphs and buttons. The update methods then either
 * clear and refill a container node of their own or adjust the pieces that are already there, so
 * they can be called again for another player. No part keeps the record: after a change the caller
 * has to pass the new one in. Presses on the training page leave through the two callbacks given
 * to its constructor.
 */
#include "team/CardPages.h"

#include "state/GameData.h"
#include "state/Levels.h"
#include "state/Names.h"
#include "team/PaidTraining.h"
#include "team/Readout.h"
#include "ui/Badges.h"

namespace mv::team {

namespace {

constexpr float kNameY = 88;
constexpr Point kFramePlace{0, -15};
/// A knocked-out player's shoes or a lifted tyre would reach over it.
constexpr float kFrameBorder = 2;
constexpr float kInjuryY = -91;
constexpr Color kUnlitMark{80, 80, 80};
// Shared by the injury marks that do not apply and by the training buttons that cannot be chosen
// for now.
constexpr int kFadedOpacity = 100;

constexpr float kFigureX = -88;
constexpr float kFirstFigureY = 53;
constexpr float kFigurePitch = 27;

/// In the order of kStats.
constexpr std::array kTrainingButtons{"ui-info_speed.png", "ui-info_power.png", "ui-info_defense.png",
                                      "ui-info_dodge.png", "ui-info_combo.png"};

/// Two to a row.
Point trainingButtonPlace(int index) {
    // Whole-number division gives the row: index 0 lands at {-49, 67}, index 3 at {49, 4}, and
    // index 5, the place after the last stat, at {49, -59}.
    const int row = index / 2;
    return {index % 2 == 0 ? -49.0f : 49.0f, 67 - 63.0f * row};
}

} // namespace

// The members are references, so their nodes have to be made in the initializer list. The figure
// is a child of the stage, which must therefore stay declared before it.
ProfilePanel::ProfilePanel(Point feet)
    : m_stage(add<Node>(2)), m_figure(m_stage.add<Portrayal>(2)), m_identity(add<Node>(1)), m_injuries(add<Node>(1)) {
    addSprite(*this, "ui-info_l_box2.png", {.offset = {0, kNameY}});
    addSprite(*this, "ui-info_l_box.png", {.offset = kFramePlace});

    const Size frame = pictureUnits("ui-info_l_box.png");
    // The border is taken off both sides in units, then turned into the panel's own measure, so
    // that the clipping edge runs just inside the drawn frame.
    m_stage.setContentSize(Size{frame.width - 2 * kFrameBorder, frame.height - 2 * kFrameBorder} * unitIn(*this));
    applyPlace(m_stage, {.offset = kFramePlace, .z = 2});
    m_stage.setClipsChildren(true);
    // The stage's middle lies at kFramePlace, not at the panel's, so the feet are moved into its
    // terms: {0, -60} in the panel is {0, -45} in the stage.
    const Point standing = feet - kFramePlace;
    addSprite(m_stage, "ui-base.png", {.offset = {standing.x + 2, standing.y - 4}});
    applyPlace(m_figure, {.offset = standing, .z = 2});
}

void ProfilePanel::introduce(const PlayerStrt_& player, int team) {
    m_figure.portray(player.name, player.lv, team);
    m_figure.seatOnCard();
    markInjuries(player);

    m_identity.removeAllChildren();
    addLabel(m_identity, Get_Player_String_Name(team, player.name), {.size = 18, .fit = {88, 0}},
             {.offset = {13, kNameY}});
    // Anyone who is not a character gets a name only; the badge and the skill below are for
    // characters.
    if (!isCharacter(player.name)) return;

    addSprite(m_identity, readOut(player, team).badge, {.offset = {-48, kNameY}});
    const Name skill = characterSkillIcon(player.name, team);
    // Without a skill icon the box is left out too, rather than shown empty.
    if (skill.empty()) return;
    Sprite& box = addSprite(m_identity, "ui-skill-back-box.png", {.offset = {-47, 53}});
    addSprite(box, skill, {.scale = 0.6f});
}

// Rebuilds the whole row, apart from the rest of the profile, so that InfoLayer::drink() can
// refresh it alone. Marks that do not apply are still drawn, dimmed, which keeps each one in its
// place: -46, then -16.5, then 13, in the order of kInjuryMarks.
void ProfilePanel::markInjuries(const PlayerStrt_& player) {
    m_injuries.removeAllChildren();
    float x = -46;
    for (const InjuryMark& mark : kInjuryMarks) {
        const bool lit = mark.appliesTo(player);
        addSprite(m_injuries, mark.frame,
                  {.offset = {x, kInjuryY}, .tint = lit ? kWhite : kUnlitMark, .opacity = lit ? 255 : kFadedOpacity});
        x += 29.5f;
    }
}

InfoPage::InfoPage() : m_figures(add<Node>(1)) {
    Sprite& box = addSprite(*this, "ui-info_R_box.png", {.offset = {27, -14}});
    m_hits = &addGraph(addSprite(box, "ui-info_R_box2.png", {.offset = {0, 41}}), GraphKind::Hits, {.offset = {0, -5}});
    m_kills =
        &addGraph(addSprite(box, "ui-info_R_box2.png", {.offset = {0, -41}}), GraphKind::Kills, {.offset = {0, -5}});
}

void InfoPage::update_Info(const PlayerStrt_& player, int team) {
    // A player of my team is read at strength 1, a rival at the strength that goes with his level.
    const Readout readout = readOut(player, team, team == game().MyTeam ? 1 : rivalStrength(player.lv));
    m_hits->plot(player);
    m_kills->plot(player);
    // Only the labels and icons are thrown away; the graphs hang from the box and redraw
    // themselves in plot().
    m_figures.removeAllChildren();

    constexpr float kTopRowY = 84;
    const TendencyBadge& tendency = tendencyBadge(readout.tendency);
    addSprite(m_figures, "ui-Levelicon.png", {.offset = {kFigureX, kTopRowY}});
    addLabel(m_figures, player.lv, {.size = 19, .color = readout.level.color()},
             {.offset = {kFigureX + 12, kTopRowY}, .anchor = kLeftMiddle});
    addSprite(m_figures, tendency.icon, {.offset = {-30, kTopRowY}});
    addLabel(m_figures, tendency.label, {.size = 17, .koreanSize = 14, .color = tendency.color},
             {.offset = {-16, kTopRowY}, .anchor = kLeftMiddle});

    // Each addFigure() call moves this down by one pitch, so the order of the calls is the order
    // on the card: 53, 26, -1, -28, -55, -82.
    float y = kFirstFigureY;
    const auto addFigure = [&](std::string_view icon, const Reading& reading, int decimals, const std::string& note,
                               std::string_view suffix = "") {
        addSprite(m_figures, icon, {.offset = {kFigureX, y}});
        addLabel(m_figures, fmt::format("{:.{}f}{}", reading.value, decimals, suffix),
                 {.size = 14, .color = reading.color(), .fit = {31, 0}},
                 {.offset = {kFigureX + 12, y + 4}, .anchor = kLeftMiddle});
        addLabel(m_figures, note, {.size = 9, .color = readout.level.color()},
                 {.offset = {kFigureX + 12, y - 7}, .anchor = kLeftMiddle});
        y -= kFigurePitch;
    };
    const auto levelOf = [](const StatProgress& stat) { return fmt::format("Lv {}", stat.lv); };
    // Condition has no level of its own, so its small note is the most he can have at his level.
    addFigure("ui-staminaicon.png", readout.condition, 0, fmt::format("{}", MAX_CONDITION(player.lv)));
    addFigure("ui-speedicon.png", readout.speed, 2, levelOf(player.speed));
    // From 100 on, one decimal is dropped to keep the text as short as before: 99.50 and 100.5
    // both take five characters.
    addFigure("ui-hearticon.png", readout.health, readout.health.value >= 100 ? 1 : 2, levelOf(player.def));
    addFigure("ui-comboicon.png", readout.combo, 0, levelOf(player.combo));
    addFigure("ui-evasionicon.png", readout.dodge, 1, levelOf(player.dodge), "%");
    addFigure("ui-powericon.png", readout.power, 2, levelOf(player.pwr));
}

// Every stat button keeps its own copy of onStat, since the presses come long after the
// constructor has returned. The index is turned into a stat code before it is handed on.
UpgradePage::UpgradePage(const std::function<void(int stat)>& onStat, std::function<void()> onRandom) {
    constexpr int kCount = kStats.size();
    for (int index = 0; index < kCount; ++index) {
        const Point place = trainingButtonPlace(index);
        Choice& choice = m_choices[index];
        choice.button =
            &addButton(*this, kTrainingButtons[index], [onStat, index] { onStat(kStats[index]); }, {.offset = place});
        choice.progress = &addSprite(*this, "ui-upgrade_bar1.png", {.offset = place - Point{0, 17}});
        // Anchored at its left end, so that scaling its width makes it grow to the right from
        // there.
        choice.fill = &addSprite(*choice.progress, "ui-upgrade_bar2.png",
                                 {.at = onNode(*choice.progress, 0, 0.5f), .offset = {1, 0}, .anchor = kLeftMiddle});
    }
    m_random = &addButton(*this, "ui-info_random.png", std::move(onRandom), {.offset = trainingButtonPlace(kCount)});
}

// Changes only how the buttons look. They still report presses, and it is
// InfoLayer::chooseTraining() and Start_Rand() that turn them down. With no training running, all
// buttons are at full opacity and no bar shows.
void UpgradePage::Not_Available_Upgrade(const PlayerStrt_& player) {
    const int running = runningTraining(player);
    const int idleOpacity = running == kNoStat ? 255 : kFadedOpacity;
    m_random->setOpacity(idleOpacity);
    for (size_t index = 0; index < kStats.size(); ++index) {
        const Choice& choice = m_choices[index];
        const bool runs = kStats[index] == running;
        choice.button->setOpacity(runs ? 255 : idleOpacity);
        choice.progress->setVisible(runs);
        // The stat's time counts the days left, so the bar shows the rest: with a quarter of
        // kPaidTrainingDays to go it is 0.75 full.
        if (runs) choice.fill->setScaleX(1 - static_cast<float>(player.stat(running).time) / kPaidTrainingDays);
    }
}

} // namespace mv::team
