#pragma once

#include <array>

#include "engine/Random.h"

namespace mv::minigames {

/// Each round adds a star to the sky, and the new one must be found in time.
class MemoryModel {
public:
    static constexpr int kColumns = 10;
    static constexpr int kRows = 8;
    static constexpr int kStars = kColumns * kRows;

    struct Star {
        int cell;   ///< row by row from the bottom left
        float size; ///< of a cell's height
        float rotation;
    };

    enum class Verdict { Ignored, Found, FoundAll, Wrong };

    explicit MemoryModel(Random& random);

    /// In the order in which they come out.
    const std::array<Star, kStars>& stars() const { return m_stars; }
    /// Also the index of the star to find.
    int found() const { return m_iStarCount; }

    /// Starts the clock, and waits for one tap.
    void startSearch();
    /// One frame. True when the time has just run out.
    bool step();
    Verdict tap(int star);

private:
    std::array<Star, kStars> m_stars{};
    int m_iStarCount = 0;
    int m_framesLeft = 0; ///< 0 while no tap is awaited
};

} // namespace mv::minigames
