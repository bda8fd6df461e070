#pragma once

#include "match/MatchTest.h"

namespace mv::bench {

/// Twenty players a side, four and five fans, and the three judges.
inline constexpr int kFullField = 52;

/// A league match of two top teams in the real game, with so many fighters in the thick of it. Nobody falls or
/// leaves, but everybody is hurt enough for the computer to use its skills.
class FullField : public match::Ballpark {
public:
    explicit FullField(int fighters);
    ~FullField();

private:
    void keepOnly(int fighters);

    SilentAudio m_silence; ///< unlike the session's own, it keeps no tally on the heap
};

} // namespace mv::bench
