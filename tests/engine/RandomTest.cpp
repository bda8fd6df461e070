/*
 * Compares the generator with the C library's lrand48() and checks its records of the draws made.
 * The tally sums up a run so that two runs can be compared, while the trace reports each draw with
 * its bound, its value and the place it was called from.
 */
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Random.h"

namespace mv {

TEST(Random, FollowsLrand48) {
    for (const long seed : {0L, 59L, 1'798'290'000L, -3L}) {
        Random random(seed);
        srand48(seed);
        // Both generators advance once a turn and so stay in step. The bound starts at 1, since a
        // remainder by 0 is undefined.
        for (int n = 1; n < 500; ++n) ASSERT_EQ(random(n), lrand48() % n) << "seed " << seed;
    }
}

TEST(Random, AnEmptyRangeGivesZero) {
    Random random(1);
    EXPECT_EQ(random(0), 0);
    EXPECT_EQ(random(-4), 0);
}

TEST(Random, ItsTallyTellsRunsApartByAnyDrawAndItsTraceNamesTheCaller) {
    const auto tallyOf = [](std::initializer_list<int> bounds) {
        Random random(7);
        for (const int n : bounds) random(n);
        return random.tally();
    };
    const Random::Tally tally = tallyOf({6, 9, 0, 9});
    EXPECT_EQ(tally.draws, 4);
    EXPECT_EQ(tallyOf({6, 9, 0, 9}), tally);
    // Bounds 0 and 1 both yield 0, so the first of these differs by its bound alone; the others
    // change the order or the number of draws.
    for (const auto& other :
         {tallyOf({6, 9, 1, 9}), tallyOf({6, 9, 9, 0}), tallyOf({6, 9, 0}), tallyOf({6, 9, 0, 9, 9})})
        EXPECT_NE(other, tally);

    Random random(7);
    std::vector<std::pair<int, int>> seen;
    int line = 0;
    random.trace([&](int n, int value, const std::source_location& where) {
        seen.emplace_back(n, value);
        line = static_cast<int>(where.line());
    });
    // The check of the line number must stay directly below this draw, because it expects the call
    // one line above itself.
    const int value = random(9);
    EXPECT_EQ(line, __LINE__ - 1);
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{9, value}}));
}

} // namespace mv
