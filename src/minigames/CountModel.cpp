/*
 * Runs the rounds and the clock of a counting game, and moves the figures that are to be counted.
 * Each step charges one frame to a shared budget, and wrong or late answers charge a penalty to
 * the same sum. Both kinds of round change go through resetMenu, which draws four numbers and
 * picks the answer among them. The figures know nothing of the rounds and just walk within their
 * paddock.
 */
#include "minigames/CountModel.h"

#include <algorithm>

#include "state/Stats.h"

namespace mv::minigames {

namespace {

constexpr int kBudgetFrames = 1800;
constexpr int kRoundFrames = 180;
constexpr int kPenaltyFrames = 180;
constexpr int kMostPlayers = 10;
constexpr int kOffers = 4;

constexpr int kGaits[] = {ACT_WANDER, MOVE_RUN, ACT_WAIT};
constexpr float kEdgeMargin = 3;   // units
constexpr float kStartRange = 160; // units up from the lowest start

/// Up to so many units, drawn in points.
float drawUnits(Random& random, float units, float unit) {
    return static_cast<float>(random(static_cast<int>(units * unit)));
}

// Draws until a button suits, so at least one must, or the loop would not end.
int drawButton(Random& random, auto&& suits) {
    int button = random(CountModel::kButtons);
    while (!suits(button)) button = random(CountModel::kButtons);
    return button;
}

int neighbourOf(int number, Random& random) {
    if (number == 1) return 2;
    if (number == kMostPlayers) return number - 1;
    return random(2) == 1 ? number - 1 : number + 1;
}

/// Along one axis.
void bounce(float& place, float& delta, float low, float high, float margin) {
    // Turns a figure only if it is heading outwards. Without that test, one inside the margin
    // would turn again in each frame and never get away.
    if ((place <= low + margin && delta < 0) || (place >= high - margin && delta > 0)) delta = -delta;
    if (place <= low) {
        place = low + margin;
    } else if (place >= high) {
        place = high - margin;
    }
}

} // namespace

CountModel::Event CountModel::step(Random& random) {
    if (isTimeUp()) return Event::TimeUp;
    // The round frame starts at 0, which makes the first step count as late: it opens a round and
    // leaves 1 - 180 / 1800 = 0.9 of the time.
    const bool isLate = m_iRoundFrame % kRoundFrames == 0;
    if (isLate) {
        m_elapsed += kPenaltyFrames;
        resetMenu(random);
    }
    m_timeLeft = 1 - static_cast<float>(m_elapsed) / kBudgetFrames;
    ++m_elapsed;
    ++m_iRoundFrame;
    return isLate ? Event::NewRound : Event::None;
}

bool CountModel::answer(int button, Random& random) {
    // Until the first round opens, the answer is 0 like the blanks, so a blank button has to be
    // ruled out separately.
    const bool isRight = m_numbers[button] != kBlank && m_numbers[button] == m_iAnswer;
    // The penalty shows in the time left from the next step on.
    if (!isRight) m_elapsed += kPenaltyFrames;
    resetMenu(random);
    return isRight;
}

bool CountModel::offers(int number) const {
    return std::ranges::count(m_numbers, number) > 0;
}

void CountModel::resetMenu(Random& random) {
    // Starts at 1, since 0 would make the step after an answer count as late.
    m_iRoundFrame = 1;
    m_numbers.fill(kBlank);
    const auto isBlank = [this](int button) { return m_numbers[button] == kBlank; };
    for (int offer = 0; offer < kOffers; ++offer) {
        int number = random(kMostPlayers) + 1;
        while (offers(number)) number = random(kMostPlayers) + 1;
        m_numbers[drawButton(random, isBlank)] = number;
    }
    const int answerButton = drawButton(random, [&](int button) { return !isBlank(button); });
    m_iAnswer = m_numbers[answerButton];

    // A near miss is always on offer, so that a rough guess will not do.
    const int decoy = neighbourOf(m_iAnswer, random);
    if (offers(decoy)) return;
    // If 3, 5, 7 and 9 are offered and 7 is right, a decoy of 6 or 8 replaces one of the other
    // three. The four numbers stay distinct.
    m_numbers[drawButton(random, [&](int button) { return !isBlank(button) && button != answerButton; })] = decoy;
}

Stroller::Stroller(int team, const Paddock& paddock, Random& random)
    : id(CHAR_ROSTER_00 + random(CHAR_ROSTER_21 - CHAR_ROSTER_00 + 1)) {
    position.x = static_cast<float>(random(static_cast<int>(paddock.right)));
    position.y = drawUnits(random, kStartRange, paddock.unit) + paddock.lowestStart;
    gait = kGaits[random(std::size(kGaits))];
    const float speed = 3 * Get_My_Speed(physiqueOf(id, team), 1, 1);

    // Somewhere near the middle of the field.
    Point goal{paddock.right / 2, paddock.top / 2};
    goal.x += drawUnits(random, 100, paddock.unit);
    goal.x -= drawUnits(random, 180, paddock.unit);
    goal.y += drawUnits(random, 50, paddock.unit);
    goal.y -= drawUnits(random, 50, paddock.unit);
    const float way = distance(position, goal);
    // A figure that starts exactly on its goal has no direction, and dividing by its way would be
    // a division by zero.
    if (way > 0) delta = (goal - position) / way * speed;
}

void Stroller::Char_Move(const Paddock& paddock) {
    if (gait == ACT_WAIT) return;
    position += delta;
    const float margin = kEdgeMargin * paddock.unit;
    bounce(position.x, delta.x, paddock.left, paddock.right, margin);
    bounce(position.y, delta.y, paddock.bottom, paddock.top, margin);
}

} // namespace mv::minigames
