/*
 * Counts the figures of a result up frame by frame, from the old value by a gain that a CountUp
 * hands out in portions. The score board steps three such counters side by side and, once the
 * score's is used up, compares the score with the best a single time. The level bar feeds its
 * portions into the experience and asks the function given to countUp() how much fills each level.
 */
#include "ui/Tally.h"

#include <fmt/format.h>

#include "engine/Audio.h"
#include "state/Wallet.h"

namespace mv {

namespace {

constexpr float kBarLength = 82;

// The scale in `place` is overruled: the plate starts at 0 and grows to 1.
Node& addGrowingPlate(Node& parent, std::string_view frame, Place place) {
    place.scale = 0;
    Node& plate = addGroup(parent, place);
    addSprite(plate, frame);
    plate.run(act::scaleTo(0.2f, 1));
    return plate;
}

TextLabel& addPurse(Node& plate, std::string_view icon, int amount, float x, const ScoreBoard::Layout& layout) {
    addSprite(plate, icon, {.offset = {x, 0}, .scale = layout.iconScale});
    return addLabel(plate, amount, {.size = layout.purseSize, .fit = {42, 0}},
                    {.offset = {x + layout.purseGap, 0}, .anchor = kLeftMiddle});
}

} // namespace

void ScoreBoard::Counter::step() {
    if (rest.isDone()) return;
    // Added in 64 bits, so that a sum beyond the int range still reaches clampMoney() whole.
    shown = clampMoney(int64_t{shown} + rest.take());
    label->setText(shown);
}

ScoreBoard::ScoreBoard(const Figures& figures, const Layout& layout)
    : m_bestSignPlace(layout.bestSign),
      m_bestSignScale(layout.bestSignScale),
      m_score{figures.score.from, CountUp(figures.score.gain, layout.pace)},
      m_gold{figures.gold.from, CountUp(figures.gold.gain, layout.pace)},
      m_jewels{figures.jewels.from, CountUp(figures.jewels.gain, layout.pace)},
      m_iBest(figures.best) {
    // Only the score and the best grow in; the money stands there from the start.
    Node& money = addGroup(*this, layout.money);
    addSprite(money, "re-gold_back.png");
    m_gold.label = &addPurse(money, "ui-gold.png", m_gold.shown, layout.goldIcon, layout);
    m_jewels.label = &addPurse(money, "ui-jewel.png", m_jewels.shown, layout.jewelIcon, layout);

    Node& score = addGrowingPlate(*this, "re-score.png", layout.score);
    m_score.label =
        &addLabel(score, m_score.shown, {.size = layout.scoreSize, .fit = {74, 0}}, {.offset = layout.scoreFigure});

    Node& best = addGrowingPlate(*this, "re-yourbest.png", layout.best);
    m_bestLabel = &addLabel(best, m_iBest, {.size = layout.bestSize, .fit = {56, 0}},
                            {.offset = layout.bestFigure, .anchor = kRightMiddle});
    schedule(&ScoreBoard::count);
}

void ScoreBoard::count() {
    // Looked at before the step, so a score that has just arrived is on show for a frame before it
    // is judged. The exchange lets this happen once, and a score that only equals the best earns
    // no sign.
    if (m_score.rest.isDone() && !std::exchange(m_bRollDone, true) && m_score.shown > m_iBest) start_BestSig();
    for (Counter* counter : {&m_score, &m_gold, &m_jewels}) counter->step();
}

void ScoreBoard::start_BestSig() {
    m_iBest = m_score.shown;
    m_bestLabel->setText(m_iBest);
    audio().playEffect("bat-gun.mp3");
    audio().playEffect("character-get.mp3");

    // The place is given from the board's origin, while the sign may hang on another layer; going
    // through world coordinates keeps it over the same spot.
    const Point place = m_signLayer->convertToLocal(convertToWorld(units(m_bestSignPlace.x, m_bestSignPlace.y)));
    Sprite& sign = addSprite(*m_signLayer, "re-best.png", {.at = place, .scale = m_bestSignScale, .z = m_signZ});
    sign.run(act::rotateBy(0.2f, 720));
    sign.run(act::sequence({act::scaleTo(0.2f, 0.9f * uiScale()), act::scaleTo(0.05f, uiScale())}));
    if (onNewBest) onNewBest(m_iBest);
}

// At the default stretch of 1.5 the bar is 123 units long: the amount ends at 118 and the level
// begins at 127.
LevelBar::LevelBar(std::string_view fillFrame, std::string_view iconFrame, float stretch)
    : LevelBar(fillFrame, iconFrame, stretch,
               Marks{.amount = 7 * stretch,
                     .level = 9 * stretch,
                     .amountRight = kBarLength * stretch - 5,
                     .levelLeft = kBarLength * stretch + 4,
                     .iconX = -7}) {}

// m_fullScale is read from the fill before any amount narrows it, so m_fill must stay declared
// ahead of it.
LevelBar::LevelBar(std::string_view fillFrame, std::string_view iconFrame, float stretch, const Marks& marks)
    : m_fill(addSprite(*this, fillFrame, {.offset = {stretch, 0}, .anchor = kLeftMiddle, .scale = stretch, .z = 1})),
      m_fullScale(m_fill.scaleX()),
      m_amountLabel(addLabel(*this, "", {.size = marks.amount},
                             {.offset = {marks.amountRight, 0}, .anchor = kRightMiddle, .z = 2})),
      m_levelLabel(
          addLabel(*this, "", {.size = marks.level}, {.offset = {marks.levelLeft, 0}, .anchor = kLeftMiddle, .z = 2})) {
    addSprite(*this, "ui-lv2.png", {.anchor = kLeftMiddle, .scale = stretch});
    addSprite(*this, iconFrame, {.offset = {marks.iconX, 0}, .z = 2});
}

void LevelBar::setAmount(int amount, int needed) {
    m_amountLabel.setText(fmt::format("{}/{}", amount, needed));
    // With the float first nothing is lost to integer division: 30 of 120 gives a quarter of the
    // full scale. An amount beyond the need stops at full.
    m_fill.setScaleX(needed > 0 ? m_fullScale * std::min(amount, needed) / needed : 0);
}

void LevelBar::setLevel(int level, std::string_view prefix) {
    m_levelLabel.setText(fmt::format("{}{}", prefix, level));
}

void LevelBar::countUp(int level, int xp, int gain, std::function<int(int)> needed, CountPace pace) {
    m_level = level;
    m_xp = xp;
    m_gain = CountUp(gain, pace);
    m_needed = std::move(needed);
    setAmount(xp, m_needed(level));
    setLevel(level, m_firstPrefix);
    schedule(&LevelBar::count);
}

void LevelBar::count() {
    if (m_gain.isDone()) return unschedule(&LevelBar::count);
    m_xp += m_gain.take();
    m_firstPrefix = "Lv."; // a level that counts is written anew
    // At the top a full bar starts again from nothing, and that is celebrated too.
    for (int needed = m_needed(m_level); needed > 0 && m_xp >= needed; needed = m_needed(m_level)) {
        // Say 120 experience against a need of 100: 20 carry over to the next level, and the loop
        // goes on if they fill that bar too.
        if (m_level < kMaxLevel) {
            m_xp -= needed;
            ++m_level;
        }
        // Not an else: the step that reaches the top level also drops the surplus and the
        // remaining gain. With m_xp at 0 the loop then ends.
        if (m_level == kMaxLevel) {
            m_xp = 0;
            m_gain = {};
        }
        audio().playEffect("level-up.mp3");
        if (onLevelUp) onLevelUp(m_level);
    }
    setAmount(m_xp, m_needed(m_level));
    setLevel(m_level, m_firstPrefix);
}

} // namespace mv
