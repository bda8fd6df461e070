/*
 * Moves a pack of runners to the right, knocks down those under a tap and keeps the score. step()
 * moves the pack and, at a round's end, lines everyone up again; tap() then tests against the
 * positions that the last step left.
 */
#include "minigames/MoleModel.h"

#include <algorithm>
#include <utility>

namespace mv::minigames {

namespace {

constexpr int kRoundFrames = 300;
constexpr float kSpeedGain = 1.05f;
constexpr float kStartX = -1000;
constexpr float kLateStartX = -1700;
constexpr float kColumnGap = 30;
constexpr float kTopRowY = 160;
constexpr float kRowPitch = 60;

/// From the second round on these always start late.
constexpr int kStragglers[] = {4, 8, 13};
/// The crowd cheers as this one comes into sight.
constexpr int kCrowdFavourite = 9;

} // namespace

MoleModel::MoleModel(Random& random, Size body) : m_random(random), m_szBody(body) {
    for (int i = 0; i < kPackSize; ++i) lineUp(i, false);
}

void MoleModel::lineUp(int index, bool late) {
    const int column = index / kRows;
    const int row = index % kRows;
    const float x = (late ? kLateStartX : kStartX) + column * (m_szBody.width + kColumnGap);
    m_arrMole[index] = {.feet = {x, kTopRowY - row * kRowPitch}};
}

MoleModel::Events MoleModel::step() {
    Events events{.cheer = Move_Performer()};
    m_iRoundFrame = (m_iRoundFrame + 1) % kRoundFrames;
    // The count starts at 0, so the first restart comes on step 299 and later ones every 300
    // steps.
    events.restart = m_iRoundFrame == kRoundFrames - 1;
    if (events.restart) restart();
    return events;
}

bool MoleModel::Move_Performer() {
    for (Mole& mole : m_arrMole) {
        if (!mole.down) mole.feet.x += m_fSpeed;
    }
    // A favourite knocked down before he passes 0 stays there, and that round has no cheer.
    return m_arrMole[kCrowdFavourite].feet.x > 0 && !std::exchange(m_cheered, true);
}

void MoleModel::restart() {
    // The draw is made anew for each index, so chance may hold back several runners or none.
    // lineUp() also stands the fallen up.
    for (int i = 0; i < kPackSize; ++i) lineUp(i, m_random(kPackSize) == i || std::ranges::count(kStragglers, i) > 0);
    m_fSpeed += kSpeedGain;
    m_cheered = false;
}

int MoleModel::tap(Point point) {
    int hits = 0;
    for (Mole& mole : m_arrMole) {
        const Point miss = point - mole.feet;
        if (mole.down || std::abs(miss.x) >= m_szBody.width / 2 || std::abs(miss.y) >= m_szBody.height / 2) continue;
        mole.down = true;
        ++hits;
    }
    m_iScore += hits;
    return hits;
}

} // namespace mv::minigames
