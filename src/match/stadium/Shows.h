#pragma once

#include <span>
#include <vector>

namespace mv {
class Sprite;
}

namespace mv::match {

using Pieces = std::span<Sprite* const>;

/// One run of a decoration: `act` is called `actions` times, `period` steps apart, with the number of the action.
struct Pattern {
    int period;
    int actions;
    void (*act)(Pieces pieces, int action);
    std::vector<int> next; ///< the pattern that follows is drawn from these
};

using Programme = std::vector<Pattern>;

/// Some pieces of the stadium that play a programme for ever, from its first pattern.
class Show {
public:
    Show(const Programme& programme, std::vector<Sprite*> pieces);

    void step();

private:
    const Programme* m_programme;
    std::vector<Sprite*> m_pieces;
    int m_state = 0;
    int m_counter = 0;
};

inline constexpr int kEqualiserColumns = 6;
inline constexpr int kEqualiserLevels = 10;

extern const Programme kCrossFade;  ///< two pictures
extern const Programme kLightWave;  ///< thirteen lights
extern const Programme kEqualiser;  ///< column after column, each from the bottom
extern const Programme kLampArch;   ///< eleven lamps
extern const Programme kLampChase;  ///< eight bulbs
extern const Programme kNameRow;    ///< twelve letters
extern const Programme kDeckRibbon; ///< fourteen lights
extern const Programme kChecker;    ///< this and the rest take any number of pieces
extern const Programme kColourCycle;
extern const Programme kSwing;
extern const Programme kSpin;
extern const Programme kPulse;
extern const Programme kBob;
extern const Programme kBreathe;

} // namespace mv::match
