// Where the stadium's moving pieces stand on its picture (assets/art/MyGround_1), and what each group of them plays.

#include <algorithm>
#include <span>

#include "match/brawl/Brawl.h"
#include "match/stadium/CtrlGround.h"
#include "ui/Metrics.h"
#include "ui/Widgets.h"

namespace mv::match {

namespace {

/// The number in "ground_1_N.png".
enum Frame : int {
    HOT_DOG_ADVERT = 1,
    DENTIST_ADVERT = 2,
    COLA_BOARD = 3,
    COLA_TOP_LINE = 4,
    COLA_NAME = 5,
    COLA_WAVE = 6,
    NEON_BALL = 7,
    SWING_LEGS = 8,
    SWING_TRUNK = 9,
    SWING_BAT = 10,
    STANCE_LEGS = 11,
    STANCE_TRUNK = 12,
    STANCE_BAT = 13,
    WALL_LIGHT = 14,
    EQUALISER_BAR = 15,
    BLIMP = 16,
    ARCH_LAMP = 17,
    BEAM = 18,
    DRUMMER = 19,
    FLAG_WAVER = 20,
    FOAM_FINGER = 21,
    PLACARD = 22,
    MEGAPHONE = 23,
    FLASH = 25,
    BANNER = 26,
    STAR = 27,
    BOLT = 28,
    SHORT_TUBE = 29,
    LONG_TUBE = 30,
    BULB = 31,
    CLOCK_LAMP = 32,
    RIBBON_STAR = 44,
    RIBBON_DIAMONDS = 45,
    RIBBON_TEETH = 46,
    RED_PENNANT = 51,
    GOLD_PENNANT = 52,
    BLUE_PENNANT = 53,
};

struct Letter {
    int frame;
    Point at;
};

constexpr Letter kName[] = {
    {33, {390, 570}}, {34, {411.5f, 570}}, {35, {429, 557}}, {36, {450, 570}}, {37, {469, 570}}, {38, {509, 570}},
    {39, {533, 570}}, {36, {552, 570}},    {40, {573, 570}}, {41, {588, 570}}, {42, {605, 570}}, {43, {628, 570}},
};

/// How much of the stadium's height the window must show for the name to clear the status bar, and how far it
/// comes down where it does not.
constexpr float kNameClearHeight = 650;
constexpr float kNameDrop = -76;

/// The top edge of the clock's plate, a little under the window's top, and how far the clock moves
/// left where it must come down, to clear the status bar's item slots: on a 1136 x 640 window its plate then just
/// fits between the first slot and the bar's right face.
constexpr float kClockTop = 604;
constexpr float kClockSidestep = -52;

constexpr float kEqualiserX[kEqualiserColumns] = {411, 455, 487, 536.5f, 568.5f, 609};
constexpr float kArchY[] = {605, 615, 624, 631, 637, 641, 644, 646, 646, 645, 643};
constexpr int kWallLights = 13;
constexpr int kWheelSpokes = 10;

struct RibbonPiece {
    int frame;
    bool upsideDown;
};

/// On either side of the score board, seven a side from left to right.
constexpr RibbonPiece kRibbon[] = {
    {RIBBON_TEETH, true},     {RIBBON_STAR, false},     {RIBBON_DIAMONDS, false}, {RIBBON_DIAMONDS, false},
    {RIBBON_DIAMONDS, false}, {RIBBON_DIAMONDS, false}, {RIBBON_DIAMONDS, false}, {RIBBON_DIAMONDS, false},
    {RIBBON_TEETH, false},    {RIBBON_TEETH, true},     {RIBBON_TEETH, true},     {RIBBON_TEETH, true},
    {RIBBON_DIAMONDS, false}, {RIBBON_DIAMONDS, false},
};
constexpr int kRibbonPerSide = 7;

void append(std::vector<Sprite*>& group, const std::vector<Sprite*>& more) {
    group.insert(group.end(), more.begin(), more.end());
}

std::vector<Sprite*> switchedOff(std::vector<Sprite*> lights) {
    for (Sprite* light : lights) light->hide();
    return lights;
}

std::vector<Sprite*> painted(std::vector<Sprite*> lamps, Color color) {
    for (Sprite* lamp : lamps) lamp->setColor(color);
    return lamps;
}

Sprite* asBeam(Sprite* beam) {
    beam->setAnchor(kLeftMiddle);
    beam->setZ(2);
    return beam;
}

/// How much of the stadium's height the window shows, the whole stadium spanning its width.
float shownHeight() {
    return kStadiumSize.width * windowSize().height / windowSize().width;
}

} // namespace

Sprite* CtrlGround::addPiece(int frame, Point at, float angle) {
    return &addSprite(m_pBatch, Name("ground_1_{}.png", frame),
                      {.at = Point{}, .offset = at, .anchor = kBottomMiddle, .rotation = angle, .z = 1});
}

CtrlGround::Group CtrlGround::addRow(int frame, int count, Point first, Point pitch, float angle) {
    Group row;
    for (int index = 0; index < count; ++index) row.push_back(addPiece(frame, first + pitch * index, angle));
    return row;
}

void CtrlGround::buildScoreBoard() {
    // The whole stadium spans the window's width, so on windows wider than 3:2 the board's name would sit above the
    // top edge or behind the status bar: there it comes down into the equaliser's place, and the equaliser stays
    // unseen.
    const bool nameHidden = shownHeight() < kNameClearHeight;
    const Point nameShift{0, nameHidden ? kNameDrop : 0.0f};

    Group letters;
    for (const Letter& letter : kName) {
        letters.emplace_back(addPiece(letter.frame, letter.at + nameShift))->setScale(0.8f);
    }
    m_shows.emplace_back(kNameRow, letters);

    Group bars;
    for (const float x : kEqualiserX) append(bars, addRow(EQUALISER_BAR, kEqualiserLevels, {x, 486}, {0, 4.5f}));
    switchedOff(bars);
    // Lit or not, the equaliser takes its chances, so that the match draws the same numbers on every window.
    if (nameHidden) std::ranges::for_each(bars, [](Sprite* bar) { bar->setOpacity(0); });
    m_shows.emplace_back(kEqualiser, bars);

    Group spotlights;
    for (const auto& [x, angle] : {std::pair{416.0f, 80.0f}, {498.0f, 90.0f}, {580.0f, 100.0f}}) {
        for (Sprite* beam : addRow(BEAM, 3, {x, 552}, {12, 0}, angle)) {
            spotlights.emplace_back(asBeam(beam))->setOpacity(90);
        }
    }
    m_shows.emplace_back(kSwing, spotlights);

    Group arch;
    for (int index = 0; const float y : kArchY) {
        arch.push_back(addPiece(ARCH_LAMP, {312 + 42.2f * index, y}, -14.0f + 2 * index));
        ++index;
    }
    m_shows.emplace_back(kLampArch, switchedOff(arch));
}

void CtrlGround::buildNeonBorder() {
    Group neon{addPiece(BOLT, {348, 540}), addPiece(BOLT, {672, 540})};
    for (const float y : {602.0f, 461.0f}) append(neon, addRow(LONG_TUBE, 4, {405, y}, {70, 0}));
    for (const float x : {364.0f, 648.0f}) append(neon, addRow(SHORT_TUBE, 2, {x, 507}, {0, 64}, 90));
    const Group leftBulbs = addRow(BULB, 3, {407, 609}, {18, 0});
    append(neon, leftBulbs);
    append(neon, addRow(BULB, 4, {568, 609}, {18, 0}));
    // The tubes and the left bulbs lie behind everything else on the board. The pieces hang on the stadium's
    // picture, so depth 0 is just over it; below 0 they would go behind it.
    for (Sprite* behind : std::span(neon).subspan(2, 12)) behind->setZ(0);
    for (Sprite* bulb : leftBulbs) bulb->setZ(0);
    m_shows.emplace_back(kColourCycle, painted(neon, kRed));
    addRow(STAR, 3, {482, 605}, {28, 0});
}

void CtrlGround::buildClock() {
    // The board itself is part of the stadium's picture. On windows as wide as 16:9 the clock's top row would be cut
    // off by the window's top and its units digit would sit behind the first item slot: there the lamps come down into
    // the window and step left, clear of the slots.
    const float drop = std::min(shownHeight() - kClockTop, 0.0f);
    const Point shift{drop < 0 ? kClockSidestep : 0.0f, drop};
    // Off the board the lamps would hang loose over the crowd: they take a plate of their own, under them.
    if (drop < 0) {
        addPicture(m_pBatch, Name("ground-clock-plate-{}.png", sheetSuffix()),
                   {.at = Point{}, .offset = Point{769, 502.6f} + shift, .anchor = kBottomMiddle});
    }
    for (int row = 0; row < kClockRows; ++row) {
        for (int column = 0; column < kClockColumns; ++column) {
            const float gap = column < kClockColumns / 2 ? 0 : 4;
            const Point at{742.0f + 11 * column - row + gap, 510.0f + 3 * column + 13 * row};
            m_clockLamps.push_back(addPiece(CLOCK_LAMP, at + shift));
        }
    }
}

void CtrlGround::buildSigns() {
    m_shows.emplace_back(kCrossFade,
                         Group{addPiece(HOT_DOG_ADVERT, {87, 591}, 18), addPiece(DENTIST_ADVERT, {87, 591}, 18)});
    m_shows.emplace_back(kLampChase, painted(addRow(BULB, 8, {26, 596}, {16.2f, -5.26f}), kYellow));

    addPiece(COLA_BOARD, {850, 618}, -17);
    addPiece(COLA_TOP_LINE, {868, 677}, -17);
    addPiece(COLA_NAME, {880, 648}, -17);
    addPiece(COLA_WAVE, {877, 639}, -17);
    m_shows.emplace_back(kChecker, painted(addRow(BULB, 8, {810, 591}, {16.3f, 4.97f}), kYellow));

    m_neonPoses = {
        Group{addPiece(STANCE_LEGS, {925, 532}), addPiece(STANCE_TRUNK, {925, 557}), addPiece(STANCE_BAT, {949, 577}),
              addPiece(NEON_BALL, {856, 570})},
        Group{addPiece(SWING_LEGS, {925, 532}), addPiece(SWING_TRUNK, {925, 557}), addPiece(SWING_BAT, {891, 567}),
              addPiece(NEON_BALL, {850, 584})},
    };

    Group spokes;
    for (int spoke = 0; spoke < kWheelSpokes; ++spoke) {
        spokes.push_back(asBeam(addPiece(BEAM, {262, 590}, 360.0f * spoke / kWheelSpokes)));
    }
    m_shows.emplace_back(kSpin, spokes);
    addPiece(BLIMP, {600, 684}, -4);
}

void CtrlGround::buildStands() {
    Group wall;
    for (int index = 0; index < kWallLights; ++index) {
        const float x = 49 + 917.0f * index / (kWallLights - 1);
        const float offCentre = (x - 510) / 459;
        wall.push_back(addPiece(WALL_LIGHT, {x, 391 - 17 * offCentre * offCentre}, -3 + 0.5f * index));
    }
    m_shows.emplace_back(kLightWave, switchedOff(wall));

    Group ribbon;
    for (int index = 0; const auto& [frame, upsideDown] : kRibbon) {
        const float x = (index < kRibbonPerSide ? 30 : 690 - 50 * kRibbonPerSide) + 50.0f * index;
        ribbon.push_back(addPiece(frame, {x, 476}));
        ribbon.back()->setFlipY(upsideDown);
        ++index;
    }
    // It starts almost dark, or its first run of red would not be seen.
    m_shows.emplace_back(kDeckRibbon, painted(ribbon, kBlack));
    painted({ribbon[0], ribbon[1]}, kRed);

    const Group cloth{addPiece(BANNER, {770, 472}), addPiece(RED_PENNANT, {20, 535}),
                      addPiece(GOLD_PENNANT, {160, 535}), addPiece(BLUE_PENNANT, {996, 535})};
    cloth.front()->setAnchor(kTopMiddle);
    m_shows.emplace_back(kBreathe, cloth);
}

void CtrlGround::buildSupporters() {
    m_shows.emplace_back(kPulse, Group{addPiece(DRUMMER, {512, 417})});

    const Group supporters{addPiece(FLAG_WAVER, {382, 417}), addPiece(FLAG_WAVER, {640, 417}),
                           addPiece(FOAM_FINGER, {898, 422}), addPiece(PLACARD, {223, 418}),
                           addPiece(MEGAPHONE, {67, 419}, -2)};
    supporters[1]->setFlipX(true);
    for (Sprite* supporter : supporters) m_shows.emplace_back(kBob, Group{supporter});

    m_flashes = addRow(FLASH, 7, {}, {});
}

} // namespace mv::match
