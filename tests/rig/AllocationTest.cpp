/*
 * Proves that stepping a figure allocates no memory once it has warmed up. The global operator new
 * is replaced by one that counts, and the count is compared before and after a full run through
 * the attacks and a range of states. Because the replacement holds for the whole program, only
 * differences between two readings mean anything, never the count itself.
 */
#include <cstdlib>
#include <new>

#include <gtest/gtest.h>

#include "gallery/Cast.h"

namespace {
// Initialized before any constructor runs, so allocations made by other globals before main()
// already find it ready.
size_t allocations = 0;
}

// Counts every allocation of this test program.
[[gnu::noinline]] void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void* operator new(size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size);
}

// Memory comes from malloc() above, so it has to go back through free().
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

namespace mv::rig {
namespace {

void playEverything(Figure& figure) {
    const auto play = [&](int state) {
        figure.m_iState = state;
        // A movement other than zero, since a hero without one drops out of walking into waiting.
        figure.m_ptMoveDelta = {1, 0};
        figure.reset_Animation();
        for (int step = 0; step < 120; ++step) figure.Play_Animation();
    };
    for (figure.m_iAttack = ATK_LEFT_JAP; figure.m_iAttack <= ATK_THROW_ROSIN; ++figure.m_iAttack) play(ACT_ATTACK);
    for (const int state : {ACT_WAIT, ACT_WANDER, ACT_HITTED, ACT_FLY, ACT_CHEER, ACT_IDLE_EVENT, ACT_DEAD})
        play(state);
}

TEST(FigureStep, AllocatesNothing) {
    gallery::setResolution(1);
    for (const gallery::Rig rig : gallery::kBothRigs) {
        for (const gallery::Character who :
             {gallery::Character{TYPE_TEAM_1, CHAR_TEAM_HERO, 9}, {TYPE_ROBOT, CHAR_ROBOT, 9}}) {
            const size_t beforeBuilding = allocations;
            gallery::Stage stage(rig, who);
            // Shows that the counter is really in use; without this, a count that never moved
            // would pass the test below.
            ASSERT_GT(allocations, beforeBuilding);
            // Only the fighter is a myHero. For the puppet the cast gives null and these extras
            // are left out.
            if (auto* fighter = dynamic_cast<myHero*>(stage.figure.get())) {
                fighter->m_iBuff = STATUS_SPEED;
                fighter->m_iAggroTime = fighter->m_iRosinTime = fighter->m_iStopView = fighter->m_iChaosView = 1;
            }

            // Tables and sounds may be set up on their first use.
            playEverything(*stage.figure);
            // Read after the first run, so that only the second, warmed-up run is measured.
            const size_t before = allocations;
            playEverything(*stage.figure);
            EXPECT_EQ(allocations, before) << nameOf(rig) << " of type " << who.type;
        }
    }
}

} // namespace
} // namespace mv::rig
