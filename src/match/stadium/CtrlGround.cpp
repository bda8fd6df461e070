/*
 * Runs the stadium's moving parts, one CtrlVisible call per logic step. The constructor builds the
 * pieces before it hides some and sets the clock, since those calls need the filled groups. After
 * that each step swaps the neon poses, advances the shows, redraws the clock, and updates the
 * flashes and the marker.
 */
#include "match/stadium/CtrlGround.h"

#include <string_view>

#include "match/brawl/Brawl.h"
#include "ui/Widgets.h"

namespace mv::match {

namespace {

constexpr int kBehindFighters = -1;
constexpr int kPoseSteps = 30;
constexpr int kFlashPeriod = 5;

/// The ten digits side by side, from the top row down.
constexpr std::array<std::string_view, CtrlGround::kClockRows> kDigits{
    "### ##. ### ### #.# ### ### ### ### ###", //
    "#.# .#. ..# ..# #.# #.. #.. ..# #.# #.#", //
    "#.# .#. ### ### ### ### ### ..# ### ###", //
    "#.# .#. #.. ..# ..# ..# #.# ..# #.# ..#", //
    "### ### ### ### ..# ### ### ..# ### ###",
};
constexpr int kDigitWidth = 3;

void setVisible(Pieces pieces, bool visible) {
    for (Sprite* piece : pieces) piece->setVisible(visible);
}

Sprite& addBackground(Node& layer) {
    loadSheet("MyGround_1_");
    return addSprite(layer, "ground_1_0.png", {.at = Point{}, .anchor = {}, .z = kBehindFighters});
}

} // namespace

CtrlGround::CtrlGround(Node& layer, float waveInterval)
    : m_pBatch(addBackground(layer)),
      m_pMarker(addSprite(m_pBatch, "effect1-1.png", {.z = 100, .visible = false})),
      m_fWaveInterval(waveInterval) {
    buildScoreBoard();
    buildNeonBorder();
    buildClock();
    buildSigns();
    buildStands();
    buildSupporters();

    setVisible(m_neonPoses[1], false);
    setVisible(m_flashes, false);
    showSeconds(0);
}

void CtrlGround::CtrlVisible(int step, int result) {
    // Steps 0 to 29 show the first pose, 30 to 59 the second.
    const int pose = step / kPoseSteps % 2;
    setVisible(m_neonPoses[pose], true);
    setVisible(m_neonPoses[1 - pose], false);

    for (Show& show : m_shows) show.step();
    showSeconds(result == RESULT_OPEN ? m_iWaveSeconds : 0);
    flashCameras(result);
    shrinkMarker();
}

void CtrlGround::showSeconds(int seconds) {
    const bool fits = seconds >= 0 && seconds < 100;
    for (int lamp = 0; lamp < kClockColumns * kClockRows; ++lamp) {
        const int column = lamp % kClockColumns;
        // For 47, columns 0 to 2 draw the 4 and columns 3 to 5 the 7. Lamps count from the bottom
        // but the table from the top: lamp 11 is column 5 of the second row up, so it reads
        // kDigits[3] at 7 * 4 + 2 = 30, which is lit.
        const int digit = column < kDigitWidth ? seconds / 10 : seconds % 10;
        const std::string_view row = kDigits[kClockRows - 1 - lamp / kClockColumns];
        // Testing fits first keeps a number outside 0 to 99 from reading beyond the table; the
        // clock then goes dark.
        const bool lit = fits && row[digit * (kDigitWidth + 1) + column % kDigitWidth] == '#';
        m_clockLamps[lamp]->setColor(lit ? kYellow : kBlack);
    }
}

void CtrlGround::flashCameras(int result) {
    // Until the clock has been this low, a full clock is not taken for a wave running in. With an
    // interval of 20, the flashing later covers 20 down to 16 seconds.
    if (m_iWaveSeconds <= 1) m_bWaveArmed = true;
    if (result == RESULT_LOST) return setVisible(m_flashes, false);
    if (++m_flashCounter % kFlashPeriod != 0) return;

    // Everybody takes pictures of a win, and of a wave as it runs in.
    const auto seconds = static_cast<float>(m_iWaveSeconds);
    const bool waveRunsIn = m_bWaveArmed && seconds >= 0.8f * m_fWaveInterval && seconds <= m_fWaveInterval;
    for (Sprite* flash : m_flashes) {
        flash->setVisible(result == RESULT_WON || waveRunsIn || oneIn(10));
        if (!flash->isVisible()) continue;
        flash->setScale(2 + 0.5f * random(7));
        flash->setPosition(Point{20.0f + random(940), 360 + Field::randomBelow(40)} * unitIn(m_pBatch));
    }
}

void CtrlGround::mark(Point spot, Color color) {
    // The marker hangs on the background, so the layer's point is divided by the background's
    // scale.
    m_pMarker.setPosition(spot / m_pBatch.scale());
    m_pMarker.setScale(6, 3);
    m_pMarker.setColor(color);
    m_pMarker.show();
}

void CtrlGround::shrinkMarker() {
    if (m_pMarker.scaleX() <= 0.2f) return m_pMarker.hide();
    // From 6 by 3, steps of 0.2 and 0.1 keep the shape and take about 30 calls to vanish.
    m_pMarker.setScale(m_pMarker.scaleX() - 0.2f, m_pMarker.scaleY() - 0.1f);
}

} // namespace mv::match
