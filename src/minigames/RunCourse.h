#pragma once

#include <array>

#include "engine/Geometry.h"
#include "engine/Random.h"

namespace mv::minigames {

/// The picture sizes that the brawl runner's rules depend on, in units.
struct RunSizes {
    Size tile;
    Size box;
    Size body;
};

/// The endless track of the brawl runner and what stands on it. Positions are units on the screen, and all of it moves
/// to the left. Tiles, boxes and banners are placed by their bottom left corner.
struct RunCourse {
    static constexpr int kUpperTiles = 10;
    static constexpr int kTiles = 15;
    static constexpr int kPoolSize = 20;
    /// Where the things of a pool wait that are not in use.
    static constexpr Point kParked{-1000, -1000};
    /// Some rules of the course count in points, by the window's width or by a picture's unscaled size: they take
    /// those of a 960x640 window, of 480 units at two points each with pictures at their natural size, so that the
    /// game plays the same on every window.
    static constexpr float kRulesWidth = 480;
    static constexpr float kRulesUnit = 2;

    struct Tile {
        Point at = kParked;
        int laps = 0; ///< how often it has been laid again
        bool isLower = false;
    };

    struct Box {
        Point at = kParked;
        bool passed = true;
    };

    struct Brawler {
        enum class State { Waiting, Throwing, Flying };
        enum class Bottle { Held, Thrown, Returned };

        Point at = kParked;
        State state = State::Waiting;
        float spin = 0;
        Bottle bottle = Bottle::Held;
        Point bottleAt = kParked;
        float arc = 0;      ///< how far a bottle that was punched back has come
        bool letGo = false; ///< a thrower has one bottle until he is punched away, also when he is placed again
    };

    /// A CharacterType; those of TYPE_DEMO throw bottles.
    static int brawlerType(int index);

    RunCourse(const RunSizes& sizes, Random& random);

    void scroll();
    /// Lays the tiles that have left the screen again at the far end, with new obstacles on them.
    void Rotate_subway();
    /// Once the knocked-out player has flown past the window's left edge, a bottle in the air only drifts with the
    /// course.
    void Bottle_controll(bool mayThrow, bool playerInSight = true);

    float top(const Tile& tile) const { return tile.at.y + sizes.tile.height; }

    const RunSizes sizes;
    float m_fScrollSpeed = 3.2f;
    std::array<Tile, kTiles> m_arrTile{};
    std::array<Box, kPoolSize> m_arrBox{};
    std::array<Brawler, kPoolSize> m_arrRunner{};
    std::array<Point, kPoolSize> m_arrBanner{};

private:
    enum class Obstacle { None, BannerAndBox, Brawler, Box, LateBrawler, TwoBoxes };

    void FirstLoop_controll();
    void layAtTheEnd(int index);
    Obstacle drawObstacle(int index);
    void Obstacle_controll(Obstacle obstacle, const Tile& tile);
    void placeBox(const Tile& tile, float along);
    Brawler& placeBrawler(const Tile& tile, float along);
    void moveBrawler(Brawler& brawler) const;

    Random& m_random;
    int m_iLastTile = kUpperTiles - 1;
    int m_iBoxRing = 0;
    int m_iRunnerRing = 2;
    int m_iFrameCount = 0;
    bool m_hasLowerSection = false;
};

} // namespace mv::minigames
