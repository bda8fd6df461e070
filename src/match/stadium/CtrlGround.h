#pragma once

#include <array>
#include <vector>

#include "engine/Sprite.h"
#include "match/stadium/Shows.h"

namespace mv::match {

/// The stadium behind the brawl: its lights and signs, the clock that counts down to my next wave, the cameras in
/// the crowd and the marker of the last order. Its sprites belong to the layer; it moves only when it is stepped.
class CtrlGround {
public:
    /// The clock's lamps: two digits, each three wide, in five rows from the bottom.
    static constexpr int kClockColumns = 6;
    static constexpr int kClockRows = 5;

    CtrlGround(Node& layer, float waveInterval);

    /// One logic step of every decoration and of the marker. `result` is a MatchResult.
    void CtrlVisible(int step, int result);

    /// Shows the marker at a point of the layer; it shrinks away in half a second.
    void mark(Point spot, Color color);

    int m_iWaveSeconds = 0;

private:
    using Group = std::vector<Sprite*>;

    // In StadiumLayout.cpp. Places are in units, from the bottom left of the picture.
    Sprite* addPiece(int frame, Point at, float angle = 0);
    Group addRow(int frame, int count, Point first, Point pitch, float angle = 0);
    void buildScoreBoard();
    void buildNeonBorder();
    void buildClock();
    void buildSigns();
    void buildStands();
    void buildSupporters();

    void showSeconds(int seconds);
    void flashCameras(int result);
    void shrinkMarker();

    Sprite& m_pBatch;
    Sprite& m_pMarker;
    std::vector<Show> m_shows;
    std::array<Group, 2> m_neonPoses; ///< of the batter: the stance and the swing
    Group m_clockLamps;
    Group m_flashes;
    float m_fWaveInterval;
    bool m_bWaveArmed = false; ///< the clock has run out once
    int m_flashCounter = 0;
};

} // namespace mv::match
