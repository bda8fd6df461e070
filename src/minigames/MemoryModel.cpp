/*
 * Lays out the stars at random and judges the search for the current one, which startSearch()
 * opens and a tap or the clock closes.
 */
#include "minigames/MemoryModel.h"

#include <utility>

namespace mv::minigames {

namespace {

constexpr int kSearchFrames = 180;
constexpr float kSizes[] = {0.7f, 0.85f, 1};

} // namespace

MemoryModel::MemoryModel(Random& random) {
    for (int cell = 0; cell < kStars; ++cell) {
        m_stars[cell] = {cell, kSizes[random(std::size(kSizes))], static_cast<float>(random(360))};
    }
    // Swapping keeps each cell in use exactly once, so no two stars share one.
    for (Star& star : m_stars) std::swap(star.cell, m_stars[random(kStars)].cell);
}

void MemoryModel::startSearch() {
    m_framesLeft = kSearchFrames;
}

bool MemoryModel::step() {
    return m_framesLeft > 0 && --m_framesLeft == 0;
}

MemoryModel::Verdict MemoryModel::tap(int star) {
    // Right or wrong, a tap stops the clock, so a second one is ignored until startSearch() runs
    // again.
    if (std::exchange(m_framesLeft, 0) == 0) return Verdict::Ignored;
    if (star != m_iStarCount) return Verdict::Wrong;
    return ++m_iStarCount == kStars ? Verdict::FoundAll : Verdict::Found;
}

} // namespace mv::minigames
