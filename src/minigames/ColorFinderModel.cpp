/*
 * Keeps a shuffled board of colours and judges touches against the one last named; a wrong touch
 * or too many unanswered calls end the game.
 */
#include "minigames/ColorFinderModel.h"

#include <numeric>
#include <utility>

namespace mv::minigames {

namespace {

constexpr int kInks = 4; // black and white would not show on the balloon and its shadow

} // namespace

ColorFinderModel::ColorFinderModel(int tiles) : m_cells(tiles) {
    std::iota(m_cells.begin(), m_cells.end(), 0);
}

void ColorFinderModel::call(Random& random) {
    const int tiles = static_cast<int>(m_cells.size());
    // Swaps merely reorder the cells, so each colour from 0 to tiles - 1 stays on the board
    // exactly once.
    for (int& color : m_cells) std::swap(color, m_cells[random(tiles)]);
    m_iAnswer = random(tiles);
    m_ink = random(kInks);
    if (--m_callsLeft == 0) m_iState = State::Over;
}

bool ColorFinderModel::Check_answer(int cell) {
    if (m_cells[cell] != m_iAnswer) {
        m_iState = State::Over;
        return false;
    }
    m_callsLeft = kPatience;
    return true;
}

} // namespace mv::minigames
