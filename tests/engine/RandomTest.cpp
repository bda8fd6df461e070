#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/Random.h"

namespace mv {

TEST(Random, FollowsLrand48) {
    for (const long seed : {0L, 59L, 1'798'290'000L, -3L}) {
        Random random(seed);
        srand48(seed);
        for (int n = 1; n < 500; ++n) ASSERT_EQ(random(n), lrand48() % n) << "seed " << seed;
    }
}

TEST(Random, AnEmptyRangeGivesZero) {
    Random random(1);
    EXPECT_EQ(random(0), 0);
    EXPECT_EQ(random(-4), 0);
}

} // namespace mv
