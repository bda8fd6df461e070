#pragma once

#include <vector>

#include "engine/Random.h"

namespace mv::minigames {

/// Touch the tile of the colour that is named, whatever ink the word is written in. Colours count from 0.
class ColorFinderModel {
public:
    enum class State { Waiting, Playing, Over };

    explicit ColorFinderModel(int tiles);

    void start() { m_iState = State::Playing; }
    /// Shuffles the tiles and names another colour. The fourth call in a row without a right touch ends the game.
    void call(Random& random);
    /// True for the right tile, as often as it is touched; any other ends the game.
    bool Check_answer(int cell);

    State state() const { return m_iState; }
    /// The colour in each cell, row by row from the top left.
    const std::vector<int>& cells() const { return m_cells; }
    int named() const { return m_iAnswer; }
    int ink() const { return m_ink; }

private:
    static constexpr int kPatience = 4;

    State m_iState = State::Waiting;
    std::vector<int> m_cells;
    int m_iAnswer = 0;
    int m_ink = 0;
    int m_callsLeft = kPatience;
};

} // namespace mv::minigames
