/*
 * Animates groups of sprites from tables. Each Programme lists patterns: an action function, how
 * often and how far apart it is called, and which patterns may come next. Show::step counts the
 * steps, calls the action when one is due and draws the next pattern after the last. The actions
 * keep no state and change the sprites as they find them, so patterns that lean or resize must
 * undo each other within a programme.
 */
#include "match/stadium/Shows.h"

#include <algorithm>
#include <array>

#include "engine/Random.h"
#include "engine/Sprite.h"
#include "ui/Place.h"

namespace mv::match {

namespace {

constexpr bool kOn = true;
constexpr bool kOff = false;

void rest(Pieces, int) {}

// --- Switching lights

template <bool On>
void switchNext(Pieces lights, int action) {
    // The action is the index itself, so a pattern must not have more actions than pieces.
    lights[action]->setVisible(On);
}

template <bool On>
void switchLevel(Pieces bars, int level) {
    // The bars are stored column by column, so level 3 is bars 3, 13, 23 and on to 53.
    for (int column = 0; column < kEqualiserColumns; ++column) bars[column * kEqualiserLevels + level]->setVisible(On);
}

/// Lights them one by one, then takes them back in the opposite order.
template <bool FromLeft>
void thereAndBack(Pieces lights, int action) {
    const int count = static_cast<int>(lights.size());
    // With 13 lights, actions 0 to 12 light 0 to 12; action 13 returns to light 12 and action 25
    // to light 0, switching off.
    const int reached = action < count ? action : 2 * count - 1 - action;
    lights[FromLeft ? reached : count - 1 - reached]->setVisible(action < count);
}

void switchByParity(Pieces lights, int action) {
    lights[action]->setVisible(action % 2 == 0);
}

void alternate(Pieces lights, int action) {
    for (int index = 0; Sprite * light : lights) light->setVisible((index++ + action) % 2 == 0);
}

void allOff(Pieces lights, int) {
    for (Sprite* light : lights) light->hide();
}

// --- Colouring them

void paint(Pieces lamps, Color color) {
    for (Sprite* lamp : lamps) lamp->setColor(color);
}

template <Color Paint, int Stride = 1>
void paintNext(Pieces lamps, int action) {
    lamps[action * Stride]->setColor(Paint);
}

template <Color First, Color Second>
void blink(Pieces lamps, int action) {
    paint(lamps, action % 2 == 0 ? First : Second);
}

template <Color Even, Color Odd>
void checker(Pieces lamps, int action) {
    for (int index = 0; Sprite * lamp : lamps) lamp->setColor((index++ + action) % 2 == 0 ? Even : Odd);
}

void paintNextAtRandom(Pieces lamps, int action) {
    const auto channel = [] { return static_cast<uint8_t>(random(255)); };
    lamps[action]->setColor({channel(), channel(), channel()});
}

void paintAllAlike(Pieces lamps, int) {
    constexpr std::array kChoices{kYellow, kRed, kWhite};
    paint(lamps, kChoices[random(kChoices.size())]);
}

// The colour cycle uses this as its number of actions too, so action 84 lands exactly on the
// second colour. A channel from 255 to 0 first becomes 252.
constexpr int kBlendActions = 85;

template <Color From, Color To>
void blend(Pieces lamps, int action) {
    const auto mix = [action](int from, int to) {
        return static_cast<uint8_t>(from + (to - from) * (action + 1) / kBlendActions);
    };
    paint(lamps, {mix(From.r, To.r), mix(From.g, To.g), mix(From.b, To.b)});
}

/// Lays one of two pictures on top and thins it out, so that the other shows.
template <int Top, int FromOpacity>
void fadeAway(Pieces pictures, int action) {
    Sprite& top = *pictures[Top];
    // The picture below must be made opaque again before it shows through, since its own fade left
    // it at 1.
    if (action == 0) {
        top.setZ(2);
        pictures[1 - Top]->setZ(1);
        pictures[1 - Top]->setOpacity(255);
    }
    // From 240 this sets 239 first and reaches 1 at action 238, where it stays for the rest of the
    // 500 actions.
    top.setOpacity(std::max(FromOpacity - 1 - action, 1));
}

// --- Moving them

constexpr float kSwell = 0.005f;

template <int HalfDegrees>
void turn(Pieces pieces, int) {
    for (Sprite* piece : pieces) piece->setRotation(std::fmod(piece->rotation() + 0.5f * HalfDegrees, 360.0f));
}

template <int Sign>
void widen(Pieces pieces, int) {
    for (Sprite* piece : pieces) piece->setScaleX(piece->scaleX() + Sign * kSwell);
}

template <int Sign>
void swell(Pieces pieces, int) {
    for (Sprite* piece : pieces) piece->setScale(piece->scale() + Sign * kSwell);
}

template <int Sign>
void lean(Pieces pieces, int action) {
    swell<Sign>(pieces, action);
    for (Sprite* piece : pieces) {
        piece->setRotation(piece->rotation() - Sign * 0.05f);
        piece->moveBy({Sign * 0.15f * unitIn(*piece->parent()), 0});
    }
}

} // namespace

// The first pattern runs once; the other two then take turns.
const Programme kCrossFade{
    {1, 500, fadeAway<1, 100>, {1}},
    {1, 500, fadeAway<0, 240>, {2}},
    {1, 500, fadeAway<1, 240>, {1}},
};

// The alternate pattern ends with lights still on, so it goes to allOff before a run that starts
// from a dark row.
const Programme kLightWave{
    {6, 26, thereAndBack<true>, {0, 1, 2}},
    {6, 26, thereAndBack<false>, {0, 1, 2}},
    {24, 8, alternate, {3}},
    {24, 1, allOff, {0, 1, 2}},
};

// The first two patterns light the whole block and the last two darken it; the successors make
// light and dark take turns.
const Programme kEqualiser{
    {6, kEqualiserColumns* kEqualiserLevels, switchNext<kOn>, {2, 3}},
    {6, kEqualiserLevels, switchLevel<kOn>, {2, 3}},
    {6, kEqualiserColumns* kEqualiserLevels, switchNext<kOff>, {0, 1}},
    {6, kEqualiserLevels, switchLevel<kOff>, {0, 1}},
};

const Programme kLampArch{
    {5, 11, switchNext<kOn>, {1}},
    {5, 11, switchByParity, {2}},
    {5, 11, alternate, {2, 3}},
    {5, 11, switchNext<kOff>, {0}},
};

// Repeated numbers weigh the draw: of nine entries, pattern 0 has three, pattern 1 two and pattern
// 4 four.
const Programme kLampChase{
    {5, 4, paintNext<kYellow, 2>, {2, 3}},
    {5, 8, paintNext<kYellow>, {2, 3}},
    {5, 4, paintNext<kWhite, 2>, {0, 0, 0, 1, 1, 4, 4, 4, 4}},
    {5, 8, paintNext<kWhite>, {0, 0, 0, 1, 1, 4, 4, 4, 4}},
    {8, 64, blink<kYellow, kWhite>, {0, 0, 0, 1, 1, 4, 4, 4, 4}},
};

const Programme kNameRow{
    {3, 11, paintNext<kBlack>, {1}}, {3, 1, paintAllAlike, {2}},    {120, 1, rest, {3}},
    {3, 11, paintNextAtRandom, {4}}, {3, 1, paintAllAlike, {0, 2}},
};

const Programme kDeckRibbon{
    {10, 7, paintNext<kRed, 2>, {1}},
    {10, 14, paintNext<kBlue>, {2, 3, 4, 5}},
    {10, 7, paintNext<kBlack, 2>, {3}},
    {10, 14, paintNext<kBlack>, {0, 1, 4, 5}},
    {30, 6, checker<kRed, kBlue>, {0, 1, 4, 5}},
    {20, 6, blink<kRed, kBlue>, {0, 1, 4, 5}},
};

const Programme kChecker{{10, 2, checker<kYellow, kWhite>, {0}}};

const Programme kColourCycle{
    {1, kBlendActions, blend<kRed, kGreen>, {1}},
    {1, kBlendActions, blend<kGreen, kBlue>, {2}},
    {1, kBlendActions, blend<kBlue, kRed>, {0}},
};

// 20 actions of -0.5 degrees, 40 of +0.5 and 20 of -0.5 swing 10 degrees to either side and end
// where they began.
const Programme kSwing{{1, 20, turn<-1>, {1}}, {1, 40, turn<1>, {2}}, {1, 20, turn<-1>, {0}}};
const Programme kSpin{{1, 1, turn<-5>, {0}}};
const Programme kPulse{{1, 10, swell<1>, {1}}, {1, 10, swell<-1>, {0, 2}}, {10, 1, rest, {0, 2}}};
const Programme kBob{{1, 10, lean<1>, {1}}, {1, 10, lean<-1>, {0, 2}}, {10, 1, rest, {0, 2}}};
const Programme kBreathe{{1, 20, widen<1>, {1}}, {1, 40, widen<-1>, {2}}, {1, 20, widen<1>, {0}}};

// The programme is kept by pointer and must outlive the show.
Show::Show(const Programme& programme, std::vector<Sprite*> pieces)
    : m_programme(&programme), m_pieces(std::move(pieces)) {}

void Show::step() {
    const Pattern& pattern = (*m_programme)[m_state];
    // The first action comes after a full period, not at once: with a period of 6, act gets 0 at
    // step 6 and 1 at step 12.
    if (++m_counter % pattern.period != 0) return;

    const int done = m_counter / pattern.period;
    pattern.act(m_pieces, done - 1);
    if (done < pattern.actions) return;
    // The list of successors must hold at least one number, each a valid index into the programme.
    m_state = pattern.next[random(static_cast<int>(pattern.next.size()))];
    m_counter = 0;
}

} // namespace mv::match
